// The hill's land, each layer painted at its world coordinates with its pivot at the world origin, so
// that a layer placed at (0, 0) lands where the game's rules expect the ground.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "brush.h"
#include "groups.h"
#include "species.h"

namespace painter {

namespace {

constexpr double kLeft = -7.6, kRight = 8.6;  // a little past the painted span, for the close view
constexpr double kBottom = -11.6;
constexpr Point kHouse{-2.1, -2.7};
constexpr double kSailsHub =
    1.15;  // above the windmill's foot  // the foot of the house's door, where the path starts

/// A line of hills that never repeats: a few sines of unrelated lengths.
struct Ridge {
  double base, height;
  double phase[4], length[4];
  Ridge(Rng& rng, double b, double h) : base(b), height(h) {
    for (int i = 0; i < 4; ++i) {
      phase[i] = rng.Uniform(0, 2 * kPi);
      length[i] = rng.Uniform(1.4, 4.5) / (i + 1) * 1.6;
    }
  }
  double At(double x) const {
    double y = 0;
    for (int i = 0; i < 4; ++i) y += std::sin(x / length[i] * 2 + phase[i]) / (i + 1.2);
    return base + height * y * 0.5;
  }
};

Frame LandFrame(double bottom, double top, double ppu = 128) {
  return {kLeft, bottom, kRight - kLeft, top - bottom, ppu};
}

/// The hill's outline from left to right; land for planting stands below y 4.8.
std::vector<Point> HillTop() {
  return {{kLeft, 0.6}, {-5.8, 1.6}, {-4.4, 3.0}, {-3.0, 4.45}, {-1.9, 5.05}, {-1.0, 5.0},
          {0.2, 4.3},   {1.3, 3.05}, {2.2, 1.7},  {2.9, 0.3},   {3.4, -0.6},  {kRight, -0.9}};
}

void HillPath(cairo_t* cr) {
  std::vector<Point> top = HillTop();
  std::vector<Point> outline = top;
  outline.push_back({kRight, kBottom});
  outline.push_back({kLeft, kBottom});
  cairo_move_to(cr, outline[0].x, outline[0].y);
  SmoothOpen(cr, top);
  cairo_line_to(cr, kRight, kBottom);
  cairo_line_to(cr, kLeft, kBottom);
  cairo_close_path(cr);
}

struct Grass {
  Colour top, bottom, blade;
  std::vector<Colour> flowers;
};

Grass GrassOf(Season s) {
  switch (s) {
    case kSpring:
      return {Hex("bcd88a"), Hex("84b468"), Hex("6e9e58"), {Hex("fff8ea"), Hex("f6a0b0"), Hex("ffe27a")}};
    case kSummer:
      return {Hex("9ccb72"), Hex("5e9a5a"), Hex("4e8650"), {Hex("fff8ea"), Hex("f27a6a")}};
    case kAutumn:
      return {Hex("d4c77e"), Hex("a2a05e"), Hex("8c8a50"), {Hex("f2c84a")}};
    default:
      // Winter grass is dry and pale, a little green left low on the slope.
      return {Hex("c9bd98"), Hex("a09878"), Hex("888066"), {}};
  }
}

/// Light from the upper left: a warm wash on that side and a cool one on the other.
void SideLight(cairo_t* cr, double x0, double x1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, kSun.r, kSun.g, kSun.b, 0.16);
  cairo_pattern_add_color_stop_rgba(g, 0.5, kSun.r, kSun.g, kSun.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, kShade.r, kShade.g, kShade.b, 0.16);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void Blades(cairo_t* cr, Rng& rng, double x, double y, Colour c, double size) {
  for (int k = -1; k <= 1; ++k)
    Dab(cr, Leaf::Needle, x + k * 0.02, y, size * rng.Uniform(0.8, 1.2), k * 0.45, c, 0.55);
}

/// The path from the house to the top of the hill, and the fence along its steep part.
std::vector<Point> PathLine() {
  return {{kHouse.x + 0.1, kHouse.y + 0.15},
          {-1.0, -1.6},
          {-2.3, -0.3},
          {-3.1, 0.9},
          {-1.9, 2.0},
          {-2.7, 3.2},
          {-1.8, 4.4},
          {-1.5, 4.95}};
}

void PaintPath(const Canvas& canvas, Colour dirt) {
  cairo_t* cr = canvas.cr();
  std::vector<Point> path = PathLine();
  SmoothOpen(cr, path);
  cairo_set_line_width(cr, 0.32);
  SetColour(cr, Mix(dirt, kShade, 0.25), 0.9);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.24);
  SetColour(cr, dirt);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.08);
  SetColour(cr, Mix(dirt, kSun, 0.4), 0.6);
  cairo_stroke(cr);
  // Stepping stones where the path climbs.
  Rng rng(11);
  for (size_t i = 3; i + 1 < path.size(); ++i) {
    for (int k = 1; k < 4; ++k) {
      double t = k / 4.0;
      Point p{path[i].x + (path[i + 1].x - path[i].x) * t, path[i].y + (path[i + 1].y - path[i].y) * t};
      Disc(cr, p.x + rng.Uniform(-0.04, 0.04), p.y, 0.07, Mix(dirt, kShade, 0.35), 0.8, 0.45);
    }
  }
  // A fence of posts and two rails beside the upper path.
  Colour wood = Hex("8a6446");
  std::vector<Point> posts;
  for (double t = 0; t <= 1.001; t += 0.125) {
    Point a = path[4], b = path[5], c = path[6];
    Point p = t < 0.5 ? Point{a.x + (b.x - a.x) * t * 2, a.y + (b.y - a.y) * t * 2}
                      : Point{b.x + (c.x - b.x) * (t - 0.5) * 2, b.y + (c.y - b.y) * (t - 0.5) * 2};
    posts.push_back({p.x + 0.3, p.y - 0.05});
  }
  cairo_set_line_width(cr, 0.025);
  for (double h : {0.12, 0.24}) {
    cairo_move_to(cr, posts[0].x, posts[0].y + h);
    for (const auto& p : posts) cairo_line_to(cr, p.x, p.y + h);
    SetColour(cr, Mix(wood, kSun, 0.15));
    cairo_stroke(cr);
  }
  for (const auto& p : posts) {
    cairo_rectangle(cr, p.x - 0.022, p.y, 0.044, 0.3);
    SetColour(cr, wood);
    cairo_fill_preserve(cr);
    Ink(canvas, 1, 0.5);
    cairo_new_path(cr);
  }
}

