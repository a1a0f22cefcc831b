#pragma once

#include <functional>
#include <string>

namespace knoll::platform {

/// Passwords, keys and addresses of the build. Each member has a default and can be overridden by the
/// environment variable named beside it; there is no configuration file.
struct Settings {
  std::string savePassword = "lumbricus";                                // KNOLL_SAVE_PASSWORD
  std::string serverUrl = "http://127.0.0.1:8080/v1/";                   // KNOLL_SERVER_URL
  std::string accessKey = "softrainonthemossyknolls(ﾉ◕ヮ◕ﾉ *:･ﾟ✧ ☆彡)";  // KNOLL_ACCESS_KEY
  /// The public key of the server's identity check, in the XML key-value form. A build for another server
  /// sets that server's; the bundled server brings its own, which it may still be making as the game
  /// starts, so the game asks `identityPublicKeyFrom` for it when it is first needed.
  std::string identityPublicKey;  // KNOLL_IDENTITY_KEY
  std::function<std::string()> identityPublicKeyFrom;
  std::string customerServiceGroup = "826415307";  // KNOLL_SERVICE_GROUP

  // Keys of the text scrambler. Each unit lies in U+0100..U+03FF, so scrambled text stays valid Unicode
  // (surrogate pairs keep their halves) and an ASCII character, a record's separator included, never
  // scrambles to ASCII.
  std::string guestRecordKey = "\u02c7";                       // KNOLL_GUEST_KEY
  std::string blockListKey = "\u02d8";                         // KNOLL_BLOCKLIST_KEY
  std::string wordListKey = "\u0251\u0263\u0278\u0288\u02a4";  // KNOLL_WORDLIST_KEY

  /// The identity check's key: the one set, else the one its source gives, else "".
  std::string IdentityPublicKey() const;

  /// The defaults, with every variable that is set in the environment taken over.
  static Settings FromEnvironment();
};

}  // namespace knoll::platform
