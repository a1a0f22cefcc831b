#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/store/DateTime.h"
#include "platform/store/Json.h"
#include "shell/LaunchOptions.h"
#include "tools/playtest/Script.h"

namespace knoll {
class Application;
struct Devices;
namespace backend {
class Server;
}
namespace platform {
class SaveStore;
class SimulatedClock;
class Random;
}  // namespace platform
}  // namespace knoll

namespace knoll::playtest {

class DeadableFiles;

struct DriverOptions {
  LaunchOptions launch;
  platform::DateTime now;  // the device's local time at the start
  unsigned long long seed = 1;
  int width = 540, height = 1170;
};

/// Plays the real game from commands on a simulated clock. Frames pass at the game's own target rate as
/// fast as they can be computed; time stands still while a request is on its way, unless the server was
/// told to be slow. Each command answers with one JSON object.
class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  /// Carries out one command: {"ok":true,...} or {"ok":false,"error":"..."}.
  platform::Json Run(const Command& command);
  /// The running game, or null: for a benchmark that looks at what a frame drew.
  Application* Game() { return application_.get(); }

 private:
  platform::Json Launch();
  void End(bool kill);
  bool Running() const { return application_ != nullptr; }
  /// Runs one frame, then lets every request that is on its way arrive.
  void Frame(bool draw = false);
  void RunFor(double seconds);
  double FrameSeconds() const;
  void AwaitReplies();
  void MoveClock(double seconds, bool alsoServer);

  std::optional<glm::vec2> Place(const std::string& target);
  void Press(glm::vec2 device, int finger = 0);
  void Release(glm::vec2 device, int finger = 0);
  void Tap(glm::vec2 device);

  platform::Json Look();
  /// The active, enabled components of that class.
  int Count(const std::string& className);
  std::vector<std::string> ShownTexts();
  /// Gives the store of the running game, or one on the data folder while the game is not running, and the
  /// document's file name ("prefs" names the preference store's).
  void WithStore(const std::string& doc,
                 const std::function<void(platform::SaveStore&, const std::string&)>& use);
  platform::Json Get(const std::string& doc, const std::string& key);
  void Put(const std::string& doc, const std::string& key, const platform::Json& value);
  /// Runs and draws the frames. With a limit, fails when resident memory has grown by more megabytes than
  /// that since the run's first measure, which keeps the figure it starts from.
  platform::Json Measure(int frames, std::optional<double> mostGrowthMb = std::nullopt);
  /// Damages a file of the data folder while the game is not running: "cut" keeps its first half,
  /// "scramble" overturns the bytes of its middle third, "remove" deletes it.
  platform::Json Spoil(const std::string& file, const std::string& how);
  /// Hands the device to another player: a hill of their own, on the same server. "first" hands it back.
  platform::Json Player(const std::string& name);
  /// Random taps, drags, typing and waits; with `servers`, the bundled server also goes down, comes back
  /// and turns slow from time to time.
  platform::Json Monkey(int steps, bool servers);
  platform::Json Server(const Command& command);
  platform::Json Enter(const std::string& language);
  /// Types the last password code that the bundled server mailed to the address.
  platform::Json TypeMailed(const std::string& address);
  /// Every menu text of the widgets built so far fits its box in each language; with `filled`, every text
  /// that the game fills in as it runs fits with its longest values.
  platform::Json ExpectFit(bool filled);

  DriverOptions options_;
  /// The first player's data folder, once another player took over.
  std::filesystem::path firstDataDir_;
  std::unique_ptr<platform::SimulatedClock> clock_;
  std::unique_ptr<platform::Random> monkeyRandom_;
  double skew_ = 0;        // seconds the device clock runs ahead of the server's
  double serverSlow_ = 0;  // while above 0, frames go on while requests wait
  bool diskFull_ = false;  // the game's writes find no room, across launches
  std::unique_ptr<backend::Server> server_;
  std::string serverUrl_;
  std::unique_ptr<Devices> devices_;
  DeadableFiles* files_ = nullptr;
  std::unique_ptr<Application> application_;
  std::vector<std::string> errors_;   // what went wrong during the command in progress
  std::optional<double> firstRssMb_;  // resident memory at the first measure
};

}  // namespace knoll::playtest
