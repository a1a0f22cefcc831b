// The sky behind the hill: the day's gradient, the night veils, the glow of sunrise and sunset
// and the clouds, each a layer of its own so that the game can fade, tint and move it.
#include <cmath>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

constexpr double kLeft = -7.6, kWidth = 16.2, kBottom = -11.6, kTop = 21.6;

/// A vertical gradient through the stops, given from the top down as (height, colour, alpha).
struct Stop {
  double y;
  const char* colour;
  double alpha;
};

void Gradient(const Canvas& canvas, std::initializer_list<Stop> stops) {
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kTop, 0, kBottom);
  for (const auto& s : stops) {
    Colour c = Hex(s.colour);
    cairo_pattern_add_color_stop_rgba(g, (kTop - s.y) / (kTop - kBottom), c.r, c.g, c.b, s.alpha);
  }
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

Frame SkyFrame(double ppu) {
  return {kLeft, kBottom, kWidth, kTop - kBottom, ppu};
}

/// A soft gouache cloud: overlapping round puffs, lit from the upper left, flat below.
void Cloud(const Canvas& canvas, Rng& rng, double width, Colour body, Colour light) {
  cairo_t* cr = canvas.cr();
  int puffs = static_cast<int>(width * 7);
  for (int pass = 0; pass < 3; ++pass) {
    Rng shape(rng.Next());
    for (int i = 0; i < puffs; ++i) {
      double t = shape.Uniform(-1, 1), x = t * width / 2;
      double hump = std::max(0.0, 1 - t * t);
      double y = shape.Uniform(0, 0.35) * hump * width * 0.4,
             r = shape.Uniform(0.12, 0.3) * (0.5 + hump) * width / 3;
      Colour c = pass == 0 ? Mix(body, Hex("9aa8b8"), 0.35) : pass == 1 ? body : light;
      double dx = pass == 0   ? 0.04
                  : pass == 2 ? -r * 0.25
                              : 0,
             dy = pass == 0   ? -0.05
                  : pass == 2 ? r * 0.25
                              : 0;
      double scale = pass == 2 ? 0.6 : 1;
      if (y - r < 0) {
        // Flatten the underside: clouds sit on a level base.
        cairo_save(cr);
        cairo_rectangle(cr, -width, 0, width * 2, width);
        cairo_clip(cr);
        Disc(cr, x + dx, y + dy, r * scale, c, pass == 2 ? 0.6 : 0.95);
        cairo_restore(cr);
      } else {
        Disc(cr, x + dx, y + dy, r * scale, c, pass == 2 ? 0.6 : 0.95);
      }
    }
  }
}

}  // namespace

