// The small pictures of planting: the seed, the bud and the little tree of the seedling, the shadow under
// every tree and flower, and the marker of the revered tree.
#include <cmath>
#include <numbers>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

const Colour kSoil = Hex("8a6a4c");
const Colour kSprout = Hex("7cb45a");

void Mound(cairo_t* cr, double width) {
  Disc(cr, 0, 0.0, width, Mix(kSoil, kShade, 0.2), 1, 0.32);
  Disc(cr, -width * 0.12, 0.02, width * 0.75, kSoil, 1, 0.3);
  Disc(cr, -width * 0.3, 0.04, width * 0.3, Mix(kSoil, kSun, 0.3), 0.8, 0.3);
}

void Stem(const Canvas& canvas, double height, double bend) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, bend * 0.5, height * 0.4, bend, height * 0.7, bend * 0.6, height);
  SetColour(cr, Mix(kSprout, kShade, 0.25));
  cairo_set_line_width(cr, canvas.Pixel() * 5);
  cairo_stroke(cr);
}

void Leaflet(cairo_t* cr, double x, double y, double size, double angle) {
  Dab(cr, Leaf::Ovate, x, y, size, angle, Mix(kSprout, kShade, 0.2));
  Dab(cr, Leaf::Ovate, x, y, size * 0.8, angle, kSprout);
  Dab(cr, Leaf::Ovate, x, y, size * 0.45, angle, Mix(kSprout, kSun, 0.45), 0.8);
}

}  // namespace

