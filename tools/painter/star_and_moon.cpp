// The special plants: the star tree with its three sizes of starry crown and its bells, and the moon tree
// with the leaves in front of its moon and the twelve phases of the moon.
#include <cmath>
#include <cstdio>

#include "brush.h"
#include "groups.h"
#include "tree.h"

namespace painter {

namespace {

/// A plant of the painter's own, not one of the 42 species, built on the same tree plans.
Species Special(const std::string& name, const std::string& habit, const char* bark,
                std::optional<Foliage> leaves) {
  Species s;
  s.name = name;
  s.habit = habit;
  s.height = 2.4;
  s.width = 2.2;
  s.bark = Hex(bark);
  s.foliage = {leaves, leaves, leaves, leaves};
  s.dab = Leaf::Lanceolate;
  s.clump = 0.26;
  s.fruit = Hex("ffffff");
  s.fruitKind = "drupes";
  return s;
}

void Star(cairo_t* cr, double x, double y, double r, Colour c, double alpha) {
  Disc(cr, x, y, r * 2.4, c, alpha * 0.15);
  cairo_move_to(cr, x, y + r);
  for (int i = 1; i < 10; ++i) {
    double a = kPi / 2 + i * kPi / 5, k = i % 2 ? 0.42 : 1;
    cairo_line_to(cr, x + std::cos(a) * r * k, y + std::sin(a) * r * k);
  }
  cairo_close_path(cr);
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

/// One phase of the moon, index 0 new and 6 full: the lit part is a half disc joined to an ellipse.
void Moon(const Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr();
  const double r = 0.3;
  Disc(cr, 0, 0, r * 1.5, Hex("fff6d8"), 0.08);
  Disc(cr, 0, 0, r, Hex("3a4466"), 0.55);
  // The lit part runs from the bright limb to the terminator, an ellipse whose width follows the phase:
  // lit on the right while waxing, on the left while waning.
  double phase = index / 12.0 * 2 * kPi;  // 0 new, pi full
  bool waxing = phase <= kPi;
  double limb = waxing ? 1 : -1, terminator = waxing ? std::cos(phase) : -std::cos(phase);
  if (index != 0) {
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
      double y = r - 2 * r * i / steps, w = std::sqrt(std::max(0.0, r * r - y * y));
      cairo_line_to(cr, limb * w, y);
    }
    for (int i = 0; i <= steps; ++i) {
      double y = -r + 2 * r * i / steps, w = std::sqrt(std::max(0.0, r * r - y * y));
      cairo_line_to(cr, terminator * w, y);
    }
    cairo_close_path(cr);
    SetColour(cr, Hex("fbf0c8"));
    cairo_fill(cr);
  }
  // Seas and a soft rim.
  Rng rng(90);
  cairo_save(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i)
    Disc(cr, rng.Uniform(-0.15, 0.15), rng.Uniform(-0.15, 0.15), rng.Uniform(0.03, 0.07), Hex("8a8a9a"),
         0.18);
  cairo_restore(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  Ink(canvas, 1, 0.25);
  cairo_new_path(cr);
}

}  // namespace

void BakeStarAndMoon(Bake& bake) {
  // The star tree's wood, seen by day; its crown of stars only shows at night.
  Species star = Special("starTree", "round", "8a94a8", std::nullopt);
  {
    Canvas canvas(TreeFrame(star));
    PaintTree(canvas, star, kWinter, Dress::Season);
    bake.Write("Trees/starTree", canvas, 0, 0);
  }
  // Three sizes of the tree as the revered tree ages: the bare wood and the crown of stars, drawn about one
  // point 2.6 above the root so that the crown's middle is where a finger taps it.
  const double kPivot = 2.6;
  const double crowns[] = {0.65, 0.85, 1.05}, middles[] = {1.0, 2.0, 2.6}, heights[] = {1.4, 2.2, 2.8};
  for (int size = 0; size < 3; ++size) {
    double r = crowns[size], cy = middles[size];
    Canvas canvas({-r - 0.2, cy - r - 0.2, 2 * r + 0.4, 2 * r + 0.4, 128});
    cairo_t* cr = canvas.cr();
    Rng rng(95 + size);
    Disc(cr, 0, cy, r, Hex("8ab0ff"), 0.12, 0.85);
    for (int i = 0; i < static_cast<int>(60 * r * r); ++i) {
      double a = rng.Uniform(0, 2 * kPi), d = r * std::sqrt(rng.Unit());
      Colour c = Mix(Hex("fff2c0"), Hex("c8dcff"), rng.Unit());
      Star(cr, std::cos(a) * d, cy + std::sin(a) * d * 0.85, rng.Uniform(0.025, 0.06), c,
           rng.Uniform(0.7, 1));
    }
    bake.Write("StarTree/size" + std::to_string(size + 1), canvas, 0, kPivot);
    Species wood = star;
    wood.height = heights[size];
    wood.width = 2 * r + 0.3;
    Canvas trunk(TreeFrame(wood));
    PaintTree(trunk, wood, kWinter, Dress::Season);
    bake.Write("StarTree/trunk" + std::to_string(size + 1), trunk, 0, kPivot);
  }
  {
    // The star seed's packet: night-blue paper with a window of stars.
    Canvas canvas({-0.86, -1.13, 1.72, 2.27, 128});
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -0.78, -1.05, 1.56, 2.1);
    SetColour(cr, Hex("2e3c62"));
    cairo_fill_preserve(cr);
    Ink(canvas, 1.5, 0.5);
    cairo_new_path(cr);
    Rng rng(97);
    Disc(cr, 0, 0.1, 0.55, Hex("8ab0ff"), 0.18, 0.85);
    for (int i = 0; i < 26; ++i) {
      double a = rng.Uniform(0, 2 * kPi), d = 0.55 * std::sqrt(rng.Unit());
      Star(cr, std::cos(a) * d, 0.1 + std::sin(a) * d, rng.Uniform(0.04, 0.09), Hex("fff2c0"),
           rng.Uniform(0.7, 1));
    }
    Star(cr, 0, -0.72, 0.14, Hex("ffe89a"), 1);
    bake.Write("Seeds/starTree", canvas, 0, 0);
  }
  {
    // A star bell: a brass bell with a star-shaped clapper, drawn large enough to be seen among the stars
    // once the tree hangs it at half its size or less.
    constexpr double kBell = 2.5;
    Canvas canvas({-0.15 * kBell, -0.2 * kBell, 0.3 * kBell, 0.4 * kBell, 128});
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kBell, kBell);
    cairo_move_to(cr, -0.11, -0.08);
    cairo_curve_to(cr, -0.1, 0.05, -0.07, 0.12, 0, 0.12);
    cairo_curve_to(cr, 0.07, 0.12, 0.1, 0.05, 0.11, -0.08);
    cairo_close_path(cr);
    Rng rng(99);
    Wash(cr, rng, Hex("f2d27a"), Hex("b8862e"), 0.12, -0.08, 0);
    cairo_move_to(cr, -0.11, -0.08);
    cairo_curve_to(cr, -0.1, 0.05, -0.07, 0.12, 0, 0.12);
    cairo_curve_to(cr, 0.07, 0.12, 0.1, 0.05, 0.11, -0.08);
    cairo_close_path(cr);
    Ink(canvas, 1.2, 0.6);
    cairo_new_path(cr);
    Star(cr, 0, -0.12, 0.04, Hex("fff2c0"), 1);
    cairo_arc(cr, 0, 0.15, 0.03, 0, 2 * kPi);
    SetColour(cr, Hex("8a6a3a"));
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
    bake.Write("StarTree/bell", canvas, 0, 0.15 * kBell);
  }
  // The moon tree: slender, with pale silver leaves; its front leaves are a picture of their own.
  Species moon = Special("moonTree", "ovoid", "6a6e80", Foliage{Hex("a8c0c8"), 1, {}});
  {
    Canvas canvas(TreeFrame(moon));
    PaintTree(canvas, moon, kSummer, Dress::Season);
    bake.Write("Trees/moonTree", canvas, 0, 0);
  }
  {
    Canvas canvas({-0.8, 1.0, 1.6, 1.2, 128});
    cairo_t* cr = canvas.cr();
    Rng rng(98);
    for (int i = 0; i < 40; ++i) {
      double x = rng.Gauss(0, 0.35), y = 1.3 + rng.Uniform(0, 0.6);
      Dab(cr, Leaf::Lanceolate, x, y, rng.Uniform(0.1, 0.16), rng.Uniform(-1.2, 1.2) + kPi,
          Mix(Hex("a8c0c8"), rng.Chance(0.5) ? kShade : kSun, 0.25), 0.9);
    }
    bake.Write("MoonTree/leaves", canvas, 0, 0);
  }
  for (int i = 0; i < 12; ++i) {
    Canvas canvas({-0.5, -0.5, 1, 1, 128});
    Moon(canvas, i);
    char name[32];
    std::snprintf(name, sizeof name, "Moon/phase%02d", i);
    bake.Write(name, canvas, 0, 0);
  }
}

}  // namespace painter