void BakeSky(Bake& bake) {
  // The day: a deep blue overhead, paling to a warm haze at the far ridges.
  {
    Canvas canvas(SkyFrame(16));
    Gradient(
        canvas,
        {{21.6, "7fb4d6", 1}, {14, "a2cde0", 1}, {8, "d2e6e2", 1}, {4, "f6eed6", 1}, {-11.6, "f6eed6", 1}});
    bake.Write("Sky/day", canvas, 0, 0);
  }
  // Two night veils: one darkens the sky to ink blue, the other dims the land beneath it.
  {
    Canvas canvas(SkyFrame(16));
    Gradient(canvas,
             {{21.6, "0e1630", 0.96}, {10, "1c2a4e", 0.9}, {4, "2e3c62", 0.8}, {-11.6, "2e3c62", 0.7}});
    bake.Write("Sky/night1", canvas, 0, 0);
  }
  {
    Canvas canvas(SkyFrame(16));
    Gradient(canvas, {{21.6, "1a2448", 0.5}, {-11.6, "1a2448", 0.5}});
    bake.Write("Sky/night2", canvas, 0, 0);
  }
  // The glow of sunrise and sunset: a warm band along the ridges that fades upward.
  {
    Canvas canvas({kLeft, 0, kWidth, 16, 16});
    Gradient(canvas, {{16, "f6b070", 0},
                      {11, "f6a070", 0.35},
                      {7, "f48a5a", 0.6},
                      {4.5, "f9c27a", 0.75},
                      {0, "f9c27a", 0}});
    bake.Write("Sky/glow", canvas, 0, 0);
  }
  // Clouds of the day, white enough for the fire colour of the evening to tint them.
  const double widths[] = {2.6, 3.4, 1.8, 2.2};
  for (int i = 0; i < 4; ++i) {
    double w = widths[i];
    Canvas canvas({-w / 2 - 0.3, -0.15, w + 0.6, w * 0.5 + 0.3, 128});
    Rng rng(70 + i);
    Cloud(canvas, rng, w, Hex("ffffff"), Mix(Hex("ffffff"), kSun, 0.6));
    bake.Write("Sky/cloud" + std::to_string(i + 1), canvas, 0, 0);
  }
  // Long thin fire clouds that only show at sunrise and sunset.
  for (int i = 0; i < 2; ++i) {
    Canvas canvas({-3, -0.25, 6, 0.6, 128});
    cairo_t* cr = canvas.cr();
    Rng rng(80 + i);
    for (int k = 0; k < 40; ++k) {
      double x = rng.Uniform(-2.4, 2.4), spread = 1 - std::abs(x) / 2.6;
      Dab(cr, Leaf::Needle, x, rng.Uniform(-0.05, 0.05), rng.Uniform(0.8, 1.6) * spread,
          kPi / 2 + rng.Uniform(-0.03, 0.03), Mix(Hex("ffffff"), Hex("ffe0c8"), rng.Unit()), 0.5);
    }
    bake.Write("Sky/firecloud" + std::to_string(i + 1), canvas, 0, 0);
  }
  // Small flat clouds that carry the trees planted high above the hill on cloudy days.
  for (int i = 0; i < 2; ++i) {
    double w = i ? 1.5 : 1.1;
    Canvas canvas({-w / 2 - 0.3, -0.15, w + 0.6, w * 0.5 + 0.3, 128});
    Rng rng(88 + i);
    Cloud(canvas, rng, w, Hex("ffffff"), Mix(Hex("ffffff"), kSun, 0.6));
    bake.Write("Sky/treecloud" + std::to_string(i + 1), canvas, 0, 0);
  }
  // Rain clouds: the day's clouds in slate, heavier below.
  for (int i = 0; i < 2; ++i) {
    double w = i ? 3.6 : 2.8;
    Canvas canvas({-w / 2 - 0.3, -0.15, w + 0.6, w * 0.5 + 0.3, 128});
    Rng rng(85 + i);
    Cloud(canvas, rng, w, Hex("a8b0bc"), Hex("c8ced8"));
    bake.Write("Sky/raincloud" + std::to_string(i + 1), canvas, 0, 0);
  }
  {
    // A raindrop: a thin falling streak, and the ring it leaves on water.
    Canvas drop({-0.04, -0.4, 0.08, 0.8, 128});
    Dab(drop.cr(), Leaf::Needle, 0, -0.38, 0.76, 0, Hex("eef6fc"), 1);
    Dab(drop.cr(), Leaf::Needle, 0, -0.3, 0.5, 0, Hex("ffffff"), 1);
    bake.Write("Sky/raindrop", drop, 0, 0);
    Canvas ripple({-0.3, -0.12, 0.6, 0.24, 128});
    cairo_t* cr = ripple.cr();
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      cairo_scale(cr, 1, 0.3);
      cairo_arc(cr, 0, 0, 0.26 - k * 0.1, 0, 2 * kPi);
      cairo_restore(cr);
      SetColour(cr, Hex("ffffff"), 0.7 - k * 0.2);
      cairo_set_line_width(cr, ripple.Pixel() * 2.5);
      cairo_stroke(cr);
    }
    bake.Write("Sky/ripple", ripple, 0, 0);
  }
  for (int i = 0; i < 3; ++i) {
    // Snowflakes: a soft dot, a small star of six arms, a large one.
    Canvas canvas({-0.1, -0.1, 0.2, 0.2, 128});
    cairo_t* cr = canvas.cr();
    if (i == 0) {
      Disc(cr, 0, 0, 0.05, Hex("ffffff"), 0.9);
    } else {
      double r = i == 1 ? 0.06 : 0.09;
      cairo_set_line_width(cr, canvas.Pixel() * 2);
      SetColour(cr, Hex("ffffff"), 0.95);
      for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
        for (double t : {0.5, 0.75}) {
          Point p{std::cos(a) * r * t, std::sin(a) * r * t};
          for (double side : {-0.6, 0.6}) {
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + std::cos(a + side) * r * 0.25, p.y + std::sin(a + side) * r * 0.25);
          }
        }
      }
      cairo_stroke(cr);
    }
    bake.Write("Sky/snow" + std::to_string(i + 1), canvas, 0, 0);
  }
  // Petals of petal days and leaves of autumn's, all pale so that the day's colour tints them: cherry
  // petals with their notch, a round plum petal, a heart-shaped one and a small curled one; leaves of five
  // shapes with darker veins that the tint keeps.
  // Each is drawn at the size of the nearest one; the game shrinks the farther ones.
  const Leaf petalShapes[] = {Leaf::Petal, Leaf::Petal, Leaf::Round, Leaf::Heart, Leaf::Petal};
  const double petalSizes[] = {0.5, 0.45, 0.36, 0.42, 0.34};
  const double petalAngles[] = {0, 0.7, 1.4, -0.6, 2.4};
  for (int i = 0; i < 5; ++i) {
    Canvas petal({-0.4, -0.4, 0.8, 0.8, 128});
    // Each petal is turned about its middle, so that it stays whole on its canvas.
    const double size = petalSizes[i], angle = petalAngles[i];
    const double bx = std::sin(angle) * size / 2, by = -std::cos(angle) * size / 2;
    Dab(petal.cr(), petalShapes[i], bx, by, size, angle, Hex("fbf4f2"));
    Dab(petal.cr(), petalShapes[i], bx * 0.6, by * 0.6, size * 0.58, angle, Hex("ffffff"), 0.6);
    Dab(petal.cr(), Leaf::Needle, bx, by, size * 0.4, angle, Hex("e4d2cc"), 0.5);
    bake.Write("Sky/petal" + std::to_string(i + 1), petal, 0, 0);
  }
  const Leaf leafShapes[] = {Leaf::Ovate, Leaf::Palmate, Leaf::Fan, Leaf::Lanceolate, Leaf::Heart};
  for (int i = 0; i < 5; ++i) {
    Canvas leaf({-0.36, -0.36, 0.72, 0.72, 128});
    const double angle = 0.4 - i * 0.35;
    const double bx = std::sin(angle) * 0.24, by = -std::cos(angle) * 0.24;
    Dab(leaf.cr(), leafShapes[i], bx, by, 0.48, angle, Hex("f6eee2"));
    Dab(leaf.cr(), leafShapes[i], bx * 0.7, by * 0.7, 0.3, angle, Hex("ffffff"), 0.5);
    Dab(leaf.cr(), Leaf::Needle, bx * 1.1, by * 1.1, 0.45, angle, Hex("b8a890"), 0.7);
    bake.Write("Sky/leaf" + std::to_string(i + 1), leaf, 0, 0);
  }
  {
    // One step of the rain setting: a drop of ink blue with a highlight.
    Canvas canvas({-0.25, -0.25, 0.5, 0.5, 256});
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 0, 0.22);
    cairo_curve_to(cr, 0.05, 0.1, 0.16, 0.02, 0.16, -0.07);
    cairo_arc_negative(cr, 0, -0.07, 0.16, 0, kPi);
    cairo_curve_to(cr, -0.16, 0.02, -0.05, 0.1, 0, 0.22);
    cairo_close_path(cr);
    SetColour(cr, Hex("4f7fa8"));
    cairo_fill(cr);
    Disc(cr, -0.07, -0.01, 0.04, Hex("ffffff"), 0.6);
    bake.Write("Sky/dropsign", canvas, 0, 0);
  }
  // The grey of a rainy or cloudy day over the whole sky, heavier overhead; the game tints and fades it.
  {
    Canvas canvas(SkyFrame(16));
    Gradient(canvas, {{21.6, "7c8592", 0.94},
                      {14, "8d96a2", 0.86},
                      {8, "a4abb3", 0.7},
                      {4, "b4b9bd", 0.52},
                      {-11.6, "b4b9bd", 0.52}});
    bake.Write("Sky/overcast", canvas, 0, 0);
  }
  {
    // The rainbow after rain: soft bands from red outside to violet inside, fading at both feet.
    Canvas canvas({-6, -0.2, 12, 6.4, 64});
    cairo_t* cr = canvas.cr();
    const char* bands[] = {"f08a8a", "f4b878", "f6e48a", "a8d890", "8ac4e0", "9a9ee0", "b89ad8"};
    for (int k = 0; k < 7; ++k) {
      cairo_arc(cr, 0, 0, 5.8 - k * 0.16, 0, kPi);
      SetColour(cr, Hex(bands[k]), 0.45);
      cairo_set_line_width(cr, 0.17);
      cairo_stroke(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, -0.2);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, 0.2);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    bake.Write("Sky/rainbow", canvas, 0, 0);
  }
  {
    // One star of the constellation game, to tint by its state.
    Canvas canvas({-0.15, -0.15, 0.3, 0.3, 128});
    cairo_t* cr = canvas.cr();
    Disc(cr, 0, 0, 0.13, Hex("ffffff"), 0.12);
    Disc(cr, 0, 0, 0.07, Hex("ffffff"), 0.3);
    Disc(cr, 0, 0, 0.035, Hex("ffffff"), 1);
    bake.Write("Sky/star", canvas, 0, 0);
  }
}

}  // namespace painter
