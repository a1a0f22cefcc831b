// The fourteen flowers and the eight mushrooms of the hill. A flower is two pictures with one frame and
// one pivot at its root: the plant, and its blossom, painted in pale tones so that the game's blossom
// palette can tint it (the true sunflower, kind 0, keeps its own yellow).
#include <cmath>

#include "brush.h"
#include "figure.h"
#include "groups.h"

namespace painter {

namespace {

constexpr double kFlowerPixels = 256;
const Colour kStem = Hex("5e8e48");
const Colour kPale = Hex("f6f4f0");

struct FlowerPlan {
  double height;  // of the blossom's centre above the root
  bool water;     // floats on the river on a round pad
};

const FlowerPlan kFlowers[14] = {{0.62, false}, {0.5, false},  {0.38, false}, {0.4, false}, {0.45, false},
                                 {0.42, false}, {0.44, false}, {0.46, false}, {0.2, true},  {0.4, false},
                                 {0.5, false},  {0.06, true},  {0.42, false}, {0.44, false}};

/// Each kind's own leaves along its stem: feathery cosmos, cut chrysanthemum and poppy, straps and swords
/// of orchid, tulip and iris, the camellia's dark glossy ovals.
struct LeafPlan {
  Leaf shape;
  double size, angle;
  int count;
  const char* colour;
};

const LeafPlan kLeaves[14] = {
    {Leaf::Heart, 0.2, 1.0, 4, "5e8e48"},       {Leaf::Feather, 0.17, 0.9, 3, "5e9450"},
    {Leaf::Ovate, 0.12, 1.1, 3, "5e8e48"},      {Leaf::Lanceolate, 0.26, 0.35, 3, "5e8e58"},
    {Leaf::Feather, 0.15, 1.0, 3, "6a9a6a"},    {Leaf::Ovate, 0.13, 1.0, 3, "5e8e48"},
    {Leaf::Feather, 0.16, 1.0, 3, "4e7e48"},    {Leaf::Ovate, 0.17, 0.9, 3, "4e8248"},
    {Leaf::Ovate, 0.14, 1.0, 3, "5e8e48"},      {Leaf::Lanceolate, 0.32, 0.25, 2, "3e7a48"},
    {Leaf::Lanceolate, 0.28, 0.3, 3, "4e8a58"}, {Leaf::Ovate, 0.14, 1.0, 3, "5e8e48"},
    {Leaf::Ovate, 0.14, 1.0, 3, "2e6a3a"},      {Leaf::Feather, 0.18, 1.2, 3, "5e8e48"}};

/// Petals round a centre; `cup` raises them toward the viewer's upper side only.
void Ring(cairo_t* cr, Rng& rng, Point c, int n, double length, Leaf shape, Colour colour, double turn,
          double cup) {
  for (int i = 0; i < n; ++i) {
    double a = turn + i * 2 * kPi / n;
    double squash = 1 - cup * (std::sin(a) < 0 ? 0.6 : 0);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1, 0.75 * squash);
    double l = length * rng.Uniform(0.92, 1.06);
    // A slightly larger dab of grey first: the petal's edge, so that pale petals read on pale ground.
    Dab(cr, shape, 0, -l * 0.03, l * 1.06, a - kPi / 2, Hex("9a948c"), 0.55);
    Dab(cr, shape, 0, 0, l, a - kPi / 2,
        Mix(colour, std::sin(a) > 0 ? kSun : Hex("b8b4b0"), rng.Uniform(0.05, 0.3)), 0.97);
    cairo_restore(cr);
  }
}

void Centre(cairo_t* cr, Point c, double r, Colour colour) {
  Disc(cr, c.x + r * 0.1, c.y - r * 0.1, r, Mix(colour, kShade, 0.35), 1, 0.8);
  Disc(cr, c.x, c.y, r * 0.85, colour, 1, 0.8);
  Disc(cr, c.x - r * 0.3, c.y + r * 0.25, r * 0.3, Mix(colour, kSun, 0.5), 0.8);
}

void Plant(const Canvas& canvas, Rng& rng, int kind) {
  cairo_t* cr = canvas.cr();
  const FlowerPlan& p = kFlowers[kind];
  if (p.water) {
    // A round leaf floating flat, split to its middle.
    Disc(cr, 0.02, -0.01, 0.26, Mix(Hex("4e8a58"), kShade, 0.3), 1, 0.35);
    Disc(cr, 0, 0, 0.25, Hex("5e9a5e"), 1, 0.33);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.22, -0.06);
    cairo_line_to(cr, 0.2, -0.02);
    cairo_close_path(cr);
    SetColour(cr, Hex("3e6a48"));
    cairo_fill(cr);
    if (kind == 8) {
      cairo_move_to(cr, -0.05, 0.02);
      cairo_curve_to(cr, -0.04, 0.08, -0.01, 0.14, 0, p.height);
      SetColour(cr, kStem);
      cairo_set_line_width(cr, canvas.Pixel() * 4);
      cairo_stroke(cr);
    }
    return;
  }
  double bend = rng.Uniform(-0.04, 0.04);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, bend, p.height * 0.4, bend * 2, p.height * 0.7, 0, p.height);
  SetColour(cr, kStem);
  cairo_set_line_width(cr, canvas.Pixel() * (kind == 0 ? 7 : 4));
  cairo_stroke(cr);
  const LeafPlan& l = kLeaves[kind];
  const Colour green = Hex(l.colour);
  for (int i = 0; i < l.count; ++i) {
    double y = p.height * (0.15 + i * 0.2), side = i % 2 ? 1 : -1;
    Dab(cr, l.shape, bend * y / p.height, y, l.size, side * l.angle, Mix(green, kShade, 0.2));
    Dab(cr, l.shape, bend * y / p.height, y, l.size * 0.75, side * l.angle, green);
  }
}

