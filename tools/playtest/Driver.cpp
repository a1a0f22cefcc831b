/*
 * Drives the game without a screen, from commands that each answer with a JSON object. Run picks
 * the work by the command's name. Input goes in through the injected device, and Frame then moves
 * the simulated clock, steps the game and waits for replies, so the run goes by simulated time
 * instead of real time. The clock, the bundled server and the collected errors belong to the
 * driver and outlast a launch, while the application and its devices live only from Launch to End.
 * The game can quit inside a frame, so whatever steps it must ask Running() before touching the
 * application or devices again.
 */
#include "tools/playtest/Driver.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "backend/Server.h"
#include "engine/app/Application.h"
#include "engine/input/Target.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/ui/UiText.h"
#include "platform/Settings.h"
#include "platform/device/Audio.h"
#include "platform/device/Display.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Input.h"
#include "platform/device/Notifier.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "scenes/Launch.h"
#include "scenes/SceneNames.h"
#include "scenes/letters/LetterTestScene.h"
#include "shell/BlackModeState.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"
#include "tools/playtest/DeadableFiles.h"
#include "tools/playtest/FilledTextFit.h"
#include "tools/playtest/TextFit.h"

namespace knoll::playtest {
namespace {

using platform::Json;

// Run reads the "ok" member to tell success from failure, so an answer that is built up further
// starts from this object.
Json Ok() {
  return Json{{"ok", true}};
}
// The text travels in "error". Run keeps the failure a command gives itself, even when the game
// reported errors too.
Json Failure(const std::string& error) {
  return Json{{"ok", false}, {"error", error}};
}

// Throws on anything but one finite number, which Run turns into a failure. "12px" is refused
// because only 2 of its 4 characters are used, and "inf" and "nan" are refused although stod reads
// them.
double Number(const std::string& text) {
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  if (used != text.size() || !std::isfinite(value)) throw std::invalid_argument("not a number: " + text);
  return value;
}

/// The class name of a component without its namespaces, as `count` names it.
std::string ClassName(const Component& component) {
  // The typeid name is that of the object's own type, not of a base. __cxa_demangle allocates its
  // result with malloc, so it is copied into the string and then freed; when it fails, the raw
  // name is used instead.
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(component).name();
  std::free(demangled);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Turns each backslash followed by "n" into a line feed. The search goes on one character further,
// because the break put in is a single character.
std::string LineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

/// The editing keys by the names a script gives them.
std::optional<platform::EditKey> EditKeyNamed(std::string_view name) {
  using platform::EditKey;
  static const std::map<std::string_view, EditKey> kKeys{
      {"enter", EditKey::Enter},   {"backspace", EditKey::Backspace},
      {"delete", EditKey::Delete}, {"left", EditKey::Left},
      {"right", EditKey::Right},   {"up", EditKey::Up},
      {"down", EditKey::Down},     {"home", EditKey::Home},
      {"end", EditKey::End},       {"select-all", EditKey::SelectAll},
      {"copy", EditKey::Copy},     {"cut", EditKey::Cut},
      {"paste", EditKey::Paste}};
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) return std::nullopt;
  return found->second;
}

/// The characters (code points) of a UTF-8 text, as an input method counts its cursor.
int CodePoints(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so only the others are counted. "é" is 0xC3
  // 0xA9: masked with 0xC0 the first gives 0xC0 and counts, the second gives 0x80 and does not,
  // which makes one.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Takes the list by value because it sorts it. No values give 0.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The fraction is cut down to an index and held at the last value. With 4 values, 0.5 gives
  // index 2, the third smallest; 1.0 would give 4, so it is held at 3, the largest.
  const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()));
  return values[index];
}

// The first two fields of statm are the total and the resident size in pages. With pages of 4096
// bytes, 25600 resident pages are 100 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr double kRepliesWaitSeconds = 10;  // of real time, for a request on loopback
/// One monkey step in this many changes the bundled server, when the monkey is asked to.
constexpr int kMonkeyServerOdds = 40;
/// The adult of the README, with whom `enter` passes the identity check.
constexpr const char* kSpecimenName = "林小山";
constexpr const char* kSpecimenNumber = "110108199003071238";

/// Whether a saved value holds what a script asks for: every member it names, with the same value, in a
/// list of the same length. Members it does not name may be anything, such as a drawn size.
bool Resembles(const Json& got, const Json& want) {
  // The comparison runs one way: wanting {"a":1} accepts a saved {"a":1,"b":2}, but not the
  // reverse. An empty object accepts any object.
  if (want.is_object()) {
    if (!got.is_object()) return false;
    // A member is looked for before it is read, since a const object cannot supply one that it
    // lacks.
    for (const auto& [key, value] : want.items())
      if (!got.contains(key) || !Resembles(got[key], value)) return false;
    return true;
  }
  if (want.is_array()) {
    // Lists are matched place by place, so order counts and an extra item fails, while objects
    // inside the list may still hold more than was asked.
    if (!got.is_array() || got.size() != want.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i)
      if (!Resembles(got[i], want[i])) return false;
    return true;
  }
  // Whole and decimal numbers are compared as doubles, so 3 in a script matches 3.0 in a save.
  if (want.is_number() && got.is_number()) return want.get<double>() == got.get<double>();
  return got == want;
}

}  // namespace

