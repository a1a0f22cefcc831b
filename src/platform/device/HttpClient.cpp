/*
 * Runs HTTP calls on curl's multi interface, so many can be under way on the caller's thread
 * without blocking it. Get and Post build a Transfer, and Start hands it to curl and returns an
 * HttpCall that owns the shared exchange. Each Pump first drops the calls whose exchange has gone,
 * then lets curl work, then copies finished results into their exchanges. The Transfer holds just
 * a weak pointer, which is how letting go of an HttpCall cancels it.
 */
#include "platform/device/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace knoll::platform {
namespace {

/// Failures of the request itself rather than of the way to the server.
bool IsConnectionFailure(CURLcode code) {
  switch (code) {
    case CURLE_OK:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_WRITE_ERROR:
      return false;
    // Everything not listed counts as a connection failure, including failed name lookups,
    // timeouts and TLS errors.
    default:
      return true;
  }
}

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  // Any other count would make curl abort the transfer with CURLE_WRITE_ERROR.
  return size * count;
}

void InitialiseCurlOnce() {
  // The static runs curl's global start once for the process. If it fails, the result sticks and
  // every later HttpClient throws too.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) throw std::runtime_error("cannot start the HTTP client");
}

}  // namespace

// Curl keeps pointers to received, error, body and headers, so a Transfer must stay at one address
// while its handle lives. That is why it cannot be copied and is held by unique_ptr: the vector
// may grow without moving it.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string received;
  std::weak_ptr<HttpExchange> exchange;
  char error[CURL_ERROR_SIZE] = {};

  explicit Transfer(const std::string& url) : easy(curl_easy_init()) {
    if (!easy) throw std::runtime_error("cannot start an HTTP call");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, which could disturb other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  }
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
};

HttpClient::HttpClient() {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("cannot start the HTTP client");
}

// Each easy handle must leave the multi handle before either is cleaned up.
HttpClient::~HttpClient() {
  while (!transfers_.empty()) Remove(transfers_.size() - 1);
  curl_multi_cleanup(multi_);
}

HttpCall HttpClient::Get(const std::string& url) {
  return Start(std::make_unique<Transfer>(url));
}

HttpCall HttpClient::Post(const std::string& url, std::string body, const HttpHeader& header) {
  auto transfer = std::make_unique<Transfer>(url);
  transfer->body = std::move(body);
  transfer->headers = curl_slist_append(transfer->headers, (header.name + ": " + header.value).c_str());
  // Without this curl holds a long body back for a second, waiting for a go-ahead the server need not send.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
  // Curl does not copy this data, so the body has to be in the Transfer before its address is
  // taken.
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->body.data());
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(transfer->body.size()));
  return Start(std::move(transfer));
}

HttpCall HttpClient::Start(std::unique_ptr<Transfer> transfer) {
  auto exchange = std::make_shared<HttpExchange>();
  transfer->exchange = exchange;
  if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK)
    throw std::runtime_error("cannot start an HTTP call");
  transfers_.push_back(std::move(transfer));
  return HttpCall(std::move(exchange));
}

void HttpClient::Pump() {
  // Counting down keeps the indexes still to come valid when Remove erases an entry.
  for (std::size_t index = transfers_.size(); index-- > 0;) {
    if (transfers_[index]->exchange.expired()) Remove(index);
  }
  int running = 0;
  curl_multi_perform(multi_, &running);
  int waiting = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& transfer) {
      return transfer->easy == message->easy_handle;
    });
    if (found == transfers_.end()) continue;
    // The result is read before Remove, because taking the handle out of the multi handle
    // invalidates the message.
    Finish(**found, message->data.result);
    Remove(static_cast<std::size_t>(found - transfers_.begin()));
  }
}

void HttpClient::Finish(Transfer& transfer, int code) {
  const std::shared_ptr<HttpExchange> exchange = transfer.exchange.lock();
  if (!exchange) return;
  const auto result = static_cast<CURLcode>(code);
  HttpReply& reply = exchange->reply;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  reply.completed = result == CURLE_OK;
  reply.connectionFailed = IsConnectionFailure(result);
  reply.status = static_cast<int>(status);
  // Curl treats a 404 as a success, so it ends with completed and httpError both true, error "HTTP
  // 404" and the body in text. A connection broken midway may leave status 200 with completed
  // false and part of the body.
  reply.httpError = reply.completed && status >= 400;
  if (!reply.completed) {
    reply.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
  } else if (reply.httpError) {
    reply.error = "HTTP " + std::to_string(status);
  }
  reply.text = std::move(transfer.received);
  // Set last, once the reply is whole, since HttpCall shows the reply only when this is true.
  exchange->finished = true;
}

void HttpClient::Remove(std::size_t index) {
  curl_multi_remove_handle(multi_, transfers_[index]->easy);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace knoll::platform
