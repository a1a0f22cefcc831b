#include "barks.h"

#include <cmath>
#include <map>
#include <string>

#include "brush.h"

namespace painter {

namespace {

// The bark's wash covers this box on the card; marks run a little past it and the clip trims them.
constexpr double kLeft = -0.9, kRight = 0.9, kBottom = -0.7, kTop = 1.3;

/// How a species' bark is marked: one of the few kinds of mark that barks are made of, and its measures.
struct BarkLook {
  void (*paint)(cairo_t*, Rng&, const Species&, const BarkLook&);
  double spacing;        // between fissures, plates or strips, in card units
  double depth;          // how dark the cracks are, 0 to 1
  double lenticels;      // pores across a smooth bark, per square unit
  double twist;          // strips that wind round the trunk, in card units across per unit up
  const char* second;    // a second tone: the pine's red flakes, the pachylarnax's pale patches; or ""
  double stretch = 3.2;  // a net's diamonds, their height against the spacing of its cracks
};

void Stroke(cairo_t* cr, Colour c, double alpha, double width) {
  SetColour(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

/// Smooth bark: faint upright streaks, a few soft patches of a second tone, and pores lying across it.
void Smooth(cairo_t* cr, Rng& rng, const Species& s, const BarkLook& look) {
  Colour dark = Mix(s.bark, kShade, look.depth + 0.2), light = Mix(s.bark, kSun, 0.35);
  if (*look.second) {
    for (int i = 0; i < 9; ++i)
      Disc(cr, rng.Uniform(kLeft, kRight), rng.Uniform(kBottom, kTop), rng.Uniform(0.08, 0.2),
           Hex(look.second), 0.35, rng.Uniform(1.2, 2.2));
  }
  if (look.spacing > 0)
    for (double x = kLeft; x < kRight; x += look.spacing * rng.Uniform(0.7, 1.3)) {
      cairo_move_to(cr, x, kBottom);
      cairo_curve_to(cr, x + 0.02, 0, x - 0.02, 0.6, x + rng.Uniform(-0.03, 0.03), kTop);
      Stroke(cr, rng.Chance(0.5) ? light : dark, 0.35, rng.Uniform(0.008, 0.02));
    }
  int pores = static_cast<int>(look.lenticels * (kRight - kLeft) * (kTop - kBottom));
  for (int i = 0; i < pores; ++i) {
    double x = rng.Uniform(kLeft, kRight), y = rng.Uniform(kBottom, kTop), w = rng.Uniform(0.02, 0.06);
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x + w, y + rng.Uniform(-0.005, 0.005));
    Stroke(cr, dark, 0.6, 0.014);
    cairo_move_to(cr, x - w * 0.8, y + 0.01);
    cairo_line_to(cr, x + w * 0.8, y + 0.01);
    Stroke(cr, light, 0.5, 0.006);
  }
}

/// A net of fissures: neighbouring cracks bow toward each other and meet, leaving long diamonds of ridge.
void Net(cairo_t* cr, Rng& rng, const Species& s, const BarkLook& look) {
  Colour crack = Mix(s.bark, kShade, look.depth),
         ridge = *look.second ? Hex(look.second) : Mix(s.bark, kSun, 0.4);
  double period = look.spacing * look.stretch;
  int column = 0;
  for (double x0 = kLeft - look.spacing; x0 < kRight + look.spacing; x0 += look.spacing, ++column) {
    // Each crack keeps its own stride and reach, so the diamonds are uneven as on a real trunk.
    double phase = (column % 2 ? kPi : 0) + rng.Uniform(-0.5, 0.5),
           sway = look.spacing * rng.Uniform(0.35, 0.6);
    double stride = period * rng.Uniform(0.85, 1.2);
    std::vector<Point> line;
    for (double y = kBottom; y <= kTop; y += 0.03)
      line.push_back({x0 + sway * std::sin(y / stride * 2 * kPi + phase) + rng.Uniform(-0.01, 0.01), y});
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, line[0].x + (pass ? -0.018 : 0), line[0].y);
      for (const auto& p : line) cairo_line_to(cr, p.x + (pass ? -0.018 : 0), p.y);
      if (pass == 0)
        Stroke(cr, crack, 0.85, look.spacing * 0.22);
      else
        Stroke(cr, ridge, 0.45, look.spacing * 0.08);
    }
  }
}

/// Furrows: long cracks up the trunk between ridges that catch the light on their left.
void Furrows(cairo_t* cr, Rng& rng, const Species& s, const BarkLook& look) {
  Colour crack = Mix(s.bark, kShade, look.depth), ridge = Mix(s.bark, kSun, 0.4);
  for (double x = kLeft; x < kRight; x += look.spacing * rng.Uniform(0.75, 1.25)) {
    std::vector<Point> line;
    double drift = 0;
    for (double y = kBottom; y <= kTop; y += 0.08) {
      drift += rng.Uniform(-0.02, 0.02);
      line.push_back({x + drift, y});
    }
    // Some furrows stop short and start again, as real ones do.
    size_t from = rng.Chance(0.3) ? static_cast<size_t>(rng.Int(2, 8)) : 0;
    cairo_move_to(cr, line[from].x, line[from].y);
    for (size_t i = from; i < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
    Stroke(cr, crack, 0.85, look.spacing * rng.Uniform(0.18, 0.3));
    cairo_move_to(cr, line[from].x - look.spacing * 0.3, line[from].y);
    for (size_t i = from; i < line.size(); ++i) cairo_line_to(cr, line[i].x - look.spacing * 0.3, line[i].y);
    Stroke(cr, ridge, 0.3, look.spacing * 0.12);
  }
  if (*look.second)
    for (int i = 0; i < 40; ++i)
      Dab(cr, Leaf::Ovate, rng.Uniform(kLeft, kRight), rng.Uniform(kBottom, kTop), 0.05,
          rng.Uniform(-0.3, 0.3), Hex(look.second), 0.5);
  Smooth(cr, rng, s, {Smooth, 0, look.depth, look.lenticels, 0, ""});
}

/// Plates: the trunk cracked into pieces with dark gaps between, each piece a little lighter at its top.
void Plates(cairo_t* cr, Rng& rng, const Species& s, const BarkLook& look) {
  double w = look.spacing, h = look.spacing * (look.spacing > 0.2 ? 1.4 : 0.85);
  cairo_rectangle(cr, kLeft, kBottom, kRight - kLeft, kTop - kBottom);
  SetColour(cr, Mix(s.bark, kShade, look.depth));
  cairo_fill(cr);
  for (double y = kBottom, rowH = h; y < kTop; y += rowH, rowH = h * rng.Uniform(0.7, 1.3))
    for (double x = kLeft - rng.Uniform(0, w), pieceW = w; x < kRight; x += pieceW) {
      // Pieces differ in width along a row and rows differ in height, so the cracks never line up.
      pieceW = w * rng.Uniform(0.65, 1.35);
      double gap = w * 0.09, j = w * 0.12;
      Point a{x + gap + rng.Uniform(-j, j), y + gap + rng.Uniform(-j, j) * 0.5},
          b{x + pieceW - gap + rng.Uniform(-j, j), y + gap + rng.Uniform(-j, j) * 0.5},
          c{x + pieceW - gap + rng.Uniform(-j, j), y + rowH - gap + rng.Uniform(-j, j) * 0.5},
          d{x + gap + rng.Uniform(-j, j), y + rowH - gap + rng.Uniform(-j, j) * 0.5};
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      cairo_line_to(cr, c.x, c.y);
      cairo_line_to(cr, d.x, d.y);
      cairo_close_path(cr);
      Colour plate = Mix(s.bark, rng.Chance(0.5) ? kSun : kShade, rng.Uniform(0, 0.2));
      if (*look.second && rng.Chance(0.45)) plate = Mix(Hex(look.second), plate, rng.Uniform(0, 0.4));
      SetColour(cr, plate);
      cairo_fill_preserve(cr);
      SetColour(cr, Mix(plate, kShade, 0.3), 0.6);
      cairo_set_line_width(cr, 0.006);
      cairo_stroke(cr);
      // The top edge of each plate catches the light from above.
      cairo_move_to(cr, d.x, d.y - 0.008);
      cairo_line_to(cr, c.x, c.y - 0.008);
      Stroke(cr, Mix(plate, kSun, 0.45), 0.6, w * 0.06);
    }
}

/// Strips: long fibres up the trunk, winding a little where the bark twists, some lifting at their edges.
void Strips(cairo_t* cr, Rng& rng, const Species& s, const BarkLook& look) {
  Colour dark = Mix(s.bark, kShade, look.depth), light = Mix(s.bark, kSun, 0.35);
  Colour second = *look.second ? Hex(look.second) : light;
  for (double x = kLeft - 0.6; x < kRight + 0.2; x += look.spacing * rng.Uniform(0.6, 1.2)) {
    double wander = rng.Uniform(-0.02, 0.02);
    auto at = [&](double y) { return Point{x + (y - kBottom) * look.twist + wander * y, y}; };
    Point a = at(kBottom), m1 = at(0.0), m2 = at(0.6), b = at(kTop);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, m1.x + 0.02, m1.y, m2.x - 0.02, m2.y, b.x, b.y);
    Stroke(cr, rng.Chance(0.5) ? second : Mix(s.bark, kSun, 0.15), 0.7, look.spacing * rng.Uniform(0.4, 0.7));
    cairo_move_to(cr, a.x + look.spacing * 0.4, a.y);
    cairo_curve_to(cr, m1.x + look.spacing * 0.4 + 0.02, m1.y, m2.x + look.spacing * 0.4 - 0.02, m2.y,
                   b.x + look.spacing * 0.4, b.y);
    Stroke(cr, dark, 0.8, look.spacing * 0.12);
    // A strip that has come loose: a pale curl with its shadow beneath.
    if (rng.Chance(0.35)) {
      double y = rng.Uniform(kBottom + 0.2, kTop - 0.3), length = rng.Uniform(0.15, 0.3);
      Point p = at(y);
      Dab(cr, Leaf::Lanceolate, p.x + 0.03, p.y - 0.02, length, -0.25, Mix(dark, kShade, 0.2), 0.6);
      Dab(cr, Leaf::Lanceolate, p.x, p.y, length, -0.2, Mix(second, kSun, 0.25), 0.9);
    }
  }
}

const std::map<std::string, BarkLook>& Looks() {
  static const std::map<std::string, BarkLook> looks = {
      {"osmanthus", {Smooth, 0, 0.3, 60, 0, ""}},
      {"acer", {Smooth, 0.09, 0.2, 8, 0, "8a9a7a"}},
      {"juglans", {Net, 0.22, 0.55, 0, 0, "d8d4c8"}},
      {"ginkgo", {Furrows, 0.17, 0.75, 0, 0, ""}},
      {"castanea", {Net, 0.1, 0.8, 0, 0, "", 6.5}},
      {"triadica", {Net, 0.09, 0.3, 0, 0, "a09484", 4}},
      {"koelreuteria", {Furrows, 0.11, 0.45, 0, 0, "8a7a68"}},
      {"cercidiphyllum", {Strips, 0.12, 0.7, 0, 0.05, "8a8680"}},
      {"liriodendron", {Net, 0.13, 0.6, 0, 0, "a8a498"}},
      {"cinnamomum", {Furrows, 0.085, 0.6, 0, 0, ""}},
      {"melia", {Furrows, 0.14, 0.55, 12, 0, ""}},
      {"platycladus", {Strips, 0.07, 0.5, 0, 0, "b8846a"}},
      {"eriobotrya", {Smooth, 0, 0.35, 30, 0, "8a7e72"}},
      {"pachylarnax", {Smooth, 0, 0.2, 10, 0, "e4e2da"}},
      {"diospyros", {Plates, 0.13, 0.85, 0, 0, ""}},
      {"cedrus", {Plates, 0.11, 0.55, 0, 0, "6e6a66"}},
      {"juniperus", {Strips, 0.09, 0.6, 0, 0.35, "a86a4e"}},
      {"pinus", {Plates, 0.17, 0.6, 0, 0, "b0603e"}},
      {"taiwania", {Strips, 0.13, 0.55, 0, 0.08, "a87a5e"}},
      {"jacaranda", {Plates, 0.07, 0.25, 0, 0, "8a7e70"}},
      {"delonix", {Smooth, 0.14, 0.25, 25, 0, "a09888"}}};
  return looks;
}

}  // namespace

bool PaintBarkStudy(const Canvas& canvas, Rng& rng, const Species& s) {
  auto found = Looks().find(s.name);
  if (found == Looks().end()) return false;
  found->second.paint(canvas.cr(), rng, s, found->second);
  return true;
}

}  // namespace painter