void PaintHill(const Canvas& canvas, Season season) {
  cairo_t* cr = canvas.cr();
  Rng rng(Rng::SeedOf(std::string("hill") + kSeasonFolders[season]));
  Grass g = GrassOf(season);
  HillPath(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Wash(cr, rng, g.top, g.bottom, 5.2, kBottom, 900);
  SideLight(cr, -6, 6);
  // Terraces: level steps that follow the hill's round, each with a lit top and a shaded riser.
  for (double level : {-1.2, 0.2, 1.5, 2.7, 3.8}) {
    std::vector<Point> edge;
    for (double x = -7.8; x <= 2.6; x += 0.4) {
      double y = level - 0.05 * std::pow(x + 1.6, 2) * (1 - (level + 1.2) / 8) + rng.Uniform(-0.03, 0.03);
      edge.push_back({x, y});
    }
    SmoothOpen(cr, edge);
    cairo_set_line_width(cr, 0.2);
    SetColour(cr, Mix(g.bottom, kShade, 0.3), 0.45);
    cairo_stroke_preserve(cr);
    cairo_translate(cr, 0, 0.12);
    cairo_set_line_width(cr, 0.12);
    SetColour(cr, Mix(g.top, kSun, 0.45), 0.5);
    cairo_stroke(cr);
    cairo_translate(cr, 0, -0.12);
  }
  // Grass and small flowers, thinning toward the crest.
  for (int i = 0; i < 1300; ++i) {
    double x = rng.Uniform(kLeft, kRight), y = rng.Uniform(kBottom, 5.2);
    Blades(cr, rng, x, y, Mix(g.blade, rng.Chance(0.5) ? kShade : kSun, rng.Uniform(0, 0.2)), 0.16);
    if (!g.flowers.empty() && rng.Chance(0.22))
      Disc(cr, x, y + 0.12, 0.035, g.flowers[rng.Int(0, static_cast<int>(g.flowers.size()))]);
  }
  PaintPath(canvas, season == kWinter ? Hex("a49478") : Hex("d8c49a"));
  cairo_restore(cr);
  // The crest is inked, lightly.
  cairo_move_to(cr, kLeft, 0.6);
  SmoothOpen(cr, HillTop());
  Ink(canvas, 1.5, 0.35);
  cairo_new_path(cr);
}

/// The rock on the right: a plateau for trees up to y 3.45, with a face of grey strata below.
std::vector<Point> RockOutline() {
  return {{3.05, 2.1},     {3.5, 3.2},   {4.6, 3.6},   {6.5, 3.55}, {kRight, 3.7}, {kRight + 0.4, -3.7},
          {kRight, -3.75}, {3.3, -3.75}, {3.05, -3.6}, {3.0, -2.0}, {3.2, 0.2},    {2.95, 1.2}};
}

void PaintRock(const Canvas& canvas, Season season) {
  cairo_t* cr = canvas.cr();
  Rng rng(Rng::SeedOf(std::string("rock") + kSeasonFolders[season]));
  Grass g = GrassOf(season);
  SmoothClosed(cr, RockOutline());
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Wash(cr, rng, Hex("b6ad9c"), Hex("7e8482"), 3.6, -3.6, 300, true);
  SideLight(cr, 2.8, 8.6);
  // Strata and cracks of the face.
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(3.0, kRight), y = rng.Uniform(-3.5, 1.6), l = rng.Uniform(0.3, 1.2);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 0.05, y - l * 0.3, x - 0.06, y - l * 0.6, x + 0.02, y - l);
    SetColour(cr, Mix(Hex("6a6a66"), kShade, 0.3), 0.35);
    cairo_set_line_width(cr, canvas.Pixel() * rng.Uniform(1, 2.5));
    cairo_stroke(cr);
  }
  // Columns of the face: each lit on its left and shaded on its right, as the light comes from the upper
  // left.
  for (double x = 3.1; x < kRight; x += rng.Uniform(0.35, 0.7)) {
    double w = rng.Uniform(0.25, 0.5), top = rng.Uniform(0.6, 1.6), foot = -3.7;
    cairo_rectangle(cr, x, foot, w * 0.35, top - foot);
    SetColour(cr, kSun, 0.12);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.7, foot, w * 0.3, top - foot);
    SetColour(cr, kShade, 0.16);
    cairo_fill(cr);
    cairo_move_to(cr, x + w, foot);
    cairo_line_to(cr, x + w + rng.Uniform(-0.05, 0.05), top);
    SetColour(cr, kInk, 0.25);
    cairo_set_line_width(cr, canvas.Pixel() * 1.2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 14; ++i) {
    double x = rng.Uniform(3.2, kRight), y = rng.Uniform(-3.2, 1.4);
    SmoothClosed(cr, Blob(rng, x, y, rng.Uniform(0.2, 0.5), rng.Uniform(0.12, 0.3), 0.25, 8));
    SetColour(cr, Mix(Hex("c8c0b0"), kSun, 0.2), 0.25);
    cairo_fill(cr);
  }
  // Ledges across the face, lit on top, with a few tufts of grass on them.
  for (int i = 0; i < 9; ++i) {
    double y = rng.Uniform(-3, 1.2), x0 = rng.Uniform(3.0, 6), x1 = x0 + rng.Uniform(0.5, 2);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + 0.3, y + 0.04, x1 - 0.3, y - 0.04, x1, y + rng.Uniform(-0.05, 0.05));
    SetColour(cr, Mix(Hex("d8d0c0"), kSun, 0.3), 0.5);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke_preserve(cr);
    cairo_translate(cr, 0.02, -0.05);
    SetColour(cr, kShade, 0.25);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    cairo_translate(cr, -0.02, 0.05);
    for (int k = 0; k < 4; ++k) Blades(cr, rng, rng.Uniform(x0, x1), y + 0.02, g.blade, 0.12);
  }
  // The overhang of the turf throws a shadow on the face below it.
  cairo_pattern_t* overhang = cairo_pattern_create_linear(0, 1.9, 0, 1.3);
  cairo_pattern_add_color_stop_rgba(overhang, 0, kShade.r, kShade.g, kShade.b, 0.45);
  cairo_pattern_add_color_stop_rgba(overhang, 1, kShade.r, kShade.g, kShade.b, 0);
  cairo_set_source(cr, overhang);
  cairo_rectangle(cr, 2.8, 1.3, 6.5, 0.6);
  cairo_fill(cr);
  cairo_pattern_destroy(overhang);
  // The grass top of the plateau.
  std::vector<Point> cap = {{3.05, 2.1},    {3.5, 3.2}, {4.6, 3.6}, {6.5, 3.55}, {kRight, 3.7},
                            {kRight, 1.75}, {6.2, 1.9}, {4.4, 1.7}, {3.3, 1.85}};
  SmoothClosed(cr, cap);
  Wash(cr, rng, g.top, g.bottom, 3.6, 1.7, 120);
  for (int i = 0; i < 220; ++i) {
    double x = rng.Uniform(3.3, kRight), y = rng.Uniform(1.9, 3.5);
    Blades(cr, rng, x, y, g.blade, 0.14);
  }
  cairo_restore(cr);
  SmoothClosed(cr, RockOutline());
  Ink(canvas, 1.5, 0.4);
  cairo_new_path(cr);
}

