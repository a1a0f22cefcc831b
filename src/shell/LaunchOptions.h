#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace knoll {

/// What the player asked for on the command line.
struct LaunchOptions {
  enum class Edition { china, international };

  std::filesystem::path dataDir;  // where the hill lives
  std::string serverUrl;          // "" runs the bundled server inside the game
  Edition edition = Edition::china;
};

/// The outcome of reading the command line: options to run with, or a text to print and a status to exit
/// with (help and version exit 0, a wrong option exits 2).
struct LaunchRequest {
  std::optional<LaunchOptions> options;
  std::string message;
  int exitStatus = 0;
};

LaunchRequest ParseLaunchOptions(int argc, const char* const* argv);

/// The data folder when none is given: $XDG_DATA_HOME/knoll, else ~/.local/share/knoll.
std::filesystem::path DefaultDataDir();

/// Makes the data folder when it is missing and checks that it can be written. Returns an error text, or "".
std::string PrepareDataDir(const std::filesystem::path& dir);

}  // namespace knoll
