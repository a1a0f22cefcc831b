#include "backend/Server.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/socket.h>

#include <SQLiteCpp/Exception.h>
#include <curl/curl.h>
#include <httplib.h>

#include "backend/Accounts.h"
#include "backend/Identity.h"
#include "backend/Routes.h"
#include "backend/Secrets.h"
#include "backend/Store.h"
#include "backend/Texts.h"

namespace knoll::backend {
namespace {

constexpr std::size_t kMaxBody = 16 * 1024 * 1024;
/// Enough workers for every client of a busy evening to keep its connection open.
constexpr std::size_t kWorkers = 128;
/// How often a held reply looks at a clock that nobody reports moving (the system clock).
constexpr std::chrono::milliseconds kHeldLook{50};
constexpr const char* kApiPrefix = "/v1/";
constexpr const char* kDatabaseName = "knoll.db";
constexpr const char* kOutboxName = "outbox.txt";
constexpr const char* kTablesFolder = "tables";

std::once_flag curlStarted;

const char* WordForStatus(int status) {
  if (status == 404) return words::kUnknownPath;
  if (status >= 500) return words::kServerError;
  return words::kBadRequest;
}

}  // namespace

struct Server::State {
  Options options;
  std::string error;
  int port = 0;

  std::unique_ptr<Store> store;
  std::optional<Texts> texts;
  std::unique_ptr<Mailer> mailer;
  std::unique_ptr<Accounts> accounts;
  std::unique_ptr<PendingIdentityKey> identity;
  std::unique_ptr<ResidentHills> residents;
  std::unique_ptr<Services> services;

  std::unique_ptr<httplib::Server> http;
  std::thread listener;
  int listeningSocket = -1;
  std::atomic<bool> loopEnded{false};

  mutable std::mutex mutex;
  std::condition_variable clockMoved;
  double slowSeconds = 0;
  bool releasing = false;  // held replies give up: the server goes down
  int held = 0;
  std::map<std::string, Reply> replies;

  bool Open();
  bool Listen();
  void Unlisten();
  /// Holds a reply as long as the server is slow; false when it goes down meanwhile.
  bool WaitOutSlowness();
  std::optional<Reply> SetReplyFor(const std::string& path);
};

bool Server::State::Open() {
  const std::filesystem::path& dir = options.dataDir;
  std::error_code failure;
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    error = "cannot make the data folder " + dir.string() + ": " + failure.message();
    return false;
  }
  try {
    store = std::make_unique<Store>(dir / kDatabaseName);
  } catch (const SQLite::Exception& e) {
    error = "cannot open the database in " + dir.string() + ": " + e.what();
    return false;
  }
  texts = Texts::Load(dir / kTablesFolder, options.wordListKey, error);
  if (!texts) return false;
  identity = std::make_unique<PendingIdentityKey>(dir);
  mailer = std::make_unique<Mailer>(options.mail, dir / kOutboxName);
  accounts = std::make_unique<Accounts>(*store, *mailer, options.accessKey, options.now);
  residents = std::make_unique<ResidentHills>(options.savePassword);
  services =
      std::make_unique<Services>(Services{*store, *texts, *accounts, *identity, options.now, *residents});
  return true;
}

bool Server::State::WaitOutSlowness() {
  std::unique_lock lock(mutex);
  const auto arrival = options.now();
  ++held;
  while (!releasing && slowSeconds > 0 &&
         options.now() < arrival + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                       std::chrono::duration<double>(slowSeconds)))
    clockMoved.wait_for(lock, kHeldLook);
  --held;
  return !releasing;
}

std::optional<Reply> Server::State::SetReplyFor(const std::string& path) {
  std::lock_guard lock(mutex);
  if (!path.starts_with(kApiPrefix)) return std::nullopt;
  const auto reply = replies.find(path.substr(std::strlen(kApiPrefix)));
  if (reply == replies.end()) return std::nullopt;
  return reply->second;
}