void Blossom(const Canvas& canvas, Rng& rng, int kind) {
  cairo_t* cr = canvas.cr();
  // Heads are drawn a little larger than life, so that a flower half a unit high reads on the hill.
  const double enlarge = 1.6;
  cairo_save(cr);
  cairo_translate(cr, 0, kFlowers[kind].height);
  cairo_scale(cr, enlarge, enlarge);
  cairo_translate(cr, 0, -kFlowers[kind].height);
  Point c{0, kFlowers[kind].height};
  Colour yolk = Hex("f0d060");
  switch (kind) {
    case 0:  // the true sunflower
      Ring(cr, rng, c, 22, 0.1, Leaf::Lanceolate, Hex("f6c62a"), 0, 0);
      Ring(cr, rng, c, 18, 0.085, Leaf::Lanceolate, Hex("f8d648"), 0.15, 0);
      Centre(cr, c, 0.07, Hex("6a4424"));
      break;
    case 1:  // cosmos
      Ring(cr, rng, c, 8, 0.1, Leaf::Petal, kPale, 0.2, 0);
      Centre(cr, c, 0.025, yolk);
      break;
    case 2:  // daisy
      Ring(cr, rng, c, 20, 0.075, Leaf::Lanceolate, kPale, 0, 0);
      Centre(cr, c, 0.03, yolk);
      break;
    case 3:  // tulip
      for (int i = -1; i <= 1; ++i)
        Dab(cr, Leaf::Petal, c.x, c.y - 0.05, 0.12, i * 0.35, Mix(kPale, Hex("c0bcb8"), i == 1 ? 0.4 : 0));
      break;
    case 4:  // poppy
      Ring(cr, rng, c, 4, 0.1, Leaf::Round, kPale, 0.4, 0.3);
      Centre(cr, c, 0.025, Hex("3a3030"));
      break;
    case 5:  // bellflower: two bells hanging from a bowed tip
      for (int i = 0; i < 2; ++i) {
        Point b{c.x + 0.06 * (i ? 1 : -1), c.y - 0.04 * i};
        Dab(cr, Leaf::Petal, b.x, b.y, 0.1, kPi, kPale);
        Dab(cr, Leaf::Petal, b.x + 0.01, b.y, 0.07, kPi, Mix(kPale, Hex("b8b4b0"), 0.4));
      }
      break;
    case 6:  // chrysanthemum
      for (int layer = 0; layer < 3; ++layer)
        Ring(cr, rng, c, 18, 0.1 - layer * 0.025, Leaf::Lanceolate, Mix(kPale, Hex("c8c4c0"), layer * 0.15),
             layer * 0.1, 0.2);
      break;
    case 7:  // peony
      for (int layer = 0; layer < 4; ++layer)
        Ring(cr, rng, c, 8, 0.11 - layer * 0.022, Leaf::Round, Mix(kPale, Hex("c8c4c0"), layer * 0.12),
             layer * 0.4, 0.4);
      break;
    case 8:  // lotus: pointed petals held up in a cup
      for (int i = -3; i <= 3; ++i)
        Dab(cr, Leaf::Ovate, c.x + i * 0.012, c.y - 0.04, 0.16 - std::abs(i) * 0.015, i * 0.32,
            Mix(kPale, std::abs(i) % 2 ? Hex("c0bcb8") : kSun, 0.25));
      break;
    case 9:  // orchid: five sepals and petals and a broad lip
      Ring(cr, rng, c, 5, 0.08, Leaf::Lanceolate, kPale, 0.3, 0);
      Dab(cr, Leaf::Heart, c.x, c.y, 0.06, kPi, Mix(kPale, Hex("b8b4b0"), 0.3));
      break;
    case 10:  // iris: three standards up, three falls down
      for (int i = -1; i <= 1; ++i) {
        Dab(cr, Leaf::Petal, c.x, c.y, 0.1, i * 0.5, kPale);
        Dab(cr, Leaf::Petal, c.x, c.y, 0.11, kPi + i * 0.9, Mix(kPale, Hex("b8b4b0"), 0.3));
      }
      Dab(cr, Leaf::Lanceolate, c.x, c.y - 0.02, 0.05, kPi, yolk);
      break;
    case 11:  // water lily: a flat star on its pad
      Ring(cr, rng, c, 12, 0.09, Leaf::Ovate, kPale, 0, 0.5);
      Ring(cr, rng, {c.x, c.y + 0.01}, 8, 0.06, Leaf::Ovate, Mix(kPale, kSun, 0.2), 0.2, 0.5);
      Centre(cr, {c.x, c.y + 0.015}, 0.02, yolk);
      break;
    case 12:  // camellia
      Ring(cr, rng, c, 6, 0.09, Leaf::Round, kPale, 0.1, 0.2);
      Ring(cr, rng, c, 5, 0.06, Leaf::Round, Mix(kPale, kSun, 0.2), 0.5, 0.2);
      for (int i = 0; i < 12; ++i)
        Disc(cr, c.x + std::cos(i * 0.52) * 0.02, c.y + std::sin(i * 0.52) * 0.015, 0.008, yolk);
      break;
    default:  // gerbera
      Ring(cr, rng, c, 18, 0.1, Leaf::Lanceolate, kPale, 0, 0.1);
      Ring(cr, rng, c, 16, 0.07, Leaf::Lanceolate, Mix(kPale, Hex("c8c4c0"), 0.2), 0.2, 0.1);
      Centre(cr, c, 0.03, Hex("4a3a2a"));
  }
  cairo_restore(cr);
}

