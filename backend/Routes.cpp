#include "backend/Routes.h"

namespace knoll::backend {

constexpr std::size_t kMaxIdLength = 128;

void Send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "application/json; charset=utf-8");
}

void Get(httplib::Server& server, const std::string& pattern,
         std::function<Reply(const httplib::Request&)> handler) {
  server.Get(pattern,
             [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
               Send(response, handler(request));
             });
}

bool UsableId(const std::optional<std::string>& id) {
  return id && !id->empty() && id->size() <= kMaxIdLength;
}

}  // namespace knoll::backend
