#include "engine/render/ClipRects.h"

#include <algorithm>

namespace knoll {

void SubtractRect(const SDL_Rect& from, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
  SDL_Rect overlap;
  if (!SDL_IntersectRect(&from, &cut, &overlap)) {
    out.push_back(from);
    return;
  }
  const int right = from.x + from.w, bottom = from.y + from.h;
  const int overlapRight = overlap.x + overlap.w, overlapBottom = overlap.y + overlap.h;
  // Bands above and below the overlap run the full width; the pieces beside it only its height.
  if (overlap.y > from.y) out.push_back({from.x, from.y, from.w, overlap.y - from.y});
  if (overlapBottom < bottom) out.push_back({from.x, overlapBottom, from.w, bottom - overlapBottom});
  if (overlap.x > from.x) out.push_back({from.x, overlap.y, overlap.x - from.x, overlap.h});
  if (overlapRight < right) out.push_back({overlapRight, overlap.y, right - overlapRight, overlap.h});
}

namespace {

/// Cuts every mask in [0, count) out of each rectangle of `parts`.
void CutAll(std::vector<SDL_Rect>& parts, const std::vector<SDL_Rect>& masks, std::size_t count,
            std::vector<SDL_Rect>& scratch) {
  for (std::size_t m = 0; m < count && !parts.empty(); ++m) {
    scratch.clear();
    for (const SDL_Rect& part : parts) SubtractRect(part, masks[m], scratch);
    parts.swap(scratch);
  }
}

}  // namespace

void MaskedParts(const SDL_Rect& bounds, const std::vector<SDL_Rect>& masks, bool inside,
                 std::vector<SDL_Rect>& out, MaskScratch& scratch) {
  out.clear();
  if (!inside) {
    out.push_back(bounds);
    CutAll(out, masks, masks.size(), scratch.cut);
    return;
  }
  // Inside: each mask's share of the bounds, less what earlier masks already gave.
  std::vector<SDL_Rect>& piece = scratch.piece;
  for (std::size_t i = 0; i < masks.size(); ++i) {
    SDL_Rect share;
    if (!SDL_IntersectRect(&bounds, &masks[i], &share)) continue;
    piece.clear();
    piece.push_back(share);
    CutAll(piece, masks, i, scratch.cut);
    out.insert(out.end(), piece.begin(), piece.end());
  }
}

}  // namespace knoll
