#pragma once

#include "engine/ui/UiText.h"
#include "shell/AutoFade.h"

namespace knoll {

/// Fades a UI text.
class TextAutoFade : public TargetFade<UiText> {};

}  // namespace knoll