/// The cliff's front lip, drawn over the roots of trees that stand at the rock's front edge.
void PaintCliff(const Canvas& canvas, Season season) {
  cairo_t* cr = canvas.cr();
  Rng rng(Rng::SeedOf(std::string("cliff") + kSeasonFolders[season]));
  Grass g = GrassOf(season);
  std::vector<Point> lip = {{3.2, 1.95},   {4.4, 1.78}, {6.2, 1.98}, {kRight, 1.84},
                            {kRight, 1.2}, {6.3, 1.35}, {4.5, 1.1},  {3.4, 1.3}};
  SmoothClosed(cr, lip);
  Wash(cr, rng, Hex("a89e8e"), Hex("7a7a76"), 2, 1.1, 40, true);
  for (int i = 0; i < 140; ++i) {
    double x = rng.Uniform(3.3, kRight), y = rng.Uniform(1.75, 2.0);
    Blades(cr, rng, x, y, g.blade, 0.16);
  }
  // Boulders at the foot of the cliff by the pool.
  for (auto [x, y, r] : {std::tuple{3.7, -3.4, 0.42}, {4.5, -3.6, 0.3}, {2.4, -3.7, 0.26}}) {
    SmoothClosed(cr, Blob(rng, x, y, r, r * 0.62, 0.18, 9));
    Wash(cr, rng, Hex("b4b0a4"), Hex("7a7e7c"), y + r, y - r, 10);
    SmoothClosed(cr, Blob(rng, x - r * 0.2, y + r * 0.2, r * 0.5, r * 0.25, 0.2, 8));
    SetColour(cr, kSun, 0.3);
    cairo_fill(cr);
  }
}

