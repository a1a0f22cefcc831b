#pragma once

#include <functional>
#include <string>

#include <httplib.h>

#include "backend/Accounts.h"
#include "backend/Calendar.h"
#include "backend/Identity.h"
#include "backend/Reply.h"
#include "backend/ResidentHills.h"
#include "backend/Store.h"
#include "backend/Texts.h"

namespace knoll::backend {

/// What the paths answer from: the store, the texts, the accounts, the identity key and the clock.
struct Services {
  Store& store;
  const Texts& texts;
  Accounts& accounts;
  const PendingIdentityKey& identity;
  std::function<TimePoint()> now;
  const ResidentHills& residents;
};

/// The paths, each under "/v1/".
void AddDailyRoutes(httplib::Server& server, Services& services);
void AddNeighbourRoutes(httplib::Server& server, Services& services);
void AddAccountRoutes(httplib::Server& server, Services& services);

/// Writes a reply into the HTTP response.
void Send(httplib::Response& response, const Reply& reply);

/// Answers a GET path with a handler.
void Get(httplib::Server& server, const std::string& pattern,
         std::function<Reply(const httplib::Request&)> handler);

/// Answers a POST path whose body must read as `Record`; any other body gets the error word of a bad
/// request with status 400 and changes nothing.
template <typename Record>
void Post(httplib::Server& server, const std::string& path, std::function<Reply(const Record&)> handler) {
  server.Post(path, [handler](const httplib::Request& request, httplib::Response& response) {
    const auto record = ReadRecord<Record>(request.body);
    Send(response, record ? handler(*record) : ErrorWord(words::kBadRequest, 400));
  });
}

/// An id of a hill or a record: not empty and at most 128 bytes.
bool UsableId(const std::optional<std::string>& id);

}  // namespace knoll::backend
