// The seed cards' close studies of seeds that have a form of their own: stones, nuts, winged seeds and the
// rest, each as the species bears it.
#pragma once

#include "bake.h"
#include "brush.h"
#include "random.h"
#include "species.h"

namespace painter {

/// Paints the species' seeds about the centre of a card, when its seeds have a study here; otherwise paints
/// nothing and says so.
bool PaintSeedStudy(const Canvas& canvas, Rng& rng, const Species& s, Point centre);

}  // namespace painter