// The clock and the monkey's random source are made once and last as long as the driver, so
// launching again neither turns time back nor repeats the monkey's draws. The monkey's seed comes
// from the run's own seed, so equal seeds give it equal draws, yet it differs from the seed each
// launch gives the game.
Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      clock_(std::make_unique<platform::SimulatedClock>(options_.now)),
      monkeyRandom_(std::make_unique<platform::Random>(options_.seed ^ 0x6d6f6e6b6579ULL)) {
  // Kept because Player changes launch.dataDir later, while the bundled server and its outbox stay
  // under the first folder.
  firstDataDir_ = options_.launch.dataDir;
  serverUrl_ = options_.launch.serverUrl;
  // A server address given in the options means that no bundled server is made. Commands that need
  // server_ then answer with a failure.
  if (serverUrl_.empty()) {
    backend::Server::Options serverOptions;
    serverOptions.dataDir = options_.launch.dataDir / "server";
    // Port 0 lets the system pick a free port, so several runs can go on side by side. The real
    // number is known only after Start, and is read for the address below.
    serverOptions.port = 0;
    serverOptions.accessKey = platform::Settings::FromEnvironment().accessKey;
    serverOptions.savePassword = platform::Settings::FromEnvironment().savePassword;
    // The server runs on the simulated clock less the skew. After "skew 3600" the device is an
    // hour ahead, and the 3600 taken off here leaves the server's time where it was. The lambda
    // holds this, so the driver must stay in place as long as the server lives.
    serverOptions.now = [this] {
      const platform::DateTime utc = clock_->UtcNow().AddSeconds(-skew_);
      return std::chrono::system_clock::time_point(utc.TimePoint().time_since_epoch());
    };
    server_ = std::make_unique<backend::Server>(serverOptions);
    if (!server_->Start()) throw std::runtime_error("the bundled server cannot start: " + server_->Error());
    serverUrl_ = "http://127.0.0.1:" + std::to_string(server_->Port()) + "/v1/";
  }
}

// The game ends first, in the ordinary way with its writes allowed, and only then does its server
// stop.
Driver::~Driver() {
  if (Running()) End(false);
  if (server_) server_->Stop();
}

// Only chooses the folder; the next Launch opens it. "first" leads back to the starting folder,
// and a name such as "ann" to players/ann beneath it. As the name can hold neither '/' nor '.', it
// cannot lead out of the players folder.
Json Driver::Player(const std::string& name) {
  // Every player's hill lies beside the first one's, on the same server.
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
    return Failure("a player's name is lower-case letters, digits and '-'");
  if (firstDataDir_.empty()) firstDataDir_ = options_.launch.dataDir;
  options_.launch.dataDir = name == "first" ? firstDataDir_ : firstDataDir_ / "players" / name;
  std::filesystem::create_directories(options_.launch.dataDir);
  return Ok();
}

// Builds new devices and a new application over the current player's folder. The disk setting, the
// clock and the server carry over from the driver, so a second launch finds the world as the
// script left it.
Json Driver::Launch() {
  if (Running()) return Failure("the game is running already");
  platform::Settings settings = platform::Settings::FromEnvironment();
  // With the bundled server the key comes from that server, through a function called when the key
  // is wanted. Any key from the environment is cleared so that the two cannot compete.
  if (server_) {
    settings.identityPublicKey.clear();
    settings.identityPublicKeyFrom = [this] {
      return server_ ? server_->IdentityPublicKey() : std::string();
    };
  }
  devices_ = std::make_unique<Devices>();
  devices_->display = platform::Display::OpenHeadless({options_.width, options_.height});
  devices_->input = std::make_unique<platform::Input>(*devices_->display);
  devices_->audio = std::make_unique<platform::Audio>(platform::AudioOutput::Silent);
  devices_->http = std::make_unique<platform::HttpClient>();
  auto files = std::make_unique<DeadableFiles>();
  // A plain pointer to what devices_ will own, kept so that End can kill the files and "disk" can
  // fill them. End clears it along with the devices.
  files_ = files.get();
  // The disk may have been filled before this launch, and a new DeadableFiles starts with room.
  files_->SetFull(diskFull_);
  devices_->files = std::move(files);
  // Seeded afresh at each launch, so every launch begins with the same sequence of draws.
  devices_->random = std::make_unique<platform::Random>(options_.seed);
  devices_->notifier = std::make_unique<platform::Notifier>("Knoll");
  devices_->OpenStores(options_.launch.dataDir, settings);

  Services services = devices_->ServicesFor(options_.launch, settings, serverUrl_);
  // Put in after ServicesFor has filled the services, so that the game reads the driver's
  // simulated clock.
  services.clock = clock_.get();
  application_ = std::make_unique<Application>(std::move(services), *devices_->display);
  World& world = application_->world();
  // Both hooks are set before StartGame, so that errors and missing assets during the start are
  // collected as well. Run reports the first one it finds.
  world.onError = [this](const std::string& error) { errors_.push_back(error); };
  if (Resources* resources = Resources::Of(world))
    resources->onMissing = [this](const std::string& path) { errors_.push_back("missing asset: " + path); };
  StartGame(*application_, options_.launch);
  // The letter check has a scene of its own that only a script can load.
  world.RegisterScene(kLetterTestScene, BuildLetterTestScene);
  // One frame runs before the answer. Should the game ask to quit in it, Frame has ended it
  // already when Launch returns.
  Frame();
  return Ok();
}

