// Close studies of shoots that have a look of their own. The twig cards' winter twigs: the evergreens in
// leaf, the conifers' shoots, the ginkgo's spurs, the tulip tree's duck-bill bud and the rest. The conifers'
// leaves seen close, their cones in flower and when ripe, and the flame tree's hanging pods.
#pragma once

#include "bake.h"
#include "random.h"
#include "species.h"

namespace painter {

/// Paints the species' winter twig about the card's centre when it has a study here; otherwise paints
/// nothing and says so.
bool PaintTwigStudy(const Canvas& canvas, Rng& rng, const Species& s);
/// Paints a conifer's leaves seen close, when it has a study here; otherwise paints nothing and says so.
bool PaintLeafStudy(const Canvas& canvas, Rng& rng, const Species& s);
/// Paints a shoot with its cones or fruit, when the species has a study here: a conifer's pollen cones and
/// young seed cones, or with `ripe` its ripe cones, or the flame tree's ripe pods; otherwise paints nothing
/// and says so.
bool PaintShootStudy(const Canvas& canvas, Rng& rng, const Species& s, bool ripe);

}  // namespace painter