bool Server::State::Listen() {
  http = std::make_unique<httplib::Server>();
  http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http->set_payload_max_length(kMaxBody);
  // Headers and body go out in separate writes; without this each reply can wait for a delayed ack.
  http->set_tcp_nodelay(true);
  // The library's default shares the port with any other process that asks (SO_REUSEPORT), which
  // would let two servers split one port's players between them.
  http->set_socket_options([this](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listeningSocket = socket;
  });
  http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!WaitOutSlowness()) {
      Send(response, ErrorWord(words::kServerError, 503));
      return httplib::Server::HandlerResponse::Handled;
    }
    if (const auto reply = SetReplyFor(request.path)) {
      Send(response, *reply);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) Send(response, ErrorWord(WordForStatus(response.status), response.status));
  });
  http->set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        Send(response, ErrorWord(words::kServerError, 500));
      });
  AddDailyRoutes(*http, *services);
  AddNeighbourRoutes(*http, *services);
  AddAccountRoutes(*http, *services);

  errno = 0;
  const int boundPort = port == 0                                ? http->bind_to_any_port(options.bind)
                        : http->bind_to_port(options.bind, port) ? port
                                                                 : -1;
  if (boundPort <= 0) {
    const int cause = errno;
    error = "cannot listen on " + options.bind + ":" + std::to_string(port) + ": " +
            (cause ? std::strerror(cause) : "the address is not this machine's");
    http.reset();
    return false;
  }
  // The library listens with a backlog of five, which drops the connections of a crowd that arrives
  // at once; listening again on the same socket only widens the queue.
  ::listen(listeningSocket, SOMAXCONN);
  port = boundPort;
  loopEnded = false;
  listener = std::thread([this] {
    http->listen_after_bind();
    loopEnded = true;
  });
  // A stop before the loop has begun would be missed, and the loop would then never end.
  while (!http->is_running() && !loopEnded) std::this_thread::yield();
  return true;
}

void Server::State::Unlisten() {
  if (!http) return;
  {
    std::lock_guard lock(mutex);
    releasing = true;
  }
  clockMoved.notify_all();
  http->stop();
  if (listener.joinable()) listener.join();
  http.reset();
  std::lock_guard lock(mutex);
  releasing = false;
}

Server::Server(Options options) : state_(std::make_unique<State>()) {
  if (!options.now) options.now = [] { return std::chrono::system_clock::now(); };
  state_->options = std::move(options);
}

Server::~Server() {
  Stop();
}

bool Server::Start() {
  State& state = *state_;
  if (state.http) return true;
  if (!StartSecrets()) {
    state.error = "the crypto library cannot start";
    return false;
  }
  std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  state.port = state.options.port;
  if (!state.store && !state.Open()) return false;
  return state.Listen();
}

const std::string& Server::Error() const {
  return state_->error;
}

int Server::Port() const {
  return state_->port;
}

void Server::Stop() {
  state_->Unlisten();
  state_->services.reset();
  state_->accounts.reset();
  state_->store.reset();
}

bool Server::SetReachable(bool reachable) {
  if (!reachable) {
    state_->Unlisten();
    return true;
  }
  if (state_->http) return true;
  return state_->store && state_->Listen();
}

void Server::SetSlow(double seconds) {
  {
    std::lock_guard lock(state_->mutex);
    state_->slowSeconds = seconds;
  }
  state_->clockMoved.notify_all();
}

void Server::ClockMoved() {
  state_->clockMoved.notify_all();
}

void Server::SetReply(const std::string& path, int status, const std::string& body) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = Reply{status, body};
}

void Server::ClearReplies() {
  std::lock_guard lock(state_->mutex);
  state_->replies.clear();
}

int Server::HeldReplies() const {
  std::lock_guard lock(state_->mutex);
  return state_->held;
}

const std::string& Server::IdentityPublicKey() const {
  static const std::string none;
  const IdentityKey* key = state_->identity ? state_->identity->Get() : nullptr;
  return key ? key->PublicKeyXml() : none;
}

std::string Server::IdentityError() const {
  return state_->identity ? state_->identity->Error() : "the server has not started";
}

}  // namespace knoll::backend