void BakeGarden(Bake& bake) {
  {
    // A seed resting in a little hollow of fresh soil.
    Canvas canvas({-0.3, -0.1, 0.6, 0.32, 128});
    cairo_t* cr = canvas.cr();
    Mound(cr, 0.26);
    Disc(cr, 0.01, 0.07, 0.07, Hex("7a5232"), 1, 0.7);
    Disc(cr, -0.015, 0.085, 0.03, Hex("c89a6a"), 0.9, 0.6);
    Rng rng(3);
    SmoothClosed(cr, Blob(rng, 0.01, 0.07, 0.07, 0.05, 0.05, 8));
    Ink(canvas, 1, 0.5);
    cairo_new_path(cr);
    bake.Write("Garden/seed", canvas, 0, 0);
  }
  {
    // The bud: two seed leaves opening on a short stem.
    Canvas canvas({-0.35, -0.1, 0.7, 0.6, 128});
    cairo_t* cr = canvas.cr();
    Mound(cr, 0.26);
    Stem(canvas, 0.28, 0.02);
    Leaflet(cr, 0.03, 0.28, 0.14, -1.1);
    Leaflet(cr, 0.03, 0.28, 0.14, 1.1);
    bake.Write("Garden/bud", canvas, 0, 0);
  }
  {
    // The little tree: a thin woody stem with a few true leaves.
    Canvas canvas({-0.45, -0.1, 0.9, 1.05, 128});
    cairo_t* cr = canvas.cr();
    Mound(cr, 0.3);
    Limb(cr, {0, 0}, {0.03, 0.8}, 0.035, 0.012, Hex("7a5a42"));
    const double leaves[][3] = {{0.02, 0.35, -1.2}, {0.02, 0.45, 1.1},  {0.03, 0.58, -0.9}, {0.03, 0.66, 0.8},
                                {0.03, 0.8, 0.1},   {0.03, 0.76, -0.5}, {0.03, 0.72, 0.5}};
    for (const auto& l : leaves) Leaflet(cr, l[0], l[1], 0.17, l[2]);
    bake.Write("Garden/littletree", canvas, 0, 0);
  }
  for (int i = 0; i < 3; ++i) {
    // Summer grass that grows up round the foot of an old tree.
    Canvas canvas({-0.7, -0.1, 1.4, 0.45, 128});
    cairo_t* cr = canvas.cr();
    Rng rng(60 + i);
    for (int k = 0; k < 70 + i * 20; ++k) {
      double x = rng.Gauss(0, 0.25 + i * 0.05), lean = x * 0.6 + rng.Uniform(-0.3, 0.3);
      Colour c = Mix(Hex("6e9e58"), rng.Chance(0.5) ? kShade : kSun, rng.Uniform(0, 0.3));
      Dab(cr, Leaf::Needle, x, 0, rng.Uniform(0.12, 0.3) * (1 - std::abs(x)), lean, c, 0.9);
    }
    if (i == 2)
      for (int k = 0; k < 5; ++k)
        Disc(cr, rng.Uniform(-0.4, 0.4), rng.Uniform(0.1, 0.2), 0.025, Hex("fff8ea"));
    bake.Write("Garden/grass" + std::to_string(i + 1), canvas, 0, 0);
  }
  {
    // The shadow: a soft cool ellipse, darker at its heart, thrown a little to the right.
    Canvas canvas({-1, -0.3, 2, 0.6, 128});
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < 6; ++i) Disc(cr, 0.05, 0, 0.95 - i * 0.14, kShade, 0.05, 0.28);
    bake.Write("Garden/shadow", canvas, 0, 0);
  }
  {
    // The revered tree's marker: a red cloth tied about the trunk, its ends hanging loose.
    Canvas canvas({-0.3, -0.35, 0.6, 0.5, 128});
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -0.16, -0.03, 0.32, 0.07);
    SetColour(cr, Hex("c8342a"));
    cairo_fill_preserve(cr);
    Ink(canvas, 1, 0.5);
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 0.02 * side, 0);
      cairo_curve_to(cr, 0.08 * side, -0.1, 0.02 * side, -0.2, 0.09 * side, -0.3);
      cairo_line_to(cr, 0.13 * side, -0.27);
      cairo_curve_to(cr, 0.07 * side, -0.18, 0.12 * side, -0.08, 0.05 * side, 0.02);
      cairo_close_path(cr);
      SetColour(cr, Hex(side < 0 ? "d8463a" : "b02c24"));
      cairo_fill_preserve(cr);
      Ink(canvas, 1, 0.5);
      cairo_new_path(cr);
    }
    Disc(cr, 0, 0.005, 0.045, Hex("e8b440"));
    bake.Write("Garden/sheshen", canvas, 0, 0);
  }
  {
    // The light that rises from a seed just sown: a soft warm halo over the ground, a faint column of
    // light and a few motes drifting up in it. Its foot is a little below the seed.
    Canvas canvas({-1.1, -0.1, 2.2, 2.6, 128});
    cairo_t* cr = canvas.cr();
    const Colour warm = Hex("fff0b8"), gold = Hex("f8c860");
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 1.0, 0, 0, 1.0, 1.05);
    cairo_pattern_add_color_stop_rgba(halo, 0, warm.r, warm.g, warm.b, 0.85);
    cairo_pattern_add_color_stop_rgba(halo, 0.35, gold.r, gold.g, gold.b, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1, gold.r, gold.g, gold.b, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 0, 1.0, 1.05, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_pattern_t* column = cairo_pattern_create_linear(-0.22, 0, 0.22, 0);
    cairo_pattern_add_color_stop_rgba(column, 0, warm.r, warm.g, warm.b, 0);
    cairo_pattern_add_color_stop_rgba(column, 0.5, warm.r, warm.g, warm.b, 0.5);
    cairo_pattern_add_color_stop_rgba(column, 1, warm.r, warm.g, warm.b, 0);
    cairo_set_source(cr, column);
    cairo_move_to(cr, -0.12, 0.6);
    cairo_line_to(cr, 0.12, 0.6);
    cairo_line_to(cr, 0.22, 2.4);
    cairo_line_to(cr, -0.22, 2.4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(column);
    Rng rng(17);
    for (int k = 0; k < 14; ++k) {
      const double y = rng.Uniform(0.8, 2.3), x = rng.Gauss(0, 0.12 + (y - 0.8) * 0.12);
      const double r = rng.Uniform(0.018, 0.04) * (2.5 - y);
      Disc(cr, x, y, r * 2.2, warm, 0.25);
      Disc(cr, x, y, r, Hex("fffaf0"), 0.95);
    }
    bake.Write("Garden/seedLight", canvas, 0, 0);
  }
}

}  // namespace painter
