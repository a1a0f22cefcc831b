#pragma once

#include "engine/ui/UiImage.h"
#include "shell/AutoFade.h"

namespace knoll {

/// Fades a UI image.
class ImageAutoFade : public TargetFade<UiImage> {};

}  // namespace knoll