/// The chanterelle: a funnel whose wavy rim curls down, with blunt ridges running from under it into the
/// stem, all in one egg-yolk colour.
void Chanterelle(const Canvas& canvas, Colour colour, double w, double height) {
  cairo_t* cr = canvas.cr();
  const double foot = w * 0.25;
  cairo_move_to(cr, -foot, 0);
  cairo_curve_to(cr, -foot, height * 0.5, -w, height * 0.8, -w, height);
  for (int k = 0; k < 4; ++k) {
    const double x0 = -w + k * w / 2, x1 = x0 + w / 2;
    cairo_curve_to(cr, x0 + w * 0.15, height + w * 0.12, x1 - w * 0.15, height + w * 0.02, x1, height);
  }
  cairo_curve_to(cr, w, height * 0.8, foot, height * 0.5, foot, 0);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  Ink(canvas, 1.5, 0.5);
  cairo_new_path(cr);
  // The top of the funnel, seen a little from above.
  cairo_move_to(cr, -w * 0.95, height);
  cairo_curve_to(cr, -w * 0.5, height + w * 0.2, w * 0.5, height + w * 0.2, w * 0.95, height);
  cairo_curve_to(cr, w * 0.5, height + w * 0.05, -w * 0.5, height + w * 0.05, -w * 0.95, height);
  SetColour(cr, Mix(colour, kShade, 0.2));
  cairo_fill(cr);
  for (int k = -3; k <= 3; ++k) {
    cairo_move_to(cr, k * w * 0.25, height * 0.95);
    cairo_curve_to(cr, k * w * 0.18, height * 0.7, k * foot * 0.25, height * 0.45, k * foot * 0.2,
                   height * 0.25);
  }
  cairo_set_line_width(cr, canvas.Pixel() * 1.5);
  SetColour(cr, Mix(colour, kInk, 0.35), 0.7);
  cairo_stroke(cr);
}

