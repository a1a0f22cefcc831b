/*
 * Times the way from building a driver to the first drawn frame, twice on each fresh data folder,
 * and the game's program printing its version. The folder is deleted after its two launches, and
 * the figures are medians over the rounds.
 */
#include "tools/bench/LaunchBench.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tools/bench/Figures.h"
#include "tools/playtest/Driver.h"

namespace knoll::bench {
namespace {

double FirstFrame(const std::filesystem::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  double ms = 0;
  {
    playtest::DriverOptions options;
    options.launch.dataDir = folder;
    options.now = *platform::DateTime::Make(2026, 6, 15, 10);
    playtest::Driver driver(options);
    // The launch runs the first frame; the measured frame after it is the first one drawn.
    for (const char* command : {"launch", "measure"}) {
      const platform::Json reply = driver.Run(playtest::Command{command, command == std::string("measure")
                                                                             ? std::vector<std::string>{"1"}
                                                                             : std::vector<std::string>{}});
      if (!reply.value("ok", false)) throw std::runtime_error(std::string("launch: ") + reply.dump());
    }
    // Read while the driver still lives, so closing it is not counted.
    ms = MillisecondsSince(start);
  }
  return ms;
}

}  // namespace

LaunchFigures MeasureLaunch(int rounds) {
  LaunchFigures figures;
  std::vector<double> first, later, programs;
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "knoll";
  // The quotes keep a path with spaces one word for the shell.
  const std::string versionCommand = "'" + game.string() + "' --version > /dev/null";
  for (int round = 0; round < rounds; ++round) {
    char pattern[] = "/tmp/knoll-bench-launch-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    first.push_back(FirstFrame(folder));
    // Has to follow the launch above on the same folder, whose files make this one a later launch.
    later.push_back(FirstFrame(folder));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!std::filesystem::exists(game)) continue;
    const auto start = std::chrono::steady_clock::now();
    // Includes the shell that std::system starts; a run with another exit status is left out.
    if (std::system(versionCommand.c_str()) == 0) programs.push_back(MillisecondsSince(start));
  }
  figures.firstLaunchMs = Median(first);
  figures.laterLaunchMs = Median(later);
  // Median gives 0 for no values, which would read as an instant start, so the -1 stays.
  if (!programs.empty()) figures.programStartMs = Median(programs);
  return figures;
}

}  // namespace knoll::bench