// Needs a running game. The files are killed before anything is destroyed, so whatever the objects
// try to save as they wind down is refused; a plain quit lets those writes through. The
// application goes before the devices, because it was built on the display and services they hold.
void Driver::End(bool kill) {
  if (kill) files_->Kill();
  application_.reset();
  devices_.reset();
  files_ = nullptr;
}

// Asked for anew at each step rather than kept, so a change of the target rate counts from the
// next frame. At 30 frames a second a step is 1/30 s. Needs a running game.
double Driver::FrameSeconds() const {
  return 1.0 / application_->TargetFps();
}

// One step of the run. The clock moves first, so the game sees the new time in this frame, and the
// replies to what it asked are awaited before the next. The quit comes last because it destroys
// the application and devices that the lines above use; callers must check Running() afterwards.
void Driver::Frame(bool draw) {
  const double seconds = FrameSeconds();
  MoveClock(seconds, true);
  application_->Frame(seconds, draw);
  AwaitReplies();
  if (application_->QuitRequested()) End(false);
}

// Holds the run until no request is pending, so that replies arrive at the same frame however fast
// the machine is. The limit is in real time, because simulated time stands still here. After it
// the run goes on with requests still open.
void Driver::AwaitReplies() {
  // With a slow server the delay is what the script wants to see, so frames go on while requests
  // are pending.
  if (serverSlow_ > 0) return;
  // The cast holds because Launch puts an HttpClient there.
  auto* http = static_cast<platform::HttpClient*>(devices_->http.get());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRepliesWaitSeconds);
  while (http->Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
    http->Pump();
    if (http->Pending() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Runs whole frames until the time is reached, so it may run past it: 0.05 s at 30 frames a second
// takes two frames, about 0.067 s. Zero or less runs none.
void Driver::RunFor(double seconds) {
  // The step is read before the frame, since the game may quit during it.
  for (double passed = 0; Running() && passed < seconds;) {
    passed += FrameSeconds();
    Frame();
  }
}

// The device clock always moves. When the server is to stay behind, the same seconds go into
// skew_, which the server's own time subtracts. The skew adds up over calls and is never reset
// here. The server is told in both cases.
void Driver::MoveClock(double seconds, bool alsoServer) {
  clock_->Advance(seconds);
  if (!alsoServer) skew_ += seconds;
  if (server_) server_->ClockMoved();
}

// Reads a target in one of three forms: "@x,y" is a point in the world, "x,y" starting with a
// digit is a point on the display, and anything else is the name of a target that must be
// reachable now. It gives nothing when the point or name cannot be placed, and throws when a
// coordinate is not a number.
std::optional<glm::vec2> Driver::Place(const std::string& target) {
  World& world = application_->world();
  if (target.starts_with('@')) {
    const std::size_t comma = target.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const glm::vec3 point(Number(target.substr(1, comma - 1)), Number(target.substr(comma + 1)), 0);
    Camera* camera = Camera::Main(world);
    if (!camera) return std::nullopt;
    const glm::vec2 screen = camera->WorldToScreen(point);
    // The camera counts y from the other edge than the input does, so it is turned over: with a
    // height of 1000, a screen y of 600 becomes 400.
    return glm::vec2(screen.x, options_.height - screen.y);
  }
  if (const std::size_t comma = target.find(','); comma != std::string::npos && std::isdigit(target[0]))
    return glm::vec2(Number(target.substr(0, comma)), Number(target.substr(comma + 1)));
  glm::vec2 device;
  if (FindReachable(world, target, &device)) return device;
  return std::nullopt;
}

void Driver::Press(glm::vec2 device, int finger) {
  devices_->input->Inject(platform::PointerDown{finger, {device.x, device.y}});
}

void Driver::Release(glm::vec2 device, int finger) {
  devices_->input->Inject(platform::PointerUp{finger, {device.x, device.y}});
}

// The frame between the press and the release lets the game see the finger down before it lifts.
// That frame may end the game, and there is then no input left to release on.
void Driver::Tap(glm::vec2 device) {
  Press(device);
  Frame();
  if (!Running()) return;
  Release(device);
  Frame();
}

std::vector<std::string> Driver::ShownTexts() {
  return knoll::ShownTexts(application_->world());
}

// Counts enabled components whose own class has exactly this name; asking for a base class does
// not count those derived from it.
int Driver::Count(const std::string& className) {
  int count = 0;
  for (Object* root : application_->world().Roots())
    for (Component* c : root->GetAllInChildren<Component>(false))
      if (c->IsEnabled() && ClassName(*c) == className) ++count;
  return count;
}

// Answers for a stopped game too, with only "ok" and "running". The season and weather are given
// as the numbers of their enums.
Json Driver::Look() {
  Json look = Ok();
  look["running"] = Running();
  if (!Running()) return look;
  World& world = application_->world();
  const EntreSceneState& entre = world.Statics<EntreSceneState>();
  look["scene"] = world.SceneName();
  look["trusted"] = !EntreScene::WrongTime();
  look["day"] = world.Statics<TimeOnHillState>().day;
  look["resting"] = world.Statics<BlackModeState>().blackMode;
  look["season"] = static_cast<int>(entre.my_season);
  look["weather"] = static_cast<int>(world.Statics<WeatherMasterState>().today_weather);
  Json targets = Json::array();
  for (const ReachableTarget& target : ReachableTargets(world))
    targets.push_back({{"name", target.name}, {"x", target.device.x}, {"y", target.device.y}});
  look["targets"] = targets;
  look["texts"] = ShownTexts();
  return look;
}

void Driver::WithStore(const std::string& doc,
                       const std::function<void(platform::SaveStore&, const std::string&)>& use) {
  const std::string file = doc == "prefs" ? std::string(platform::PreferenceStore::kFile) : doc;
  // A running game's own store is used, so a script reads and writes through the same object as
  // the game.
  if (Running()) return use(*devices_->store, file);
  // While the game is not running, the files are read and written as it would.
  platform::RealFileSystem files;
  // These files are the real ones and not a DeadableFiles, so a disk set to full does not stop a
  // "put" between launches. The sealer takes the same password from the environment as the game's
  // settings do.
  platform::Sealer sealer(platform::Settings::FromEnvironment().savePassword);
  platform::SaveStore store(files, options_.launch.dataDir, sealer);
  use(store, file);
}

Json Driver::Get(const std::string& doc, const std::string& key) {
  Json value;
  WithStore(doc, [&](platform::SaveStore& store, const std::string& file) {
    // "*" gives every value of the document as it lies on disk, null when there is none.
    if (key != "*")
      value = store.Get(key, file);
    else if (store.FileExists(file))
      value = store.OpenBytes(store.FileBytes(file));
  });
  return Json{{"ok", true}, {"value", value}};
}

void Driver::Put(const std::string& doc, const std::string& key, const Json& value) {
  WithStore(doc, [&](platform::SaveStore& store, const std::string& file) { store.Put(key, value, file); });
}

// Damages or removes one file of the current player. Absolute paths and any ".." part are refused,
// so the name stays within the data folder as written.
Json Driver::Spoil(const std::string& file, const std::string& how) {
  const std::filesystem::path name(file);
  if (name.empty() || name.is_absolute() ||
      std::any_of(name.begin(), name.end(), [](const std::filesystem::path& part) { return part == ".."; }))
    return Failure("a file of the data folder is named by its place in it");
  const std::filesystem::path path = options_.launch.dataDir / name;
  std::error_code error;
  if (how == "remove") {
    if (!std::filesystem::remove(path, error)) return Failure("there is no " + file);
    return Ok();
  }
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("there is no " + file);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (how == "cut") {
    // Keeps the first half, rounded down: 9 bytes become 4.
    bytes.resize(bytes.size() / 2);
  } else if (how == "scramble") {
    // Flips every bit of the middle third and leaves the length alone. Of 9 bytes, those at 3, 4
    // and 5 change.
    for (std::size_t i = bytes.size() / 3; i < 2 * bytes.size() / 3; ++i)
      bytes[i] = static_cast<char>(~bytes[i]);
  } else {
    return Failure("spoil takes cut, scramble or remove");
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return Ok();
}

// Times the logic and the drawing of each frame apart, in milliseconds of real time, by stepping
// without drawing and then drawing by itself. Moving the clock and waiting for replies lie outside
// both timings. If no frame runs, the times are 0.
Json Driver::Measure(int frames, std::optional<double> mostGrowthMb) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> logic, draw;
  for (int i = 0; i < frames && Running(); ++i) {
    const double seconds = FrameSeconds();
    MoveClock(seconds, true);
    const auto start = Clock::now();
    application_->Frame(seconds, false);
    const auto drawn = Clock::now();
    application_->Draw();
    const auto end = Clock::now();
    logic.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    draw.push_back(std::chrono::duration<double, std::milli>(end - drawn).count());
    AwaitReplies();
  }
  auto summary = [](const std::vector<double>& ms) {
    return Json{{"p50", Percentile(ms, 0.5)}, {"p99", Percentile(ms, 0.99)}, {"max", Percentile(ms, 1.0)}};
  };
  Json result = Ok();
  result["logic_ms"] = summary(logic);
  result["draw_ms"] = summary(draw);
  const double rss = ResidentMegabytes();
  result["rss_mb"] = rss;
  // The first measurement of the driver's life is the base for all later ones, across launches
  // too. With a base of 200 MB and a limit of 50, a reading of 251 MB fails.
  if (!firstRssMb_) firstRssMb_ = rss;
  if (mostGrowthMb && rss > *firstRssMb_ + *mostGrowthMb)
    return Failure("resident memory grew from " + std::to_string(*firstRssMb_) + " MB to " +
                   std::to_string(rss) + " MB");
  return result;
}

// Plays random input for a number of steps and stops at the first error, naming its step counted
// from 1. A game that has quit, by a back press for instance, is launched again. Of seven equal
// chances, two tap, one drags, one types, one goes back and two let time pass.
Json Driver::Monkey(int steps, bool servers) {
  platform::Random& random = *monkeyRandom_;
  for (int i = 0; i < steps; ++i) {
    if (!Running()) Launch();
    // Now and then the bundled server goes down, comes back or turns slow.
    if (servers && server_ && random.Integer(0, kMonkeyServerOdds - 1) == 0) {
      const int how = random.Integer(0, 2);
      const Json changed = Server(Command{"server", how == 0   ? std::vector<std::string>{"up"}
                                                    : how == 1 ? std::vector<std::string>{"down"}
                                                               : std::vector<std::string>{"slow", "4"}});
      // A change the server could not make ends the run here, instead of letting later steps fail
      // for a reason that is harder to see.
      if (!changed.value("ok", false)) return changed;
    }
    const glm::vec2 at(random.Real(0, options_.width - 1), random.Real(0, options_.height - 1));
    switch (random.Integer(0, 6)) {
      case 0:
      case 1:
        Tap(at);
        break;
      case 2: {
        Press(at);
        const glm::vec2 to(random.Real(0, options_.width - 1), random.Real(0, options_.height - 1));
        // The finger moves in eighths of the way, with a frame after each, so the game sees a
        // movement and not a jump.
        for (int s = 1; s <= 8 && Running(); ++s) {
          const glm::vec2 p = at + (to - at) * (s / 8.0f);
          devices_->input->Inject(platform::PointerMove{0, {p.x, p.y}});
          Frame();
        }
        if (Running()) Release(to);
        break;
      }
      case 3:
        devices_->input->Inject(platform::TextTyped{"苔 moss 🌿"});
        break;
      case 4:
        devices_->input->Inject(platform::BackPressed{});
        break;
      default:
        RunFor(random.Real(0.1f, 3.0f));
        break;
    }
    if (Running()) Frame();
    if (!errors_.empty()) return Failure("after step " + std::to_string(i + 1) + ": " + errors_.front());
  }
  return Ok();
}

// Changes how the bundled server behaves. "up" also clears the set replies and the delay, while
// "down" leaves both in place for when it can be reached again.
Json Driver::Server(const Command& command) {
  if (!server_) return Failure("the server is not the bundled one");
  const std::string& what = command.args[0];
  if (what == "up") {
    server_->ClearReplies();
    server_->SetSlow(0);
    serverSlow_ = 0;
    return server_->SetReachable(true) ? Ok() : Failure(server_->Error());
  }
  if (what == "down") return server_->SetReachable(false) ? Ok() : Failure(server_->Error());
  if (what == "slow" && command.args.size() == 2) {
    // Kept here as well as in the server, because AwaitReplies must know not to wait while it is
    // above 0.
    serverSlow_ = Number(command.args[1]);
    server_->SetSlow(serverSlow_);
    return Ok();
  }
  if (what == "reply" && command.args.size() == 4) {
    server_->SetReply(command.args[1], static_cast<int>(Number(command.args[2])), command.args[3]);
    return Ok();
  }
  return Failure("server takes up, down, slow SECONDS or reply PATH STATUS BODY");
}

// Carries out one command and gives its answer. Errors are cleared first, so those reported belong
// to this command. Failures come back as answers, and a standard exception thrown on the way, such
// as by Number, becomes one too.
Json Driver::Run(const Command& command) {
  errors_.clear();
  const std::string& name = command.name;
  const auto& args = command.args;
  Json result = Ok();
  try {
    // The commands listed here work without a running game; every other one is refused below, so
    // its branch may use application_ and devices_ at once. A new command that can do without the
    // game must be added here.
    const bool needsGame = name != "launch" && name != "enter" && name != "get" && name != "put" &&
                           name != "server" && name != "look" && name != "skip" && name != "skew" &&
                           name != "monkey" && name != "expect-saved" && name != "spoil" &&
                           name != "expect-holds" && name != "player" && name != "file" && name != "disk" &&
                           name != "expect-file";
    if (needsGame && !Running()) return Failure("the game is not running");
    if (name == "launch") {
      result = Launch();
    } else if (name == "enter") {
      result = Enter(args[0]);
    } else if (name == "quit" || name == "kill") {
      End(name == "kill");
    } else if (name == "wait") {
      RunFor(Number(args[0]));
    } else if (name == "frames") {
      for (int i = 0; i < static_cast<int>(Number(args[0])) && Running(); ++i) Frame();
    } else if (name == "until") {
      // Simulated seconds, 60 unless the script says otherwise.
      const double limit = args.size() > 1 ? Number(args[1]) : 60;
      double passed = 0;
      while (Running() && !FindReachable(application_->world(), args[0]) && passed < limit) {
        passed += FrameSeconds();
        Frame();
      }
      // The wait can end because the target showed, the time ran out or the game quit, so the
      // target is looked for once more to tell which.
      if (!Running() || !FindReachable(application_->world(), args[0]))
        result = Failure(args[0] + " did not show within " + (args.size() > 1 ? args[1] : std::string("60")) +
                         " s");
    } else if (name == "skip" || name == "skew") {
      // "skip" moves the device and the server together; "skew" moves the device alone, as when a
      // player changes the phone's clock.
      MoveClock(Number(args[0]), name == "skip");
      if (Running()) Frame();
    } else if (name == "tap") {
      const auto place = Place(args[0]);
      if (!place) return Failure("no target " + args[0] + " can be reached");
      const int times = args.size() > 1 ? static_cast<int>(Number(args[1])) : 1;
      // The place was found once, so every tap lands on the same point even if the target moves or
      // goes away after the first.
      for (int i = 0; i < times && Running(); ++i) Tap(*place);
    } else if (name == "hold") {
      const auto place = Place(args[0]);
      if (!place) return Failure("no target " + args[0] + " can be reached");
      Press(*place);
      RunFor(Number(args[1]));
      if (Running()) Release(*place);
      if (Running()) Frame();
    } else if (name == "drag") {
      // Both ends are found before the press, so the drag goes to where the second target lay at
      // the start.
      const auto from = Place(args[0]);
      const auto to = Place(args[1]);
      if (!from || !to) return Failure("a target of the drag cannot be reached");
      Press(*from);
      Frame();
      constexpr int kSteps = 12;
      for (int s = 1; s <= kSteps && Running(); ++s) {
        const glm::vec2 p = *from + (*to - *from) * (s / float(kSteps));
        devices_->input->Inject(platform::PointerMove{0, {p.x, p.y}});
        Frame();
      }
      if (Running()) Release(*to);
      if (Running()) Frame();
    } else if (name == "pinch") {
      const float factor = static_cast<float>(Number(args[0]));
      const glm::vec2 centre(options_.width / 2.0f, options_.height / 2.0f);
      // Each finger starts 15 % of the width from the centre. On a width of 1000 with a factor of
      // 2, that is 150, then 165 after the first of ten steps and 300 after the last.
      const float start = options_.width * 0.15f;
      Press(centre - glm::vec2(start, 0), 1);
      Press(centre + glm::vec2(start, 0), 2);
      Frame();
      constexpr int kSteps = 10;
      for (int s = 1; s <= kSteps && Running(); ++s) {
        const float half = start * (1 + (factor - 1) * s / kSteps);
        devices_->input->Inject(platform::PointerMove{1, {centre.x - half, centre.y}});
        devices_->input->Inject(platform::PointerMove{2, {centre.x + half, centre.y}});
        Frame();
      }
      if (Running()) {
        Release(centre - glm::vec2(start * factor, 0), 1);
        Release(centre + glm::vec2(start * factor, 0), 2);
        Frame();
      }
    } else if (name == "type") {
      devices_->input->Inject(platform::TextTyped{args[0]});
      Frame();
    } else if (name == "key") {
      const auto key = EditKeyNamed(args[0]);
      if (!key) return Failure("no key " + args[0]);
      devices_->input->Inject(platform::EditKeyPressed{*key, args.size() > 1 && args[1] == "shift"});
      Frame();
    } else if (name == "compose") {
      // What an input method shows while it composes; an empty composition ends it.
      const std::string text = args.empty() ? std::string() : args[0];
      devices_->input->Inject(platform::TextComposing{text, CodePoints(text), 0});
      Frame();
    } else if (name == "clipboard") {
      devices_->input->SetClipboardText(LineBreaks(args[0]));
    } else if (name == "back") {
      devices_->input->Inject(platform::BackPressed{});
      Frame();
    } else if (name == "tilt") {
      devices_->input->InjectTilt(platform::Tilt{float(Number(args[0])), float(Number(args[1]))});
      Frame();
    } else if (name == "weather") {
      // Today's weather as the sky publishes it: 0 sun, 1 cloud, 2 rain, 3 and 4 the rainbows.
      application_->world().Statics<WeatherMasterState>().today_weather =
          static_cast<Weather>(static_cast<int>(Number(args[0])));
    } else if (name == "look") {
      result = Look();
    } else if (name == "count") {
      result["count"] = Count(args[0]);
    } else if (name == "expect-count") {
      const int count = Count(args[0]);
      if (count != static_cast<int>(Number(args[1])))
        result = Failure(std::to_string(count) + " " + args[0] + ", not " + args[1]);
    } else if (name == "expect-look") {
      const auto want = platform::ParseJson(args[1]);
      if (!want) return Failure("the value is not JSON");
      // A member that Look does not give counts as null, so a script can expect null for the scene
      // of a stopped game.
      const Json got = Look().value(args[0], Json());
      if (got != *want) result = Failure(args[0] + " is " + got.dump() + ", not " + want->dump());
    } else if (name == "shot") {
      // Draws the present state without moving the clock or stepping the game, so taking a picture
      // does not change the run.
      application_->Draw();
      platform::SavePng(devices_->display->ReadPixels(), args[0]);
    } else if (name == "get") {
      result = Get(args[0], args[1]);
    } else if (name == "put") {
      const auto value = platform::ParseJson(args[2]);
      if (!value) return Failure("the value is not JSON");
      Put(args[0], args[1], *value);
    } else if (name == "expect") {
      if (!FindReachable(application_->world(), args[0])) result = Failure("no target " + args[0]);
    } else if (name == "expect-fit") {
      result = ExpectFit(!args.empty() && args[0] == "filled");
    } else if (name == "expect-no") {
      if (FindReachable(application_->world(), args[0])) result = Failure(args[0] + " can be reached");
    } else if (name == "expect-text") {
      const auto texts = ShownTexts();
      const std::string want = LineBreaks(args[0]);
      if (std::none_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(want) != std::string::npos; }))
        result = Failure("no text shows " + args[0]);
    } else if (name == "expect-saved") {
      const auto want = platform::ParseJson(args[2]);
      if (!want) return Failure("the value is not JSON");
      const Json got = Get(args[0], args[1])["value"];
      // Must be equal in full, whereas "expect-holds" below lets the save hold members that the
      // script does not name.
      if (got != *want) result = Failure("saved " + got.dump() + ", not " + want->dump());
    } else if (name == "expect-holds") {
      const auto want = platform::ParseJson(args[2]);
      if (!want) return Failure("the value is not JSON");
      const Json got = Get(args[0], args[1])["value"];
      if (!Resembles(got, *want)) result = Failure("saved " + got.dump() + ", not like " + want->dump());
    } else if (name == "server") {
      result = Server(command);
    } else if (name == "monkey") {
      if (args.size() > 1 && args[1] != "servers") return Failure("monkey takes STEPS and maybe servers");
      result = Monkey(static_cast<int>(Number(args[0])), args.size() > 1);
    } else if (name == "scene") {
      if (!application_->world().HasScene(args[0])) return Failure("no scene " + args[0]);
      application_->world().LoadScene(args[0]);
      // A second of frames gives the scene time to come up before the next command.
      RunFor(1);
    } else if (name == "measure") {
      result = Measure(static_cast<int>(Number(args[0])),
                       args.size() > 1 ? std::optional<double>(Number(args[1])) : std::nullopt);
    } else if (name == "spoil") {
      // Spoiling is kept to a stopped game, so the damage is there for the next launch to find and
      // no running store works on the file meanwhile.
      if (Running()) return Failure("spoil works on the files of a game that is not running");
      result = Spoil(args[0], args[1]);
    } else if (name == "disk") {
      if (args[0] != "full" && args[0] != "free") return Failure("disk takes full or free");
      // Remembered by the driver, so it also holds for launches still to come; the files of a
      // running game are told at once.
      diskFull_ = args[0] == "full";
      if (files_) files_->SetFull(diskFull_);
    } else if (name == "player") {
      if (Running()) return Failure("another player takes over a game that is not running");
      result = Player(args[0]);
    } else if (name == "type-mailed") {
      result = TypeMailed(args[0]);
    } else if (name == "file") {
      // A plain file of the data folder, such as the diary; "\n" stands for a line break.
      std::ofstream(options_.launch.dataDir / args[0], std::ios::binary) << LineBreaks(args[1]);
    } else if (name == "expect-file") {
      // A missing file reads as empty text, so it fails like one that lacks the words.
      std::ifstream in(options_.launch.dataDir / args[0], std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find(LineBreaks(args[1])) == std::string::npos)
        result = Failure(args[0] + " holds no such text");
    }
  } catch (const std::exception& e) {
    return Failure(e.what());
  }
  // A command that did its own work still fails if the game reported an error meanwhile. A
  // command's own failure is kept, as it says more about the step.
  if (!errors_.empty() && result.value("ok", false)) return Failure(errors_.front());
  return result;
}

