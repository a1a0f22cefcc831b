#pragma once

#include <memory>
#include <vector>

#include "platform/device/Http.h"

namespace knoll::platform {

/// HTTP and HTTPS over the network, all calls sharing one connection pool, moved along by Pump without
/// blocking.
class HttpClient final : public Http {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpCall Get(const std::string& url) override;
  HttpCall Post(const std::string& url, std::string body, const HttpHeader& header) override;
  void Pump() override;

  /// Calls started and neither finished nor cancelled yet.
  std::size_t Pending() const { return transfers_.size(); }

 private:
  struct Transfer;

  HttpCall Start(std::unique_ptr<Transfer> transfer);
  void Finish(Transfer& transfer, int code);
  void Remove(std::size_t index);

  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace knoll::platform
