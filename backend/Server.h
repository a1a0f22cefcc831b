#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/Mailer.h"
#include "platform/Settings.h"

namespace knoll::backend {

/// The game server: every path the game speaks, over plain HTTP under "/v1/", with its data in one
/// folder. The game and the playtest run it inside their own process on a loopback port; the program
/// knoll-server runs the same for several players.
class Server {
 public:
  struct Options {
    std::filesystem::path dataDir;
    std::string bind = "127.0.0.1";
    int port = 8080;  // 0 picks a free port
    /// UTC; the system clock when unset.
    std::function<std::chrono::system_clock::time_point()> now;
    std::string accessKey = platform::Settings{}.accessKey;
    std::string wordListKey = platform::Settings{}.wordListKey;
    /// The resident hills are sealed as the game seals its documents.
    std::string savePassword = platform::Settings{}.savePassword;
    MailSettings mail;
  };

  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  /// Opens the data folder and listens. False when it cannot; `Error()` then says why in one line.
  bool Start();
  const std::string& Error() const;
  /// The port it listens on, also while it is down.
  int Port() const;
  /// Stops listening and closes the data; replies still held are answered 503.
  void Stop();

  /// The playtest's hooks. Down refuses connections and keeps every datum; up listens again on the
  /// same port (false when that fails; `Error()` says why).
  bool SetReachable(bool reachable);
  /// Each reply is held until `now()` has passed its arrival by that many seconds; 0 answers at once.
  void SetSlow(double seconds);
  /// Tells held replies that the clock moved, so that they look at it again.
  void ClockMoved();
  /// Every request for that path (as after "/v1/") gets this status and body until cleared.
  void SetReply(const std::string& path, int status, const std::string& body);
  void ClearReplies();
  /// The replies now held by `SetSlow`.
  int HeldReplies() const;

  /// The public key of the identity check, for the game's build, in the XML key-value form. The key is
  /// made or opened beside the start: this waits for it, and is "" when it could not be had.
  const std::string& IdentityPublicKey() const;
  /// Why there is no identity key; "" when there is one.
  std::string IdentityError() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace knoll::backend