// Checks either the texts of the menus or, with "filled", the filled ones. A box that is missing
// is reported before any overflow, since its text could not be measured. The answer counts and
// describes all misfits, and each also goes to stderr on a line of its own.
Json Driver::ExpectFit(bool filled) {
  std::vector<std::string> missing;
  const std::vector<TextMisfit> misfits = filled ? FilledTextsThatOverflow(application_->world(), missing)
                                                 : MenuTextsThatOverflow(application_->world());
  if (!missing.empty()) return Failure("no box for " + missing.front());
  if (misfits.empty()) return Ok();
  std::string report = std::to_string(misfits.size()) + " texts run past their box:";
  for (const TextMisfit& misfit : misfits) {
    report += " " + Describe(misfit) + ";";
    std::fprintf(stderr, "overflow: %s\n", Describe(misfit).c_str());
  }
  return Failure(report);
}

// Types the last code the server mailed to the address. The outbox is read from the first player's
// folder, since the one server there serves every player. Its lines hold the address between the
// first and second tab and the code after them; later matches replace earlier ones, and lines with
// fewer than two tabs are passed over.
Json Driver::TypeMailed(const std::string& address) {
  if (!server_) return Failure("the server is not the bundled one");
  std::ifstream outbox(firstDataDir_ / "server" / "outbox.txt");
  std::string line, code;
  while (std::getline(outbox, line)) {
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (second != std::string::npos && line.substr(first + 1, second - first - 1) == address)
      code = line.substr(second + 1);
  }
  if (code.empty()) return Failure("no code was mailed to " + address);
  devices_->input->Inject(platform::TextTyped{code});
  Frame();
  return Ok();
}

