#include "backend/Mailer.h"

#include <cstdio>
#include <cstring>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

namespace knoll::backend {
namespace {

constexpr long kSmtpTimeoutSeconds = 20;

struct Upload {
  const std::string* text;
  std::size_t sent = 0;
};

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* context) {
  auto* upload = static_cast<Upload*>(context);
  const std::size_t left = upload->text->size() - upload->sent;
  const std::size_t chunk = std::min(left, size * count);
  std::memcpy(buffer, upload->text->data() + upload->sent, chunk);
  upload->sent += chunk;
  return chunk;
}

/// An address goes into a mail header only when it cannot start a header of its own.
bool SafeAddress(const std::string& address) {
  return address.find_first_of("\r\n<>") == std::string::npos;
}

}  // namespace

Mailer::Mailer(MailSettings settings, std::filesystem::path outbox)
    : settings_(std::move(settings)), outbox_(std::move(outbox)) {}

bool Mailer::SendResetCode(const std::string& to, const std::string& code, const std::string& when) {
  if (!SafeAddress(to)) return false;
  if (settings_.smtpUrl.empty()) return WriteToOutbox(when + "\t" + to + "\t" + code + "\n");
  const std::string message = "From: <" + settings_.smtpFrom + ">\r\nTo: <" + to +
                              ">\r\nSubject: Knoll password code\r\n"
                              "Content-Type: text/plain; charset=utf-8\r\n\r\n"
                              "Your code for a new Knoll password: " +
                              code + "\r\nIt works once, within 30 minutes.\r\n";
  return SendBySmtp(to, message);
}

bool Mailer::SendBySmtp(const std::string& to, const std::string& message) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  Upload upload{&message};
  const std::string recipient = "<" + to + ">";
  curl_slist* recipients = curl_slist_append(nullptr, recipient.c_str());
  const std::string sender = "<" + settings_.smtpFrom + ">";
  curl_easy_setopt(curl, CURLOPT_URL, settings_.smtpUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, sender.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSmtpTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode result = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

bool Mailer::WriteToOutbox(const std::string& line) {
  std::lock_guard lock(outboxMutex_);
  // The outbox holds live codes, so only the server's user may read it.
  const int file = ::open(outbox_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) return false;
  const bool written = ::write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  return ::close(file) == 0 && written;
}

}  // namespace knoll::backend
