#pragma once

#include <vector>

#include <SDL.h>

namespace knoll {

/// Cuts `cut` out of `from`, adding what is left (up to four rectangles that do not overlap) to `out`.
void SubtractRect(const SDL_Rect& from, const SDL_Rect& cut, std::vector<SDL_Rect>& out);

/// Buffers that MaskedParts reuses from call to call.
struct MaskScratch {
  std::vector<SDL_Rect> piece, cut;
};

/// The parts of `bounds` that lie inside any of the masks (inside) or outside all of them (!inside), as
/// rectangles that do not overlap, so that drawing once in each draws every pixel once.
void MaskedParts(const SDL_Rect& bounds, const std::vector<SDL_Rect>& masks, bool inside,
                 std::vector<SDL_Rect>& out, MaskScratch& scratch);

}  // namespace knoll
