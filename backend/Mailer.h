#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace knoll::backend {

/// Where password-reset codes go: by SMTP when a mail server is set, else into the file "outbox.txt"
/// of the data folder, one line a message, for an operator who hands codes on by hand.
struct MailSettings {
  std::string smtpUrl;   // smtp://host:port or smtps://user:password@host:port; "" for the outbox
  std::string smtpFrom;  // the sender's address
};

class Mailer {
 public:
  Mailer(MailSettings settings, std::filesystem::path outbox);

  /// Sends the code; false when the message could not go out.
  bool SendResetCode(const std::string& to, const std::string& code, const std::string& when);

 private:
  bool SendBySmtp(const std::string& to, const std::string& message);
  bool WriteToOutbox(const std::string& line);

  MailSettings settings_;
  std::filesystem::path outbox_;
  std::mutex outboxMutex_;
};

}  // namespace knoll::backend
