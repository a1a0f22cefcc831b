#pragma once

#include "engine/render/SpriteRenderer.h"
#include "shell/AutoFade.h"

namespace knoll {

/// Fades a sprite.
class SpriteAutoFade : public TargetFade<SpriteRenderer> {};

}  // namespace knoll
