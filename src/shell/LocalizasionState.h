#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/World.h"
#include "shell/Language.h"

namespace knoll {

class Localizasion;

/// The language of the run, as localisation publishes it for every text and server request.
struct LocalizasionState {
  Ref<Localizasion> instance;
  bool china = true;  // the China edition; cleared for the rest of the run by any other language
  Language langue = Language::none;
  std::string message_local;  // the language part of server text paths
};

inline LocalizasionState& LocalizasionStatics() {
  return Statics<LocalizasionState>();
}

}  // namespace knoll