void PaintWaterfall(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(31);
  cairo_move_to(cr, 2.7, 2.6);
  cairo_curve_to(cr, 2.75, 1.0, 2.6, -1.0, 2.55, -3.25);
  cairo_line_to(cr, 3.4, -3.25);
  cairo_curve_to(cr, 3.35, -1.0, 3.3, 1.0, 3.25, 2.6);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Wash(cr, rng, Hex("d8eeee"), Hex("f6fcfa"), 2.6, -3.3, 0);
  for (int i = 0; i < 140; ++i) {
    double x = rng.Uniform(2.55, 3.4), y = rng.Uniform(-3.2, 2.6);
    Dab(cr, Leaf::Needle, x, y, rng.Uniform(0.4, 1.2), kPi, rng.Chance(0.6) ? Hex("ffffff") : Hex("9cc8d0"),
        0.45);
  }
  cairo_restore(cr);
}

/// The water's edge: the pool at the foot of the falls and the river that winds out at the lower left.
std::vector<Point> RiverOutline() {
  return {{1.9, -3.0},  {3.0, -2.85}, {4.6, -3.0},  {5.2, -3.5},  {4.2, -4.4},         {2.6, -5.0},
          {1.3, -6.2},  {-0.6, -7.2}, {-3.2, -7.9}, {-6.0, -8.8}, {kLeft - 0.5, -9.4}, {kLeft - 0.5, -7.9},
          {-5.0, -7.2}, {-2.5, -6.6}, {-0.4, -5.9}, {0.9, -4.8},  {1.1, -3.7}};
}

/// The open water as bands of rectangles that lie wholly on it, inside the ink of the banks, one row
/// each "left,bottom,right,top" in world units: the game shows the stars' reflection inside them.
std::string RiverBands() {
  constexpr double kPixels = 32, kBand = 0.2, kInsideInk = 0.04;
  const Frame frame{kLeft, -9.8, kRight - kLeft, 7.0, kPixels};
  Canvas mask(frame);
  SmoothClosed(mask.cr(), RiverOutline());
  SetColour(mask.cr(), Hex("000000"));
  cairo_fill(mask.cr());
  cairo_surface_flush(mask.surface());
  const unsigned char* pixels = cairo_image_surface_get_data(mask.surface());
  const int stride = cairo_image_surface_get_stride(mask.surface());
  const int width = frame.PixelWidth(), height = frame.PixelHeight();
  const int bandRows = static_cast<int>(std::lround(kBand * kPixels));
  const double band = bandRows / kPixels;
  const auto water = [&](int column, int row) {
    const auto* argb = reinterpret_cast<const std::uint32_t*>(pixels + row * stride);
    return (argb[column] >> 24) == 0xff;
  };
  std::string table = "left,bottom,right,top\n";
  for (int top = 0; top + bandRows <= height; top += bandRows) {
    for (int column = 0; column < width;) {
      // A column belongs to the band only when every row of the band is water there.
      const auto wet = [&](int c) {
        for (int row = top; row < top + bandRows; ++row)
          if (!water(c, row)) return false;
        return true;
      };
      if (!wet(column)) {
        ++column;
        continue;
      }
      const int from = column;
      while (column < width && wet(column)) ++column;
      const double left = frame.left + from / kPixels + kInsideInk;
      const double right = frame.left + column / kPixels - kInsideInk;
      const double upper = frame.bottom + frame.height - top / kPixels;
      if (right - left > kInsideInk)
        table += std::to_string(left) + ',' + std::to_string(upper - band) + ',' + std::to_string(right) +
                 ',' + std::to_string(upper) + '\n';
    }
  }
  return table;
}

