#pragma once

#include <string>

namespace knoll::platform {

/// Passwords, keys and addresses of the build. Each member has a default and can be overridden by the
/// environment variable named beside it; there is no configuration file.
struct Settings {
  std::string savePassword = "lumbricus";                                // KNOLL_SAVE_PASSWORD
  std::string serverUrl = "http://127.0.0.1:8080/v1/";                   // KNOLL_SERVER_URL
  std::string accessKey = "softrainonthemossyknolls(ﾉ◕ヮ◕ﾉ *:･ﾟ✧ ☆彡)";  // KNOLL_ACCESS_KEY

  /// The defaults, with every variable that is set in the environment taken over.
  static Settings FromEnvironment();
};

}  // namespace knoll::platform
