#pragma once

#include <string>

#include "engine/World.h"
#include "shell/Language.h"

namespace knoll {

/// The language of the run, as localisation publishes it.
struct LocalizasionState {
  bool china = true;  // the China edition; cleared for the rest of the run by any other language
  Language langue = Language::none;
  std::string message_local;  // the language part of server text paths
};

}  // namespace knoll