/// The pool at the foot of the falls and the river that winds out of the picture at the lower left.
void PaintRiver(const Canvas& canvas, Season season) {
  cairo_t* cr = canvas.cr();
  Rng rng(Rng::SeedOf(std::string("river") + kSeasonFolders[season]));
  const std::vector<Point> water = RiverOutline();
  SmoothClosed(cr, water);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Colour top = season == kWinter ? Hex("a8c8d0") : Hex("9cd0d4"),
         bottom = season == kWinter ? Hex("7aa2b0") : Hex("66aac0");
  Wash(cr, rng, top, bottom, -3, -9.5, 300);
  // Ripples lie along the current, lighter where the sky catches them.
  for (int i = 0; i < 90; ++i) {
    double t = rng.Unit();
    Point c{3.2 - t * 10, -3.6 - t * 4.8 - rng.Uniform(-0.4, 0.4)};
    Dab(cr, Leaf::Needle, c.x, c.y, rng.Uniform(0.2, 0.6), kPi / 2 - 0.35, kSun, 0.35);
  }
  for (int i = 0; i < 50; ++i)
    Disc(cr, rng.Gauss(2.95, 0.35), rng.Gauss(-3.25, 0.1), rng.Uniform(0.06, 0.2), Hex("ffffff"), 0.35, 0.45);
  cairo_restore(cr);
  SmoothClosed(cr, water);
  Ink(canvas, 1.5, 0.35);
  cairo_new_path(cr);
  // Stones along the banks.
  for (auto [x, y] : {std::pair{1.0, -3.9},
                      {1.5, -3.2},
                      {-0.7, -6.0},
                      {-1.3, -6.25},
                      {-4.6, -7.3},
                      {2.2, -5.3},
                      {-2.4, -8.1},
                      {0.2, -7.05}}) {
    Disc(cr, x, y, 0.2, Hex("8e948e"), 1, 0.6);
    Disc(cr, x - 0.04, y + 0.04, 0.13, Hex("bcbeb2"), 1, 0.5);
  }
}

/// A ridge of the parallax: each lies lower and nearer than the one before it.
Ridge RidgeLine(int index) {
  static const double bases[] = {9.2, 7.4, 5.6}, heights[] = {1.8, 1.4, 1.0};
  Rng rng(100 + index);
  return Ridge(rng, bases[index], heights[index]);
}

/// The outline of a ridge from left to right, closed along the foot of the picture.
void RidgePath(cairo_t* cr, const Ridge& ridge, double x0, double x1) {
  cairo_move_to(cr, x0, 0);
  for (double x = x0; x <= x1; x += 0.1) cairo_line_to(cr, x, ridge.At(x));
  cairo_line_to(cr, x1, 0);
  cairo_close_path(cr);
}

/// Far ridges: three layers for the parallax, each lighter and bluer with distance. The nearest carries
/// woods, drawn as rows of small rounded crowns; in winter they stand bare among a few dark pines, over
/// dry grass.
void PaintRidge(const Canvas& canvas, int index, bool winter) {
  cairo_t* cr = canvas.cr();
  Rng rng(200 + index);
  static const char* tops[] = {"c8d6dc", "a8c2c4", "8fb0a4"};
  static const char* feet[] = {"e8ece0", "d0dcd0", "b8ccb0"};
  const Ridge ridge = RidgeLine(index);
  const double x0 = kLeft - 3, x1 = kRight + 3;
  RidgePath(cr, ridge, x0, x1);
  const bool dry = winter && index == 2;
  Wash(cr, rng, Hex(dry ? "9aa89c" : tops[index]), Hex(dry ? "c6c8b2" : feet[index]),
       ridge.base + ridge.height, 1, 40);
  if (index != 2) return;
  for (int i = 0; i < 260; ++i) {
    double x = rng.Uniform(x0, x1), y = ridge.At(x) - rng.Uniform(0.05, 1.6), r = rng.Uniform(0.08, 0.16);
    const Colour light = rng.Chance(0.5) ? kShade : kSun;
    if (!winter) {
      // A crown in leaf: its shaded body, then its sunny upper left.
      const Colour leaves = Mix(Hex("7a9e88"), light, 0.15);
      Disc(cr, x, y, r, Mix(leaves, kShade, 0.12), 0.55);
      Disc(cr, x - r * 0.25, y + r * 0.25, r * 0.6, Mix(leaves, kSun, 0.18), 0.45);
    } else if (rng.Chance(0.2)) {
      // A pine keeps its dark green, narrow and upright.
      Disc(cr, x, y, r * 0.7, Mix(Hex("4e6a5c"), light, 0.15), 0.65, 1.7);
    } else {
      // Bare woods at a distance are a faint purple-brown haze of twigs.
      Disc(cr, x, y, r * 1.2, Mix(Hex("8e8076"), light, 0.15), 0.28);
    }
  }
}

