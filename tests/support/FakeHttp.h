#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"

namespace knoll::test {

/// An HTTP client that a test answers by hand. Every call is recorded; a test finishes it with the reply
/// it wants, or leaves it hanging as a server that never answers.
class FakeHttp final : public platform::Http {
 public:
  struct Request {
    std::string method;
    std::string url;
    std::string body;
    platform::HttpHeader header;
    std::weak_ptr<platform::HttpExchange> exchange;
    /// Whether the caller still holds the call.
    bool Alive() const { return !exchange.expired(); }
  };

  platform::HttpCall Get(const std::string& url) override { return Record("GET", url, "", {}); }
  platform::HttpCall Post(const std::string& url, std::string body,
                          const platform::HttpHeader& header) override {
    return Record("POST", url, std::move(body), header);
  }
  void Pump() override {}

  std::vector<Request> requests;

  /// Finishes the request with this reply; false when the caller let go of it already or it finished.
  bool Finish(std::size_t index, platform::HttpReply reply) {
    auto exchange = requests.at(index).exchange.lock();
    if (!exchange || exchange->finished) return false;
    exchange->finished = true;
    exchange->reply = std::move(reply);
    return true;
  }
  /// A whole reply with status 200.
  static platform::HttpReply Ok(std::string text) {
    platform::HttpReply reply;
    reply.completed = true;
    reply.status = 200;
    reply.text = std::move(text);
    return reply;
  }
  /// A whole reply with an error status.
  static platform::HttpReply Status(int status, std::string text = "") {
    platform::HttpReply reply = Ok(std::move(text));
    reply.status = status;
    reply.httpError = status >= 400;
    return reply;
  }
  /// The server could not be reached.
  static platform::HttpReply Refused() {
    platform::HttpReply reply;
    reply.connectionFailed = true;
    reply.error = "connection refused";
    return reply;
  }

  /// Finishes, with the reply, every open request whose URL ends with this text; how many it finished.
  int AnswerAll(const std::string& urlEnd, const platform::HttpReply& reply) {
    int answered = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
      const std::string& url = requests[i].url;
      if (url.size() >= urlEnd.size() &&
          url.compare(url.size() - urlEnd.size(), urlEnd.size(), urlEnd) == 0 && Finish(i, reply))
        ++answered;
    }
    return answered;
  }
  /// How many requests were sent to URLs ending with this text.
  int CountOf(const std::string& urlEnd) const {
    int count = 0;
    for (const Request& r : requests)
      if (r.url.size() >= urlEnd.size() &&
          r.url.compare(r.url.size() - urlEnd.size(), urlEnd.size(), urlEnd) == 0)
        ++count;
    return count;
  }

 private:
  platform::HttpCall Record(std::string method, const std::string& url, std::string body,
                            platform::HttpHeader header) {
    auto exchange = std::make_shared<platform::HttpExchange>();
    requests.push_back({std::move(method), url, std::move(body), std::move(header), exchange});
    return platform::HttpCall(exchange);
  }
};

}  // namespace knoll::test