/// A mushroom of one of eight kinds, standing on the origin.
void Mushroom(const Canvas& canvas, Rng& rng, int kind) {
  cairo_t* cr = canvas.cr();
  struct Plan {
    double stemH, stemW, capW, capH;
    const char *cap, *stem;
    bool dots;
  };
  static const Plan plans[8] = {{0.14, 0.035, 0.16, 0.1, "d8402e", "f4eee2", true},      // fly agaric
                                {0.1, 0.06, 0.15, 0.09, "8a5a34", "e8dcc0", false},      // penny bun
                                {0.22, 0.02, 0.2, 0.06, "c8a880", "f0e8d8", true},       // parasol
                                {0.08, 0.03, 0.14, 0.06, "6a4430", "e8dcc8", false},     // shiitake
                                {0.1, 0.035, 0.12, 0.07, "f0b040", "f2c860", false},     // chanterelle
                                {0.08, 0.04, 0.07, 0.16, "a88a5a", "f0e6d0", false},     // morel
                                {0.0, 0.0, 0.12, 0.1, "f2eee0", "f2eee0", false},        // puffball
                                {0.16, 0.012, 0.035, 0.03, "f4eedc", "f4eedc", false}};  // enoki
  const Plan& p = plans[kind];
  Disc(cr, 0.02, 0, p.capW * 1.1, kShade, 0.15, 0.25);
  int stems = kind == 7 ? 5 : 1;
  for (int i = 0; i < stems; ++i) {
    double dx = stems > 1 ? (i - 2) * 0.025 : 0, lean = stems > 1 ? (i - 2) * 0.1 : 0;
    Point top{dx + std::sin(lean) * p.stemH, std::cos(lean) * p.stemH};
    if (p.stemH > 0) Limb(cr, {dx, 0}, top, p.stemW, p.stemW * 0.8, Hex(p.stem));
    if (kind == 5) {
      // The morel's cone of a cap, pitted all over in a net of ridges.
      const double w = p.capW, h = p.capH;
      cairo_move_to(cr, top.x - w, top.y);
      cairo_curve_to(cr, top.x - w * 1.05, top.y + h * 0.6, top.x - w * 0.3, top.y + h, top.x,
                     top.y + h * 1.05);
      cairo_curve_to(cr, top.x + w * 0.3, top.y + h, top.x + w * 1.05, top.y + h * 0.6, top.x + w, top.y);
      cairo_close_path(cr);
      FillWithin(canvas, Hex(p.cap), 0.5, [&] {
        for (int row = 0; row < 7; ++row)
          for (int col = -3; col <= 3; ++col)
            Disc(cr, top.x + (col + (row % 2) * 0.5) * w * 0.32, top.y + h * (0.08 + row * 0.14), w * 0.11,
                 Mix(Hex(p.cap), kShade, 0.45), 1, 1.3);
      });
      continue;
    }
    if (kind == 4) {
      Chanterelle(canvas, Hex(p.cap), p.capW, p.stemH);
      continue;
    }
    double w = p.capW, h = p.capH;
    Point c = kind == 6 ? Point{0, h * 0.9} : top;
    cairo_move_to(cr, c.x - w, c.y);
    cairo_curve_to(cr, c.x - w, c.y + h * 1.3, c.x + w, c.y + h * 1.3, c.x + w, c.y);
    cairo_curve_to(cr, c.x + w * 0.5, c.y - h * 0.25, c.x - w * 0.5, c.y - h * 0.25, c.x - w, c.y);
    cairo_close_path(cr);
    Wash(cr, rng, Mix(Hex(p.cap), kSun, 0.25), Mix(Hex(p.cap), kShade, 0.25), c.y + h, c.y, 0);
    cairo_move_to(cr, c.x - w, c.y);
    cairo_curve_to(cr, c.x - w, c.y + h * 1.3, c.x + w, c.y + h * 1.3, c.x + w, c.y);
    cairo_curve_to(cr, c.x + w * 0.5, c.y - h * 0.25, c.x - w * 0.5, c.y - h * 0.25, c.x - w, c.y);
    cairo_close_path(cr);
    Ink(canvas, 1.5, 0.5);
    cairo_new_path(cr);
    Disc(cr, c.x - w * 0.35, c.y + h * 0.7, w * 0.25, kSun, 0.35, 0.5);
    if (p.dots)
      for (int k = 0; k < 7; ++k)
        Disc(cr, c.x + rng.Uniform(-0.7, 0.7) * w, c.y + rng.Uniform(0.2, 0.85) * h, w * 0.08, Hex("fbf6ea"),
             0.95);
  }
}

}  // namespace

void BakeFlowers(Bake& bake) {
  for (int kind = 0; kind < 14; ++kind) {
    Frame frame{-0.36, -0.1, 0.72, 0.98, kFlowerPixels};
    Rng rng(Rng::SeedOf("flower" + std::to_string(kind)));
    {
      Canvas canvas(frame);
      Plant(canvas, rng, kind);
      bake.Write("Flower/flower" + std::to_string(kind), canvas, 0, 0);
    }
    Canvas canvas(frame);
    Blossom(canvas, rng, kind);
    bake.Write("Flower/blossom" + std::to_string(kind), canvas, 0, 0);
  }
  for (int kind = 0; kind < 8; ++kind) {
    Canvas canvas({-0.3, -0.06, 0.6, 0.4, kFlowerPixels});
    Rng rng(Rng::SeedOf("mushroom" + std::to_string(kind)));
    Mushroom(canvas, rng, kind);
    bake.Write("Mushroom/mushroom" + std::to_string(kind), canvas, 0, 0);
  }
}

}  // namespace painter