/// The snow that lies on a ridge on a day of snow cover: the far ones white from the crest down to a ragged
/// snow line, with the slopes that face away from the light in a cold shade; the near one white all over
/// but for its pines and a haze of bare woods.
void PaintRidgeSnow(const Canvas& canvas, int index) {
  cairo_t* cr = canvas.cr();
  Rng rng(300 + index);
  const Ridge ridge = RidgeLine(index);
  const double x0 = kLeft - 3, x1 = kRight + 3;
  if (index == 2) {
    RidgePath(cr, ridge, x0, x1);
    Wash(cr, rng, Hex("f4f6f8"), Hex("dfe6ea"), ridge.base + ridge.height, 1, 40);
    // Bare trees on the snow are fine dark strokes; the pines keep their green.
    cairo_set_line_width(cr, 0.018);
    for (int i = 0; i < 520; ++i) {
      double x = rng.Uniform(x0, x1), y = ridge.At(x) - rng.Uniform(0.05, 1.6), h = rng.Uniform(0.08, 0.2);
      if (rng.Chance(0.12)) {
        Disc(cr, x, y, h * 0.5, Hex("56705f"), 0.6, 1.7);
        continue;
      }
      cairo_move_to(cr, x, y - h * 0.5);
      cairo_line_to(cr, x + rng.Uniform(-0.02, 0.02), y + h * 0.5);
      SetColour(cr, Hex("7d706a"), 0.35);
      cairo_stroke(cr);
    }
    return;
  }
  constexpr double kStep = 0.04;
  const double line = ridge.base - ridge.height * 0.15;
  auto snowLine = [&](double x) {
    return line + 0.1 * std::sin(x * 3.1) + 0.04 * std::sin(x * 13.7 + 1) + 0.025 * std::sin(x * 31.3);
  };
  auto cap = [&](double from, double to) {
    cairo_move_to(cr, from, std::min(ridge.At(from), snowLine(from)));
    for (double x = from; x <= to; x += kStep) cairo_line_to(cr, x, ridge.At(x));
    for (double x = to; x >= from; x -= kStep) cairo_line_to(cr, x, std::min(ridge.At(x), snowLine(x)));
    cairo_close_path(cr);
  };
  cap(x0, x1);
  SetColour(cr, Hex("f2f5f7"), 0.94);
  cairo_fill(cr);
  // Where the crest falls to the right the snow faces away from the sun.
  for (double x = x0; x < x1; x += kStep) {
    if (ridge.At(x + kStep) >= ridge.At(x) || ridge.At(x) <= snowLine(x)) continue;
    cap(x, x + kStep);
    SetColour(cr, Hex("b8c6d4"), 0.45);
    cairo_fill(cr);
  }
}

void PaintWindmill(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(41);
  Disc(cr, 0.1, 0.02, 0.5, kShade, 0.15, 0.16);
  cairo_move_to(cr, -0.34, 0);
  cairo_line_to(cr, -0.2, 1.0);
  cairo_line_to(cr, 0.2, 1.0);
  cairo_line_to(cr, 0.34, 0);
  cairo_close_path(cr);
  Wash(cr, rng, Hex("efe2c8"), Hex("cdb998"), 1, 0, 20, true);
  cairo_move_to(cr, -0.34, 0);
  cairo_line_to(cr, -0.2, 1.0);
  cairo_line_to(cr, 0.2, 1.0);
  cairo_line_to(cr, 0.34, 0);
  cairo_close_path(cr);
  Ink(canvas, 1.2, 0.5);
  cairo_new_path(cr);
  // The cap, which carries the boss of the sails at (0, 1.15): the sails' picture turns about that point.
  cairo_move_to(cr, -0.26, 0.98);
  cairo_curve_to(cr, -0.26, 1.3, 0.26, 1.3, 0.26, 0.98);
  cairo_close_path(cr);
  SetColour(cr, Hex("a0523c"));
  cairo_fill_preserve(cr);
  Ink(canvas, 1.2, 0.5);
  cairo_new_path(cr);
  Disc(cr, 0, kSailsHub, 0.07, Hex("5a3e2c"));
  cairo_rectangle(cr, -0.07, 0, 0.14, 0.26);
  SetColour(cr, Hex("7a5238"));
  cairo_fill(cr);
  Disc(cr, 0, 0.62, 0.06, Hex("e8c070"));
}

