// Flowers and fruit with forms of their own, painted about one bunch. A form is drawn in tree units, fine
// enough that a card, which shows a bunch about four times larger, still shows the parts that tell it apart.
#pragma once

#include "bake.h"
#include "brush.h"
#include "random.h"
#include "species.h"

namespace painter {

/// A round fruit with its shaded side and a glint; `tall` stretches it upright.
void Ball(cairo_t* cr, Point p, double r, Colour c, double tall = 1);
/// A thin curved stalk from one point down to another.
void Stalk(cairo_t* cr, const Canvas& canvas, Point from, Point to, Colour c);

/// Fruit that hangs is borne on a short shoot through the middle of its bunch, running a little uphill to
/// the right; these are its half length and its rise over that, in bunch radii, so a card can draw it.
constexpr double kShootReach = 0.8, kShootRise = 0.12;
/// A point on that shoot, from which a stalk or a string of fruit hangs; never far left of the middle,
/// where a card's main stem runs.
Point OnFruitingShoot(Rng& rng, Point centre, double radius);
/// Whether a kind of fruit hangs from that shoot.
bool HangsFromShoot(const std::string& fruitKind);

/// Paints the species' flowers about a bunch of the given radius, when its kind of flower has a form here;
/// otherwise paints nothing and says so.
bool PaintFlowerForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius);
/// The same for its fruit; `share` scales how many a bunch carries.
bool PaintFruitForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius,
                    double share);

}  // namespace painter