// Plays from the start, launching if need be, until the hill is open. Each pass looks at what can
// be reached at that moment and answers it, so the panels may come in any order, more than once or
// not at all.
Json Driver::Enter(const std::string& language) {
  static const std::set<std::string> kLanguages{"cn", "cnt", "en", "ja"};
  if (!kLanguages.contains(language)) return Failure("enter takes cn, cnt, en or ja");
  if (!Running()) Launch();
  // Get past whatever the start shows, by real taps, until the hill is placed and its house uncovered: the
  // new-cards panel of a new game is turned through too.
  constexpr double kLimitSeconds = 600;
  for (double passed = 0; Running() && passed < kLimitSeconds;) {
    passed += FrameSeconds();
    World& world = application_->world();
    // Both are needed: the hill's scene may be loaded while a panel still covers the house, which
    // then cannot be reached.
    if (world.SceneName() == kHillScene && FindReachable(world, "house")) return Ok();
    // A new player of the China edition is checked first, as an adult of the specimen in the README.
    if (const auto submit = Place("id-submit")) {
      for (const auto& [field, text] :
           {std::pair<const char*, const char*>{"id-name", kSpecimenName}, {"id-number", kSpecimenNumber}}) {
        // The tap comes first so that the field has the focus when the text arrives.
        if (const auto place = Place(field)) Tap(*place);
        devices_->input->Inject(platform::TextTyped{text});
        Frame();
      }
      Tap(*submit);
      continue;
    }
    // At most one step is tapped in a pass, the first in this order that can be reached. A tap may
    // change what is shown, so the rest are looked up afresh in the next pass.
    for (const std::string& step :
         {"lang-" + language, std::string("guide-next"), std::string("play-offline"), std::string("new-card"),
          std::string("healthy-ok")}) {
      if (const auto place = Place(step)) {
        Tap(*place);
        break;
      }
    }
    // Runs even when nothing could be tapped, so that loading and animations move on towards the
    // next panel.
    if (Running()) Frame();
  }
  return Failure(Running() ? "the hill did not open" : "the game ended before the hill opened");
}

}  // namespace knoll::playtest
