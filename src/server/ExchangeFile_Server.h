#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace knoll {

/// The client of the file-shaped exchanges with the game server: shared hills, guest records, the word
/// list and cloud files. Its transports share six places, so that no more calls than that are in flight.
class ExchangeFile_Server : public Component {
 public:
  enum class State { wait = 0, done = 1, error = 2 };
  using StateCallback = std::function<void(State)>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr int kPlaces = 6;

  /// The frame budget of the exchanges: the client's own until it starts, then the shared one.
  int normalWaitFrame = 1000;
  /// Calls holding a place.
  int internet_occupy = 0;

  void Started() override;

  Routine GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData);
  Routine HttpPost(std::string uri, std::string bePostJson, StateCallback dataState, TextCallback jsonData);
};

}  // namespace knoll