/// Four sails about the hub at the origin; the game turns this picture.
void PaintSails(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 2 + 0.3);
    cairo_rectangle(cr, -0.02, 0, 0.04, 0.72);
    SetColour(cr, Hex("6a4a34"));
    cairo_fill(cr);
    cairo_rectangle(cr, 0.03, 0.16, 0.16, 0.54);
    SetColour(cr, Hex("f6eedc"), 0.95);
    cairo_fill_preserve(cr);
    Ink(canvas, 1, 0.5);
    cairo_new_path(cr);
    SetColour(cr, Hex("8a6a50"), 0.6);
    cairo_set_line_width(cr, canvas.Pixel());
    for (double y = 0.25; y < 0.7; y += 0.11) {
      cairo_move_to(cr, 0.03, y);
      cairo_line_to(cr, 0.19, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Disc(cr, 0, 0, 0.06, Hex("5a3e2c"));
}

/// Snow lying on the hill and the rock on snow-cover days: a separate layer over the winter land.
void PaintSnow(const Canvas& canvas, bool rock) {
  cairo_t* cr = canvas.cr();
  Rng rng(rock ? 52 : 51);
  if (rock) {
    SmoothClosed(cr, {{3.05, 2.1},
                      {3.5, 3.2},
                      {4.6, 3.6},
                      {6.5, 3.55},
                      {kRight, 3.7},
                      {kRight, 1.8},
                      {6.2, 1.95},
                      {4.4, 1.74},
                      {3.3, 1.9}});
  } else {
    HillPath(cr);
  }
  cairo_save(cr);
  cairo_clip(cr);
  // An even cover, brighter toward the light, then worn thin in patches where grass and soil show.
  cairo_pattern_t* g = cairo_pattern_create_linear(-6, 5, 6, -10);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.86, 0.93, 0.92);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int i = 0; i < (rock ? 40 : 260); ++i) {
    double x = rng.Uniform(kLeft, kRight), y = rng.Uniform(rock ? 1.7 : kBottom, 5.4);
    SmoothClosed(cr, Blob(rng, x, y, rng.Uniform(0.12, 0.4), rng.Uniform(0.03, 0.07), 0.4, 8));
    SetColour(cr, kPaper, rng.Uniform(0.5, 0.9));
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Drifts: blue shadows on the lower side of each lump of snow.
  for (int i = 0; i < (rock ? 60 : 420); ++i) {
    double x = rng.Uniform(kLeft, kRight), y = rng.Uniform(rock ? 1.7 : kBottom, 5.4);
    Dab(cr, Leaf::Needle, x, y, rng.Uniform(0.3, 0.8), kPi / 2 + rng.Uniform(-0.1, 0.1), Hex("a8bccc"), 0.35);
  }
  cairo_restore(cr);
}

}  // namespace

