#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

/// The board of the start screen: a tab at the left edge slides it out with the version, the link to what
/// is new and, in the China edition, the privacy policy. It lasts until the hill has loaded; returns it.
Object& BuildStartBoard(World& world);

}  // namespace knoll
