// The travelling merchant: a cheerful old peddler with a bamboo basket of goods on his back, dressed for
// each season, for rain and for the hour after it; his speech bubbles and the parcel he leaves.
#include <cmath>
#include <string>

#include "figure.h"
#include "groups.h"

namespace painter {

namespace {

const Colour kSkin = Hex("f0c8a0");
const Colour kHair = Hex("f4f0e8");

enum class Hat { Cap, Straw, Fur, Felt };

struct Outfit {
  const char* name;
  Colour coat, trim, trousers;
  Hat hat;
  bool scarf, cape, umbrella, closedUmbrella;
};

/// A little speech bubble over the merchant's head: he has something to say. On rain days a raindrop
/// takes the place of the dots.
void Hint(const Canvas& canvas, bool rain) {
  cairo_t* cr = canvas.cr();
  Oval(cr, {0, 0.2}, 0.22, 0.15);
  cairo_move_to(cr, -0.08, 0.08);
  cairo_line_to(cr, -0.14, -0.02);
  cairo_line_to(cr, 0.0, 0.07);
  FillInked(canvas, kPaper, 0.7);
  if (rain) {
    cairo_move_to(cr, 0, 0.3);
    cairo_curve_to(cr, 0.07, 0.2, 0.07, 0.12, 0, 0.12);
    cairo_curve_to(cr, -0.07, 0.12, -0.07, 0.2, 0, 0.3);
    FillInked(canvas, Hex("6a9ac0"), 0.4);
    return;
  }
  for (int i = -1; i <= 1; ++i) Disc(cr, i * 0.08, 0.2, 0.025, kInk);
}

/// The bundle the merchant leaves when he missed the player: a cloth knotted over a small box, a sprig
/// tucked under the knot.
void Parcel(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Disc(cr, 0, 0.02, 0.3, kShade, 0.15, 0.2);
  cairo_move_to(cr, -0.28, 0.02);
  cairo_curve_to(cr, -0.3, 0.22, -0.22, 0.34, 0, 0.36);
  cairo_curve_to(cr, 0.22, 0.34, 0.3, 0.22, 0.28, 0.02);
  cairo_close_path(cr);
  FillInked(canvas, Hex("7a9ab8"));
  // The cloth's pattern: a few pale dots.
  for (double x : {-0.16, 0.0, 0.16})
    for (double y : {0.1, 0.22}) Disc(cr, x + (y > 0.15 ? 0.08 : 0), y, 0.02, Hex("e8eef4"), 0.8);
  // The knot and its two ears.
  for (double x : {-0.09, 0.09}) {
    Oval(cr, {x, 0.42}, 0.08, 0.05);
    FillInked(canvas, Hex("6a8aa8"));
  }
  Disc(cr, 0, 0.37, 0.045, Hex("5a7a98"));
  Dab(cr, Leaf::Ovate, 0.05, 0.4, 0.1, 0.5, Hex("6e9e58"));
}

/// The woven basket on his back, the goods he carries peeping over its rim.
void Basket(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // A scroll, a red fruit, a paper lantern and a sprig, behind the rim.
  cairo_rectangle(cr, -0.3, 0.9, 0.07, 0.16);
  FillInked(canvas, Hex("f2e8d0"), 0.5);
  Disc(cr, -0.265, 1.06, 0.035, Hex("b8402a"));
  Oval(cr, {-0.12, 0.97}, 0.07, 0.06);
  FillInked(canvas, Hex("e07a3a"), 0.4);
  Oval(cr, {-0.2, 0.98}, 0.05, 0.065);
  FillInked(canvas, Hex("d8463a"), 0.4);
  Dab(cr, Leaf::Lanceolate, -0.06, 0.93, 0.16, -0.4, Hex("6e9e58"));
  // The basket: wider at its mouth, woven across and down.
  cairo_move_to(cr, -0.38, 0.95);
  cairo_line_to(cr, -0.02, 0.95);
  cairo_line_to(cr, -0.05, 0.5);
  cairo_curve_to(cr, -0.1, 0.47, -0.28, 0.47, -0.34, 0.5);
  cairo_close_path(cr);
  FillWithin(canvas, Hex("c8a060"), 0.5, [&] {
    for (double y = 0.53; y < 0.95; y += 0.05)
      Stroke(canvas, {-0.4, y}, {0, y - 0.005}, 0.012, Hex("a8804a"), 0.8);
    for (double x = -0.36; x < 0; x += 0.05)
      Stroke(canvas, {x, 0.95}, {x + 0.01, 0.48}, 0.006, Hex("8a6838"), 0.6);
  });
  cairo_rectangle(cr, -0.4, 0.93, 0.4, 0.045);
  FillInked(canvas, Hex("9a7440"), 0.5);
}

/// The head: round face with smiling eyes, white brows, moustache and beard, and the hat of the day.
void HeadAndHat(const Canvas& canvas, const Outfit& o) {
  cairo_t* cr = canvas.cr();
  const Point c{0, 1.05};
  for (int side : {-1, 1}) {
    Oval(cr, {c.x + side * 0.145, c.y}, 0.03, 0.04);
    FillInked(canvas, kSkin, 0.4);
  }
  Oval(cr, c, 0.15, 0.16);
  FillInked(canvas, kSkin);
  // White hair over the ears.
  for (int side : {-1, 1}) Dab(cr, Leaf::Ovate, c.x + side * 0.13, c.y + 0.02, 0.09, side * 0.3, kHair);
  // Eyes that smile: little arches, with white brows over them.
  for (int side : {-1, 1}) {
    cairo_arc(cr, c.x + side * 0.055, c.y + 0.02, 0.022, kPi * 0.15, kPi * 0.85);
    cairo_set_line_width(cr, canvas.Pixel() * 2.2);
    SetColour(cr, kInk, 0.9);
    cairo_stroke(cr);
    Stroke(canvas, {c.x + side * 0.03, c.y + 0.075}, {c.x + side * 0.09, c.y + 0.065}, 0.02, kHair);
    Disc(cr, c.x + side * 0.09, c.y - 0.025, 0.026, Hex("e89080"), 0.6);
  }
  Oval(cr, {c.x, c.y - 0.02}, 0.025, 0.02);
  FillInked(canvas, Hex("e0a888"), 0.35);
  // The beard below the moustache, and the smile between.
  Dab(cr, Leaf::Heart, c.x, c.y - 0.06, 0.15, kPi, kHair);
  for (int side : {-1, 1}) Dab(cr, Leaf::Ovate, c.x + side * 0.01, c.y - 0.045, 0.07, side * -1.8, kHair);
  cairo_arc(cr, c.x, c.y - 0.05, 0.025, kPi * 1.2, kPi * 1.8);
  SetColour(cr, Hex("a85a4a"), 0.8);
  cairo_set_line_width(cr, canvas.Pixel() * 1.5);
  cairo_stroke(cr);
  switch (o.hat) {
    case Hat::Straw:
      // The wide conical straw hat of summer and rain.
      cairo_move_to(cr, -0.32, c.y + 0.08);
      cairo_curve_to(cr, -0.15, c.y + 0.16, -0.05, c.y + 0.26, 0, c.y + 0.29);
      cairo_curve_to(cr, 0.05, c.y + 0.26, 0.15, c.y + 0.16, 0.32, c.y + 0.08);
      cairo_close_path(cr);
      FillInked(canvas, Hex("dcc07a"));
      for (double x : {-0.2, -0.1, 0.1, 0.2})
        Stroke(canvas, {x, c.y + 0.1 + std::abs(x) * 0.1}, {0, c.y + 0.28}, canvas.Pixel() * 1.2,
               Hex("a88a4a"), 0.7);
      break;
    case Hat::Fur:
      for (int side : {-1, 1}) {
        Oval(cr, {c.x + side * 0.15, c.y + 0.0}, 0.045, 0.08);
        FillInked(canvas, Hex("8a6a4c"), 0.4);
      }
      Oval(cr, {c.x, c.y + 0.14}, 0.18, 0.1);
      FillInked(canvas, Hex("8a6a4c"));
      Oval(cr, {c.x, c.y + 0.1}, 0.19, 0.045);
      FillInked(canvas, Hex("e8dcc8"), 0.3);
      break;
    case Hat::Felt:
      cairo_move_to(cr, -0.2, c.y + 0.1);
      cairo_curve_to(cr, -0.16, c.y + 0.3, 0.16, c.y + 0.3, 0.2, c.y + 0.1);
      cairo_close_path(cr);
      FillInked(canvas, Hex("6a5040"));
      Stroke(canvas, {-0.2, c.y + 0.12}, {0.2, c.y + 0.12}, 0.03, Hex("4a3428"));
      break;
    case Hat::Cap:
      // A round cloth cap with a knot on top and a sprig of blossom tucked in.
      cairo_move_to(cr, -0.16, c.y + 0.1);
      cairo_curve_to(cr, -0.15, c.y + 0.24, 0.15, c.y + 0.24, 0.16, c.y + 0.1);
      cairo_close_path(cr);
      FillInked(canvas, o.trim);
      Disc(cr, 0, c.y + 0.23, 0.022, Mix(o.trim, kInk, 0.3));
      for (int k = 0; k < 3; ++k) Disc(cr, 0.1 + k * 0.03, c.y + 0.17 + k * 0.025, 0.02, Hex("f4b8c0"));
      break;
  }
}

/// The merchant; `step` is -1, 0 or 1.
void Merchant(const Canvas& canvas, const Outfit& o, int step) {
  cairo_t* cr = canvas.cr();
  Disc(cr, 0.05, 0, 0.38, kShade, 0.15, 0.18);
  Basket(canvas);
  // Legs in wide trousers and cloth shoes, swinging with the step.
  for (int side : {-1, 1}) {
    const double swing = step * side * 0.09;
    cairo_move_to(cr, side * 0.09 - 0.06, 0.5);
    cairo_line_to(cr, side * 0.09 + 0.06, 0.5);
    cairo_line_to(cr, side * 0.09 + swing + 0.045, 0.06);
    cairo_line_to(cr, side * 0.09 + swing - 0.045, 0.06);
    cairo_close_path(cr);
    FillInked(canvas, o.trousers, 0.4);
    Oval(cr, {side * 0.09 + swing - 0.01, 0.035}, 0.075, 0.037);
    FillInked(canvas, Hex("2e2a2a"), 0.3);
    Stroke(canvas, {side * 0.09 + swing - 0.08, 0.005}, {side * 0.09 + swing + 0.06, 0.005}, 0.012,
           Hex("f0ece4"));
  }
  // The far arm holds the basket's strap.
  Stroke(canvas, {-0.16, 0.84}, {-0.2, 0.62}, 0.085, Mix(o.coat, kShade, 0.2));
  Disc(cr, -0.2, 0.6, 0.04, kSkin);
  // The jacket: flaring a little to its hem, closed across the chest with knotted buttons, a sash at the
  // waist.
  cairo_move_to(cr, -0.19, 0.87);
  cairo_curve_to(cr, -0.22, 0.7, -0.24, 0.55, -0.24, 0.42);
  cairo_line_to(cr, 0.24, 0.42);
  cairo_curve_to(cr, 0.24, 0.55, 0.22, 0.7, 0.19, 0.87);
  cairo_curve_to(cr, 0.1, 0.91, -0.1, 0.91, -0.19, 0.87);
  cairo_close_path(cr);
  FillInked(canvas, o.coat);
  cairo_move_to(cr, -0.02, 0.89);
  cairo_curve_to(cr, 0.06, 0.84, 0.12, 0.8, 0.16, 0.74);
  cairo_move_to(cr, 0.02, 0.57);
  cairo_line_to(cr, 0.03, 0.42);
  SetColour(cr, Mix(o.coat, kInk, 0.45), 0.8);
  cairo_set_line_width(cr, canvas.Pixel() * 1.5);
  cairo_stroke(cr);
  for (const Point b : {Point{0.05, 0.86}, Point{0.1, 0.81}, Point{0.14, 0.77}}) {
    Stroke(canvas, {b.x - 0.02, b.y}, {b.x + 0.02, b.y}, 0.012, o.trim);
  }
  cairo_rectangle(cr, -0.24, 0.55, 0.48, 0.05);
  FillInked(canvas, o.trim, 0.3);
  Stroke(canvas, {-0.1, 0.56}, {-0.13, 0.47}, 0.025, o.trim);
  // The basket's strap over the shoulder.
  Stroke(canvas, {-0.2, 0.94}, {-0.05, 0.6}, 0.03, Hex("7a5a34"));
  if (o.cape) {
    // A straw rain cape over the shoulders.
    cairo_move_to(cr, -0.27, 0.5);
    cairo_line_to(cr, 0, 0.95);
    cairo_line_to(cr, 0.27, 0.5);
    cairo_close_path(cr);
    FillInked(canvas, Hex("b8a070"));
    for (double x = -0.22; x < 0.24; x += 0.04)
      Stroke(canvas, {x * 0.3, 0.9}, {x, 0.52}, canvas.Pixel() * 1.2, Hex("8a7448"), 0.8);
  }
  if (o.scarf) {
    Oval(cr, {0, 0.9}, 0.13, 0.045);
    FillInked(canvas, o.trim, 0.4);
    Stroke(canvas, {0.06, 0.88}, {0.09, 0.72}, 0.045, o.trim);
  }
  // The near arm: swinging, or holding up the umbrella or leaning on the furled one.
  const bool holds = o.umbrella || o.closedUmbrella;
  const Point hand{holds ? 0.27 : 0.25 - step * 0.05, holds && o.umbrella ? 0.68 : 0.58};
  cairo_move_to(cr, 0.17, 0.84);
  cairo_line_to(cr, hand.x, hand.y + 0.03);
  cairo_set_line_width(cr, 0.095);
  SetColour(cr, kInk, 0.5);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.085);
  SetColour(cr, o.cape ? Hex("b8a070") : o.coat);
  cairo_stroke(cr);
  Disc(cr, hand.x, hand.y, 0.045, kSkin);
  HeadAndHat(canvas, o);
  if (o.umbrella) {
    // An oiled-paper umbrella on its bamboo shaft, its ribs showing through.
    Stroke(canvas, {hand.x, hand.y - 0.06}, {0.2, 1.5}, 0.022, Hex("8a6a3a"));
    const Point top{0.2, 1.55};
    cairo_move_to(cr, -0.32, 1.3);
    cairo_curve_to(cr, -0.2, 1.52, 0.0, 1.56, top.x, top.y);
    cairo_curve_to(cr, 0.4, 1.56, 0.6, 1.52, 0.72, 1.3);
    for (int k = 0; k < 5; ++k) {
      const double x0 = 0.72 - k * 0.208, x1 = x0 - 0.208;
      cairo_curve_to(cr, x0 - 0.05, 1.34, x1 + 0.05, 1.34, x1, 1.3);
    }
    cairo_close_path(cr);
    FillInked(canvas, Hex("c8564a"));
    for (int k = 0; k <= 5; ++k)
      Stroke(canvas, top, {-0.32 + k * 0.208, 1.3}, canvas.Pixel() * 1.2, Hex("8a3a30"), 0.7);
    Disc(cr, top.x, top.y + 0.01, 0.02, Hex("8a6a3a"));
  } else if (o.closedUmbrella) {
    cairo_move_to(cr, hand.x - 0.02, hand.y + 0.1);
    cairo_line_to(cr, hand.x + 0.08, 0.12);
    cairo_line_to(cr, hand.x + 0.1, 0.02);
    cairo_line_to(cr, hand.x + 0.12, 0.12);
    cairo_line_to(cr, hand.x + 0.03, hand.y + 0.1);
    cairo_close_path(cr);
    FillInked(canvas, Hex("c8564a"), 0.5);
    Stroke(canvas, {hand.x - 0.01, hand.y + 0.1}, {hand.x - 0.03, hand.y + 0.17}, 0.02, Hex("8a6a3a"));
  }
}

}  // namespace