void PaintHouse(const Canvas& canvas, bool festival) {
  cairo_t* cr = canvas.cr();
  Rng rng(festival ? 8 : 7);
  auto poly = [&](std::initializer_list<Point> pts, Colour c) {
    for (const auto& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    Ink(canvas, 1.2, 0.5);
    cairo_new_path(cr);
  };
  Disc(cr, 0.15, 0.02, 1.2, kShade, 0.15, 0.14);
  poly({{-0.85, 0}, {0.85, 0}, {0.85, 0.8}, {-0.85, 0.8}}, Hex("f3e8d2"));
  poly({{0.85, 0}, {1.1, 0.12}, {1.1, 0.86}, {0.85, 0.8}}, Hex("d6c8ae"));
  poly({{-0.16, 0}, {0.2, 0}, {0.2, 0.56}, {-0.16, 0.56}}, Hex("8a5a3c"));
  for (double wx : {-0.66, 0.4}) {
    poly({{wx, 0.28}, {wx + 0.26, 0.28}, {wx + 0.26, 0.54}, {wx, 0.54}}, Hex("eec070"));
    SetColour(cr, Hex("8a5a3c"));
    cairo_set_line_width(cr, 0.02);
    cairo_move_to(cr, wx + 0.13, 0.28);
    cairo_line_to(cr, wx + 0.13, 0.54);
    cairo_stroke(cr);
  }
  // The tiled roof with up-turned eaves.
  cairo_move_to(cr, -1.2, 0.84);
  cairo_curve_to(cr, -0.85, 0.9, -0.7, 1.16, -0.6, 1.42);
  cairo_line_to(cr, 0.66, 1.42);
  cairo_curve_to(cr, 0.78, 1.16, 0.95, 0.9, 1.3, 0.86);
  cairo_curve_to(cr, 0.9, 0.7, -0.8, 0.68, -1.2, 0.84);
  cairo_close_path(cr);
  Wash(cr, rng, Hex("6a7880"), Hex("46525a"), 1.42, 0.7, 20);
  cairo_set_line_width(cr, 0.014);
  SetColour(cr, kPaper, 0.3);
  for (int i = -6; i <= 6; ++i) {
    cairo_move_to(cr, i * 0.095, 1.4);
    cairo_line_to(cr, i * 0.16, 0.77);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, -0.62, 1.44);
  cairo_line_to(cr, 0.68, 1.44);
  SetColour(cr, Hex("3a444a"));
  cairo_set_line_width(cr, 0.06);
  cairo_stroke(cr);
  // The chimney.
  poly({{0.3, 1.3}, {0.44, 1.3}, {0.44, 1.62}, {0.3, 1.62}}, Hex("b8a890"));
  if (festival) {
    // Red paper strips beside the door and lanterns under the eaves, for the new year.
    poly({{-0.3, 0.06}, {-0.22, 0.06}, {-0.22, 0.56}, {-0.3, 0.56}}, Hex("d0342a"));
    poly({{0.26, 0.06}, {0.34, 0.06}, {0.34, 0.56}, {0.26, 0.56}}, Hex("d0342a"));
    poly({{-0.24, 0.62}, {0.28, 0.62}, {0.28, 0.72}, {-0.24, 0.72}}, Hex("d0342a"));
    for (double lx : {-0.75, 0.85}) {
      SetColour(cr, Hex("5a3a2a"));
      cairo_set_line_width(cr, 0.012);
      cairo_move_to(cr, lx, 0.82);
      cairo_line_to(cr, lx, 0.7);
      cairo_stroke(cr);
      Disc(cr, lx, 0.6, 0.11, Hex("d8382c"), 1, 1.1);
      Disc(cr, lx - 0.03, 0.64, 0.04, Hex("f29a6a"), 0.8);
      cairo_rectangle(cr, lx - 0.04, 0.46, 0.08, 0.04);
      SetColour(cr, Hex("e8b440"));
      cairo_fill(cr);
      cairo_move_to(cr, lx, 0.46);
      cairo_line_to(cr, lx, 0.36);
      cairo_set_line_width(cr, 0.02);
      SetColour(cr, Hex("d8382c"));
      cairo_stroke(cr);
    }
  }
}

void BakeLand(Bake& bake) {
  for (int k = 0; k < 3; ++k) {
    const std::string name = "ridge" + std::to_string(k + 1);
    const Frame frame{kLeft - 3, 1, kRight - kLeft + 6, 10.6, 64};
    Canvas canvas(frame), snow(frame);
    PaintRidge(canvas, k, false);
    bake.Write("Land/" + name, canvas, 0, 0);
    PaintRidgeSnow(snow, k);
    bake.Write("Land/snow_" + name, snow, 0, 0);
  }
  {
    Canvas canvas({kLeft - 3, 1, kRight - kLeft + 6, 10.6, 64});
    PaintRidge(canvas, 2, true);
    bake.Write("Land/4winter/ridge3", canvas, 0, 0);
  }
  for (int k = 0; k < 4; ++k) {
    auto season = static_cast<Season>(k);
    std::string folder = kSeasonFolders[k];
    {
      Canvas canvas(LandFrame(kBottom, 5.4));
      PaintHill(canvas, season);
      bake.Write("Land/" + folder + "/hill", canvas, 0, 0);
    }
    {
      Canvas canvas({2.6, -4.2, kRight - 2.6, 8.0, 128});
      PaintRock(canvas, season);
      bake.Write("Land/" + folder + "/rock", canvas, 0, 0);
    }
    {
      Canvas canvas({2.0, -4.2, kRight - 2.0, 6.4, 128});
      PaintCliff(canvas, season);
      bake.Write("Land/" + folder + "/cliff", canvas, 0, 0);
    }
    {
      Canvas canvas({kLeft, -9.8, kRight - kLeft, 7.0, 128});
      PaintRiver(canvas, season);
      bake.Write("Land/" + folder + "/river", canvas, 0, 0);
    }
  }
  bake.WriteTable("Land/river_bands.csv", RiverBands());
  {
    Canvas canvas({2.4, -3.4, 1.2, 6.1, 128});
    PaintWaterfall(canvas);
    bake.Write("Land/waterfall", canvas, 0, 0);
  }
  for (bool rock : {false, true}) {
    Canvas canvas(rock ? Frame{2.6, 1.6, kRight - 2.6, 2.2, 128} : LandFrame(kBottom, 5.5));
    PaintSnow(canvas, rock);
    bake.Write(rock ? "Land/snow_rock" : "Land/snow_hill", canvas, 0, 0);
  }
  // The house stands where the path begins; like the other land layers its pivot is the world origin.
  for (bool festival : {false, true}) {
    Canvas canvas({-1.3, -0.2, 2.7, 1.9, 128});
    PaintHouse(canvas, festival);
    bake.Write(festival ? "Land/house_festival" : "Land/house", canvas, -kHouse.x, -kHouse.y);
  }
  {
    Canvas canvas({-0.6, -0.1, 1.2, 1.45, 128});
    PaintWindmill(canvas);
    bake.Write("Land/windmill", canvas, 0, 0);
  }
  {
    Canvas canvas({-0.8, -0.8, 1.6, 1.6, 128});
    PaintSails(canvas);
    bake.Write("Land/windmill_sails", canvas, 0, 0);
  }
}

}  // namespace painter
