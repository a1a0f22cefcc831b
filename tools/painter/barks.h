// The bark cards' close studies for barks that have a look of their own: the walnut's silver net, the
// pine's red-brown plates, the juniper's twisting strips and the rest.
#pragma once

#include "bake.h"
#include "random.h"
#include "species.h"

namespace painter {

/// Paints the species' bark marks over its wash, inside the card's clip, when its bark has a study here;
/// otherwise paints nothing and says so.
bool PaintBarkStudy(const Canvas& canvas, Rng& rng, const Species& s);

}  // namespace painter
