#pragma once

#include <string>

#include "server/wire/Records.h"

namespace knoll::backend {

/// A reply of the server: an HTTP status and a JSON text.
struct Reply {
  int status = 200;
  std::string body;
};

/// An error word: a JSON string that names the error, which the game tells apart by its first
/// character, a double quote. Words the game compares against go out with status 200, like any
/// answer; a request that is malformed gets 400, an unknown path 404.
inline Reply ErrorWord(const std::string& word, int status = 200) {
  return {status, "\"" + word + "\""};
}

template <typename Record>
Reply Answer(const Record& record) {
  return {200, WriteRecord(record)};
}

/// The error words of this server.
namespace words {
inline constexpr const char* kBadRequest = "bad_request";
inline constexpr const char* kUnknownPath = "unknown_path";
inline constexpr const char* kServerError = "server_error";
inline constexpr const char* kKeyWrong = "key_wrong";
inline constexpr const char* kNoSuchEntry = "no_such_entry";
inline constexpr const char* kNotBase64 = "data_not_base64";
inline constexpr const char* kEmailAlreadyExist = "email_already_exist";
inline constexpr const char* kNoOrderToRegisterEmail = "no_order_to_register_email";
inline constexpr const char* kEmailNotExist = "email_not_exist";
inline constexpr const char* kLoginWrong = "account_or_password_wrong";
inline constexpr const char* kPasswordWrong = "password_wrong";
inline constexpr const char* kCodeWrong = "code_wrong";
inline constexpr const char* kMailFailed = "mail_failed";
inline constexpr const char* kFileNameUnknown = "file_name_unknown";
inline constexpr const char* kIdCardUnreadable = "id_card_unreadable";
}  // namespace words

}  // namespace knoll::backend
