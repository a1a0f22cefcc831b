#pragma once

#include "Audio.h"
#include "Recipe.h"

namespace knoll::composer {

/// Makes the sound that a recipe describes. A looping recipe gives exactly its length, with the end
/// running on into the start; any other gives its length, or as long as its last sound rings.
Audio Synthesise(const Recipe& recipe);

}  // namespace knoll::composer
