// The grown trees: one plan of trunk, limbs and crown per habit, dressed for each season.
#pragma once

#include <cstdint>

#include "bake.h"
#include "species.h"

namespace painter {

/// What a picture of a grown tree shows besides its skeleton.
enum class Dress { Season, Fruit, Template };

/// Paints the species' grown tree; the root stands at the world origin.
void PaintTree(const Canvas& canvas, const Species& s, Season season, Dress dress);

/// One bunch of the species' flowers or fruit around a point, as the crown carries them.
void PaintBunch(const Canvas& canvas, const Species& s, double x, double y, double radius, bool flowers,
                uint64_t seed);

/// The frame that holds a grown tree of the species, root at the origin.
Frame TreeFrame(const Species& s);

/// Bakes the template picture, the four season pictures and the fruit picture of one species.
void BakeTree(Bake& bake, const Species& s);

}  // namespace painter
