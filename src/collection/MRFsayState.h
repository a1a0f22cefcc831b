#pragma once

#include <functional>
#include <string_view>

#include "engine/World.h"

namespace knoll {

/// What the merchant offers the rest of the hill: his voice, set while he is on the hill today.
struct MRFsayState {
  std::function<void(std::string_view id)> SayWordsOnce;
};

/// The merchant says one line of the dialogue table; nothing happens when he is not on the hill.
inline void SayWordsOnce(std::string_view id) {
  if (auto& say = Statics<MRFsayState>().SayWordsOnce) say(id);
}

}  // namespace knoll
