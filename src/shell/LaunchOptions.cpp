/*
 * Turns the command line into either options to run with or a message and exit status, and finds
 * and prepares the data folder. Parsing only settles the folder's path; PrepareDataDir is the step
 * that touches the disk.
 */
#include "shell/LaunchOptions.h"

#include <fcntl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <map>
#include <system_error>

namespace knoll {

LaunchRequest ParseLaunchOptions(int argc, const char* const* argv) {
  CLI::App app{"Knoll: a calm hill of trees that grow in real time.", "knoll"};
  LaunchOptions options;
  std::string dataDir;
  app.add_option("--data-dir", dataDir, "Folder that holds the hill (default: the XDG data folder)");
  app.add_option("--server", options.serverUrl, "Game server address, e.g. http://host:8080/v1/")
      ->check([](const std::string& url) {
        // The check accepts on an empty string and reports any other as the error; rfind from
        // position 0 tests the prefix only.
        return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ? "" : "must start with http://";
      });
  const std::map<std::string, LaunchOptions::Edition> editions{
      {"china", LaunchOptions::Edition::china}, {"international", LaunchOptions::Edition::international}};
  // Names are matched without regard to case, so "China" gives Edition::china.
  app.add_option("--edition", options.edition, "china or international")
      ->transform(CLI::CheckedTransformer(editions, CLI::ignore_case));
  app.set_version_flag("--version", std::string("knoll ") + KNOLL_VERSION);

  LaunchRequest request;
  try {
    // Help and version also leave parse by exception, with exit code 0, which is why both outcomes
    // are sorted out in the handler.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    request.exitStatus = e.get_exit_code() == 0 ? 0 : 2;
    request.message = e.get_exit_code() == 0
                          ? (dynamic_cast<const CLI::CallForHelp*>(&e) ? app.help() : e.what())
                          : std::string("knoll: ") + e.what();
    return request;
  }
  // Ends the address in one slash, so "v1" at its end becomes "v1/". An empty address stays empty,
  // since that selects the bundled server.
  if (!options.serverUrl.empty() && options.serverUrl.back() != '/') options.serverUrl += '/';
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  request.options = options;
  return request;
}

std::filesystem::path DefaultDataDir() {
  // A variable set to the empty string counts as unset; with no HOME either, the path starts from
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "knoll";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "knoll";
}

std::string PrepareDataDir(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return "knoll: cannot make the data folder " + dir.string() + ": " + error.message();
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                               error);
  const std::filesystem::path probe = dir / ".write-test";
  // Creating a real file also catches what permission bits don't show, such as a read-only file
  // system.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return "knoll: the data folder " + dir.string() + " cannot be written";
  ::close(fd);
  std::filesystem::remove(probe, error);
  return "";
}

}  // namespace knoll