void BakeMerchant(Bake& bake) {
  const Outfit outfits[] = {
      {"1spring", Hex("8ab4c8"), Hex("f6eedc"), Hex("5a5a6a"), Hat::Cap, false, false, false, false},
      {"2summer", Hex("f2ead8"), Hex("6e9e58"), Hex("6a7a8a"), Hat::Straw, false, false, false, false},
      {"3autume", Hex("b8784a"), Hex("e8c04a"), Hex("5a4a3a"), Hat::Felt, true, false, false, false},
      {"4winter", Hex("c8453a"), Hex("f2e8d8"), Hex("4a4a5a"), Hat::Fur, true, false, false, false},
      {"rain", Hex("6a8aa0"), Hex("f6eedc"), Hex("4a4a5a"), Hat::Straw, false, true, true, false},
      {"afterrain", Hex("6a8aa0"), Hex("f6eedc"), Hex("4a4a5a"), Hat::Cap, false, false, false, true}};
  const char* steps[] = {"stand", "walk1", "walk2"};
  const int stepOf[] = {0, -1, 1};
  for (const auto& o : outfits)
    for (int k = 0; k < 3; ++k) {
      Canvas canvas({-0.5, -0.1, 1.3, 1.8, 128});
      Merchant(canvas, o, stepOf[k]);
      bake.Write(std::string("Cast/merchant/") + o.name + "_" + steps[k], canvas, 0, 0);
    }
  for (bool rain : {false, true}) {
    Canvas canvas({-0.3, -0.05, 0.6, 0.45, 128});
    Hint(canvas, rain);
    bake.Write(rain ? "Cast/merchant/hint_rain" : "Cast/merchant/hint", canvas, 0, 0);
  }
  Canvas canvas({-0.4, -0.1, 0.8, 0.62, 128});
  Parcel(canvas);
  bake.Write("Cast/merchant/parcel", canvas, 0, 0);
}

}  // namespace painter
