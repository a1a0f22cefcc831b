#pragma once

#include <memory>
#include <string>

namespace knoll::platform {

/// What an HTTP call came to, once it has finished.
struct HttpReply {
  bool completed = false;  // a whole reply arrived, whatever its status
  bool connectionFailed =
      false;               // the server could not be reached, or the connection broke before the reply ended
  bool httpError = false;  // the reply's status was 400 or above
  int status = 0;          // the reply's status, 0 without one
  std::string error;       // what went wrong, empty when nothing did
  std::string text;        // the reply's body
};

/// What a call and the client that carries it share. The call owns it and the client watches it, so a client
/// sees a cancelled call as an exchange that has gone. A fake client fills these in itself.
struct HttpExchange {
  bool finished = false;
  HttpReply reply;
};

/// The game's hold on one call. Letting go of it cancels the call, so no reply lands after its caller ended.
class HttpCall {
 public:
  HttpCall() = default;
  explicit HttpCall(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}
  HttpCall(HttpCall&&) = default;
  HttpCall& operator=(HttpCall&&) = default;
  HttpCall(const HttpCall&) = delete;
  HttpCall& operator=(const HttpCall&) = delete;

  bool Finished() const { return exchange_ && exchange_->finished; }

  /// The outcome once Finished; an empty reply before.
  const HttpReply& Reply() const {
    static const HttpReply kNone;
    return Finished() ? exchange_->reply : kNone;
  }

 private:
  std::shared_ptr<HttpExchange> exchange_;
};

/// One header line of a request, such as the type of a POST body.
struct HttpHeader {
  std::string name;
  std::string value;
};

/// HTTP as the game uses it: calls start at once, never wait, and finish during a later Pump. No call has a
/// time limit of its own; the caller decides how long to wait.
class Http {
 public:
  virtual ~Http() = default;

  virtual HttpCall Get(const std::string& url) = 0;
  virtual HttpCall Post(const std::string& url, std::string body, const HttpHeader& header) = 0;

  /// Moves every call along; call once a frame.
  virtual void Pump() = 0;
};

}  // namespace knoll::platform
