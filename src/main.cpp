// Knoll: a calm hill of trees that grow in real time.

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>

#include "backend/Server.h"
#include "engine/app/Application.h"
#include "platform/Settings.h"
#include "platform/device/Audio.h"
#include "platform/device/Display.h"
#include "platform/device/FramePacer.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Input.h"
#include "platform/device/Notifier.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Random.h"
#include "scenes/Launch.h"
#include "shell/LaunchOptions.h"

namespace {

using namespace knoll;

// Returns the exit status 1, so that a caller can report and leave in one statement.
int Fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

/// Runs frames at the target rate until the player quits. A frame waits for the next beat, but input ends
/// the wait at once.
void RunFrames(Application& application, platform::Input& input) {
  using Clock = platform::FramePacer::Clock;
  platform::FramePacer pacer(application.TargetFps());
  Clock::time_point last = Clock::now();
  while (!application.QuitRequested()) {
    // Asked anew each frame, so a changed rate already counts for the next wait.
    pacer.SetTarget(application.TargetFps());
    input.WaitForInput(pacer.TimeUntilNextFrame(Clock::now()));
    // Read after the wait, so the time given to Frame covers the previous frame's work and the
    // wait: 4 ms of work and 12 ms of waiting give 0.016.
    const Clock::time_point now = Clock::now();
    pacer.FrameStarted(now);
    input.Pump();
    application.Frame(std::chrono::duration<double>(now - last).count(), true);
    last = now;
  }
}

// Sets the game up step by step and returns an exit status at the first step that fails. The order
// of the locals matters: they are destroyed in reverse, so the application goes first, then the
// devices, then the bundled server, and the lock on the data folder is let go after all of them.
int Run(int argc, char** argv) {
  const LaunchRequest request = ParseLaunchOptions(argc, argv);
  if (!request.options) {
    // Without options there is no game to run: status 0 sends the message to stdout, any other
    // status to stderr.
    std::fprintf(request.exitStatus == 0 ? stdout : stderr, "%s\n", request.message.c_str());
    return request.exitStatus;
  }
  const LaunchOptions& options = *request.options;
  if (std::string error = PrepareDataDir(options.dataDir); !error.empty()) return Fail(error);
  std::error_code lockError;
  auto lock = platform::DataFolderLock::Acquire(options.dataDir, lockError);
  if (!lock)
    return Fail(platform::DataFolderLock::HeldElsewhere(lockError)
                    ? "knoll: another game is already open on " + options.dataDir.string()
                    : "knoll: cannot lock the data folder: " + lockError.message());
  // Checked before a server is started or a window opened, so missing pictures end the run with
  // one line of text.
  if (!std::filesystem::exists(AssetDir() / "sprites.csv"))
    return Fail("knoll: the pictures are missing from " + AssetDir().string() +
                " (build the target knoll-assets)");

  platform::Settings settings = platform::Settings::FromEnvironment();
  // Stays null when the options name a server. It is declared outside the block below because the
  // bundled server must last as long as the application that talks to it.
  std::unique_ptr<backend::Server> server;
  std::string serverUrl = options.serverUrl;
  if (serverUrl.empty()) {
    backend::Server::Options serverOptions;
    serverOptions.dataDir = options.dataDir / "server";
    // Port 0 leaves the choice of a free port to the system, so the address can be built only
    // after Start, from Port().
    serverOptions.port = 0;
    serverOptions.accessKey = settings.accessKey;
    serverOptions.savePassword = settings.savePassword;
    server = std::make_unique<backend::Server>(serverOptions);
    if (!server->Start()) return Fail("knoll: the bundled server cannot start: " + server->Error());
    serverUrl = "http://127.0.0.1:" + std::to_string(server->Port()) + "/v1/";
    // The identity check encrypts with the key of the server it speaks to, which may still be making it.
    settings.identityPublicKey.clear();
    // Holds a reference to the local `server`, so it may be called only while Run is under way.
    settings.identityPublicKeyFrom = [&server] { return server->IdentityPublicKey(); };
  }

  Devices devices;
  try {
    devices.display = platform::Display::OpenWindow({"Knoll", (AssetDir() / "Icon/knoll.png").string()});
  } catch (const std::exception& e) {
    return Fail(std::string("knoll: ") + e.what());
  }
  devices.input = std::make_unique<platform::Input>(*devices.display);
  devices.audio = std::make_unique<platform::Audio>(platform::AudioOutput::Speakers);
  devices.http = std::make_unique<platform::HttpClient>();
  devices.clock = std::make_unique<platform::SystemClock>();
  devices.random = std::make_unique<platform::Random>(std::random_device{}());
  devices.files = std::make_unique<platform::RealFileSystem>();
  devices.notifier = std::make_unique<platform::Notifier>("Knoll");
  devices.OpenStores(options.dataDir, settings);

  Application application(devices.ServicesFor(options, settings, serverUrl), *devices.display);
  StartGame(application, options);
  RunFrames(application, *devices.input);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // By the time an exception is caught here Run has been unwound, so its lock and server are
    // gone before the message is printed.
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(std::string("knoll: ") + e.what());
  }
}
