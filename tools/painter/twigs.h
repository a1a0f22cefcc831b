// The twig cards' close studies of winter twigs that have a look of their own: the evergreens in leaf, the
// conifers' shoots, the ginkgo's spurs, the tulip tree's duck-bill bud and the rest; and the conifers'
// flowering shoots with their cones.
#pragma once

#include "bake.h"
#include "random.h"
#include "species.h"

namespace painter {

/// Paints the species' winter twig about the card's centre when it has a study here; otherwise paints
/// nothing and says so.
bool PaintTwigStudy(const Canvas& canvas, Rng& rng, const Species& s);
/// Paints a conifer's flowering shoot with its pollen cones and young seed cones, when it has a study here;
/// otherwise paints nothing and says so.
bool PaintConeStudy(const Canvas& canvas, Rng& rng, const Species& s);

}  // namespace painter
