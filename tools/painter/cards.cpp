// The nine cards of each species: its leaf, flower, fruit, seed, bark and winter twig, and the whole tree
// in three seasons. Each is a painted study on a paper card; the game writes the names as text.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "barks.h"
#include "brush.h"
#include "forms.h"
#include "groups.h"
#include "seeds.h"
#include "tree.h"
#include "twigs.h"

namespace painter {

namespace {

// A card is 600 by 840 pixels of the reference canvas, painted at 480 by 672.
constexpr double kW = 2.4, kH = 3.36, kPpu = 200, kReferencePpu = 250;
const Point kCentre{0, 0.3};  // the subject's place; the lower band is left for text
// Fruit or flowers lighter than this, in lightness from 0 to 1, get a wash of the leaves' colour.
constexpr double kPale = 0.85;
// The fresh green of young fruit and female flowers.
const Colour kLeafGreen = Hex("8aa64e");

void CardFace(const Canvas& canvas, Rng& rng, Colour tint) {
  cairo_t* cr = canvas.cr();
  double x = kW / 2 - 0.04, y = kH / 2 - 0.04, r = 0.12;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - r, y - r, r, 0, kPi / 2);
  cairo_arc(cr, -x + r, y - r, r, kPi / 2, kPi);
  cairo_arc(cr, -x + r, -y + r, r, kPi, 1.5 * kPi);
  cairo_arc(cr, x - r, -y + r, r, 1.5 * kPi, 2 * kPi);
  cairo_close_path(cr);
  Wash(cr, rng, Hex("fdf8ec"), Hex("f2e8d2"), y, -y, 0);
  SmoothClosed(cr, Blob(rng, kCentre.x, kCentre.y, 0.95, 0.95, 0.04, 16));
  SetColour(cr, Mix(tint, kPaper, 0.78), 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, -x + 0.08, -y + 0.08, 2 * x - 0.16, 2 * y - 0.16);
  SetColour(cr, Hex("b48a5a"), 0.8);
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
}

/// A gently curving stem from the lower left through the centre.
std::vector<Point> Stem(Rng& rng, double length) {
  std::vector<Point> pts;
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    pts.push_back({-0.55 + length * 0.55 * t + 0.08 * std::sin(t * 3 + rng.Unit()), -0.5 + length * t});
  }
  return pts;
}

void PaintStem(const Canvas& canvas, const std::vector<Point>& pts, Colour bark, double width) {
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    Limb(canvas.cr(), pts[i], pts[i + 1], width * (1 - 0.06 * i), width * (1 - 0.06 * (i + 1)), bark);
}

/// Fills the current path, a leaf of length 1 along +y, lit from its upper left; the path is kept.
void FillLit(cairo_t* cr, Colour c) {
  cairo_pattern_t* g = cairo_pattern_create_linear(-0.4, 1, 0.4, 0);
  Colour light = Mix(c, kSun, 0.35), dark = Mix(c, kShade, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

/// One leaf blade, large, with its veins and a thin ink edge; length 1 along +y before scaling.
void BigLeaf(const Canvas& canvas, Leaf kind, Point at, double size, double angle, Colour c) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  LeafPath(cr, kind);
  FillLit(cr, c);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 0.012);
  SetColour(cr, Mix(c, kSun, 0.5), 0.7);
  if (kind == Leaf::Fan) {
    for (int k = -9; k <= 9; ++k) {
      cairo_move_to(cr, 0, 0.05);
      cairo_line_to(cr, std::sin(k * 0.075) * 1.1, 0.05 + std::cos(k * 0.075) * 1.1);
    }
  } else if (kind == Leaf::Palmate) {
    for (int k = -3; k <= 3; ++k) {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, std::sin(k * 0.55), std::cos(k * 0.55));
    }
  } else {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 1);
    for (double t = 0.15; t < 0.9; t += 0.12) {
      cairo_move_to(cr, 0, t);
      cairo_line_to(cr, -0.45, t + 0.22);
      cairo_move_to(cr, 0, t);
      cairo_line_to(cr, 0.45, t + 0.22);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  Ink(canvas, 1.4, 0.55);
  cairo_new_path(cr);
}

/// A simple leaf drawn from the traits' words: where it is widest, how pointed its tip, and its margin. A
/// lopsided leaflet (`narrowSide` -1 or 1) has that half narrower than the other.
void ShapedLeaf(const Canvas& canvas, const Species& s, Point at, double size, double angle, Colour c,
                int narrowSide = 0) {
  cairo_t* cr = canvas.cr();
  auto has = [](const std::string& text, const char* word) { return text.find(word) != std::string::npos; };
  const std::string &shape = s.leafShape, &margin = s.leafMargin;
  double widest = has(shape, "obovate")                           ? 0.62
                  : has(shape, "ovate") && has(shape, "elliptic") ? 0.44
                  : has(shape, "ovate")                           ? 0.36
                                                                  : 0.5;
  // A simple oblong blade, such as the loquat's, is long and narrow with nearly parallel sides.
  bool oblong =
      has(shape, "oblong") && !has(shape, "elliptic") && !has(shape, "obovate") && !has(shape, "leaflets");
  if (oblong) widest = 0.6;
  double width = has(shape, "lanceolate") || has(shape, "narrow")                    ? 0.16
                 : oblong                                                            ? 0.2
                 : has(shape, "broadly elliptic")                                    ? 0.34
                 : has(shape, "heart") || has(shape, "round") || has(shape, "broad") ? 0.46
                                                                                     : 0.32;
  bool tail = has(shape, "tail") || has(shape, "long-pointed") || has(shape, "long tip");
  bool rhombic = has(shape, "rhombic"), triangular = has(shape, "triangular");
  bool pointed = has(shape, "obovate") || has(shape, "short point") || has(shape, "short-pointed");
  double teeth = has(margin, "entire") ? 0 : has(margin, "coarse") || has(margin, "toothed") ? 14 : 26;
  double depth = has(margin, "wavy")     ? 0.012
                 : has(margin, "entire") ? 0
                 : has(margin, "coarse") ? 0.03
                                         : 0.016;
  if (has(margin, "wavy")) teeth = 7;
  // An entire margin that is only wavy rises and falls gently.
  if (has(margin, "entire") && has(margin, "wavy")) teeth = 5, depth = 0.006;
  // Fine teeth are many and shallow; bristle tips stand out long and sharp.
  if (has(margin, "finely") && teeth > 0) teeth = 38, depth = 0.011;
  if (has(margin, "bristle-tipped")) teeth = 24, depth = 0.018;
  if (has(margin, "sparsely")) teeth = 12, depth = 0.014;
  bool jacket = has(shape, "jacket");
  auto halfWidth = [&](double t) {
    // The tulip tree's leaf: a lobe each side, a waist between them, and a tip cut off square.
    if (jacket) {
      if (t < 0.3) return 0.46 * std::sin(kPi / 2 * t / 0.3);
      if (t < 0.58) return 0.46 - 0.22 * std::sin(kPi / 2 * (t - 0.3) / 0.28);
      return 0.24 + 0.14 * std::sin(kPi * (t - 0.58) / 0.42);
    }
    // The tallow tree's leaf: nearly as broad as it is long, from a wedge base, then narrowing quickly into a
    // long tip.
    if (rhombic) {
      if (t < 0.4) return width * 1.45 * t / 0.4;
      double k = std::pow((1 - t) / 0.6, 0.8);
      if (tail && t > 0.62) k *= 0.22 + 0.78 * std::exp(-(t - 0.62) * 11);
      return width * 1.45 * k;
    }
    // The poplar's leaf: broad across a flat base, then straight sides to the tip.
    if (triangular) return 0.42 * (t < 0.16 ? std::sin(kPi / 2 * t / 0.16) : std::pow((1 - t) / 0.84, 0.85));
    double k = t < widest ? std::sin(kPi / 2 * t / widest) : std::cos(kPi / 2 * (t - widest) / (1 - widest));
    // A tail narrows quickly and runs out into a long point; a short point is a brief taper at the end.
    if (tail && t > 0.45) k *= 0.3 + 0.7 * std::exp(-(t - 0.45) * 7);
    if (oblong) k = std::pow(k, 0.45) * (t > 0.85 ? 1 - 0.7 * (t - 0.85) / 0.15 : 1);
    if (pointed && t > 0.82) k *= 1 - 0.6 * (t - 0.82) / 0.18;
    if (has(shape, "heart"))
      k = std::sin(kPi / 2 * std::min(1.0, (t + 0.2) / (widest + 0.2))) * (t < widest ? 1 : k);
    return width * std::pow(std::max(k, 0.0), 0.8);
  };
  const int steps = 120;
  std::vector<Point> outline;
  const bool heart = has(shape, "heart");
  // A heart: nearly round, its two lobes reaching back past the stalk into the notch of its base.
  constexpr double kHeartMiddle = 0.36, kHeartRadius = 0.5;
  if (heart)
    for (int i = 0; i <= 2 * steps; ++i) {
      double phi = 2 * kPi * i / (2 * steps), base = (phi - kPi) / 0.32;
      double r = kHeartRadius * (1 - 0.3 * std::exp(-base * base)) * (1 - 0.08 * std::cos(phi));
      if (teeth > 0 && std::abs(phi - kPi) > 0.3)
        r += depth * std::sin(std::fmod(phi / (2 * kPi) * teeth * 2, 1.0) * kPi);
      outline.push_back({r * std::sin(phi), kHeartMiddle + r * std::cos(phi)});
    }
  for (int side : {1, -1})
    for (int i = 0; i <= steps && !heart; ++i) {
      double t = side > 0 ? static_cast<double>(i) / steps : 1 - static_cast<double>(i) / steps;
      double w = halfWidth(t) * (side == narrowSide ? 0.62 : 1);
      if (teeth > 0 && t > 0.08 && t < 0.95) {
        double phase = std::fmod(t * teeth, 1.0);
        double bump = has(margin, "wavy") || has(margin, "crenate") ? std::sin(phase * kPi) : phase;
        // Irregular teeth differ in depth from one to the next, the lowest cut deepest, almost into lobes.
        if (has(margin, "irregular"))
          bump *= 0.4 + std::fmod(std::floor(t * teeth) * 0.618, 1.0) * (t < 0.45 ? 2.4 : 1.2);
        w += depth * bump;
      }
      outline.push_back({side * w, t});
    }
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (size_t i = 0; i < outline.size(); ++i) {
    cairo_line_to(cr, outline[i].x, outline[i].y);
    if (jacket && i == steps) cairo_line_to(cr, 0, 0.86);  // the notch in the cut-off tip
  }
  cairo_close_path(cr);
  FillLit(cr, c);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The veins: a heart's spread like a hand from its base; three main veins rise together from above the
  // stalk; else a midrib and side veins, straight and parallel in the hornbeam's leaf and the loquat's.
  bool parallel = has(shape, "parallel") || has(shape, "deep veins");
  cairo_set_line_width(cr, 0.01);
  SetColour(cr, Mix(c, kSun, 0.5), 0.7);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, 1);
  if (heart) {
    for (int k = 1; k <= 3; ++k)
      for (int side : {-1, 1}) {
        double a = side * k * 0.55, reach = kHeartRadius * (1.25 - 0.15 * k);
        cairo_move_to(cr, 0, 0.02);
        cairo_curve_to(cr, std::sin(a) * reach * 0.4, std::cos(a) * reach * 0.5, std::sin(a) * reach * 0.8,
                       std::cos(a) * reach * 0.8 + 0.06, std::sin(a) * reach, std::cos(a) * reach + 0.1);
      }
  } else if (has(shape, "three main veins")) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 0, 0.1);
      cairo_curve_to(cr, side * 0.14, 0.2, side * 0.22, 0.36, side * 0.2, 0.58);
    }
    for (double t = 0.62; t < 0.9; t += 0.12)
      for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, t);
        cairo_line_to(cr, side * 0.3, t + 0.14);
      }
  } else {
    for (double t = 0.12; t < 0.9; t += parallel ? 0.07 : 0.11)
      for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, t);
        cairo_line_to(cr, side * 0.5, t + (parallel ? 0.3 : 0.22));
      }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  Ink(canvas, 1.4, 0.55);
  cairo_new_path(cr);
}

/// A hand-shaped leaf of joined lobes, as its words count them: the parasol tree's broad three to five, the
/// maple's deeper five to nine. Length 1 along +y before scaling, the stalk at the origin.
void LobedLeaf(const Canvas& canvas, const Species& s, Point at, double size, double angle, Colour c) {
  cairo_t* cr = canvas.cr();
  bool many = s.leafShape.find("nine") != std::string::npos;
  const int lobes = many ? 7 : 5;
  const double spread = many ? 0.6 : 0.85, depth = many ? 0.55 : 0.35, width = spread * (many ? 0.3 : 0.42);
  const Point middle{0, 0.42};
  const double reach = 0.58;
  // Below 2 the lobes narrow to points, as both leaves' lobes do.
  constexpr double kLobeTip = 1.3;
  auto radius = [&](double psi) {
    double g = 0;
    for (int k = 0; k < lobes; ++k) {
      double d = (psi - (k - (lobes - 1) / 2.0) * spread) / width;
      g = std::max(g, std::exp(-std::pow(std::abs(d), kLobeTip)));
    }
    return reach * (1 - depth * (1 - g));
  };
  // A toothed margin, as the maple's is: fine teeth all round, with smaller teeth on them where doubled.
  const std::string& margin = s.leafMargin;
  const bool toothed = margin.find("serrate") != std::string::npos,
             doubled = margin.find("doubly") != std::string::npos;
  auto teeth = [&](double psi) {
    if (!toothed) return 1.0;
    double big = std::fmod(psi + 10, 0.09) / 0.09, small = std::fmod(psi + 10, 0.03) / 0.03;
    return 1 + 0.03 * big + (doubled ? 0.012 * small : 0);
  };
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_translate(cr, 0, -0.1);  // the notch of the base on the stalk's end
  const int steps = toothed ? 900 : 160;
  for (int i = 0; i <= steps; ++i) {
    // Round from beside the stalk on one side to beside it on the other, leaving the notch of the base.
    double psi = -kPi + 0.3 + (2 * kPi - 0.6) * i / steps, r = radius(psi) * teeth(psi);
    cairo_line_to(cr, middle.x + r * std::sin(psi), middle.y + r * std::cos(psi));
  }
  cairo_line_to(cr, 0, 0.12);
  cairo_close_path(cr);
  FillLit(cr, c);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 0.012);
  SetColour(cr, Mix(c, kSun, 0.5), 0.7);
  for (int k = 0; k < lobes; ++k) {
    double psi = (k - (lobes - 1) / 2.0) * spread;
    cairo_move_to(cr, 0, 0.12);
    cairo_line_to(cr, middle.x + reach * std::sin(psi), middle.y + reach * std::cos(psi));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  Ink(canvas, 1.4, 0.55);
  cairo_new_path(cr);
}

Colour CardLeafColour(const Species& s) {
  bool famous = s.name == "acer" || s.name == "ginkgo" || s.name == "triadica" || s.name == "liriodendron";
  const auto& f = famous ? s.foliage[kAutumn] : s.foliage[kSummer];
  return f ? f->colour : Hex("6e9c50");
}

/// Needles or scales along a shoot: long needles in pairs for the pine, rosettes for the cedar, flat rows
/// for the rest.
void ConiferShoot(const Canvas& canvas, const Species& s, const std::vector<Point>& stem, Rng& rng,
                  Colour c) {
  cairo_t* cr = canvas.cr();
  cairo_set_line_width(cr, 0.01);
  for (size_t i = 1; i < stem.size(); ++i) {
    Point p = stem[i];
    int n = s.habit == "pine" ? 10 : s.habit == "deodar" ? 14 : s.dab == Leaf::Scale ? 0 : 12;
    for (int k = 0; k < n; ++k) {
      double a = s.habit == "pine" || s.habit == "deodar" ? rng.Uniform(-1.6, 1.6)
                                                          : (k % 2 ? 1.4 : -1.4) + rng.Uniform(-0.1, 0.1);
      double l = s.habit == "pine" ? 0.5 : s.habit == "deodar" ? 0.18 : 0.14;
      cairo_move_to(cr, p.x, p.y - (s.habit == "pine" || s.habit == "deodar" ? 0 : k * 0.012));
      cairo_rel_line_to(cr, std::sin(a) * l, std::cos(a) * l);
      SetColour(cr, Mix(c, rng.Chance(0.5) ? kSun : kShade, rng.Uniform(0, 0.3)));
      cairo_stroke(cr);
    }
    if (s.dab == Leaf::Scale)
      for (int side : {-1, 1})
        for (int k = 0; k < 6; ++k)
          Dab(cr, Leaf::Scale, p.x + side * k * 0.04, p.y + k * 0.03, 0.09, side * 0.9,
              Mix(c, kSun, k * 0.04));
  }
}

}  // namespace

void SpeciesLeaf(const Canvas& canvas, const Species& s, Point at, double size, double angle, Colour c) {
  auto has = [&](const char* word) { return s.leafShape.find(word) != std::string::npos; };
  if (s.dab == Leaf::Palmate && has("lobed")) {
    LobedLeaf(canvas, s, at, size, angle, c);
  } else if (s.dab == Leaf::Palmate && has("compound")) {
    // Leaflets that spread like fingers from the end of the long stalk, the middle ones longest.
    int count = has("seven") ? 7 : 5;
    for (int k = 0; k < count; ++k) {
      double offset = k - (count - 1) / 2.0;
      BigLeaf(canvas, Leaf::Lanceolate, at, size * (0.55 - 0.04 * std::abs(offset)), angle + offset * 0.48,
              Mix(c, offset > 0 ? kShade : kSun, 0.04 * std::abs(offset)));
    }
  } else if (s.dab == Leaf::Fan || s.dab == Leaf::Palmate) {
    BigLeaf(canvas, s.dab, at, size, angle, c);
  } else if (has("one pair")) {
    // Two lopsided leaflets, their narrow halves facing each other.
    for (int side : {-1, 1})
      ShapedLeaf(canvas, s, at, size * 0.85, angle + side * 0.42, Mix(c, kSun, side > 0 ? 0.08 : 0), side);
  } else {
    ShapedLeaf(canvas, s, at, size, angle, c);
  }
}

namespace {

/// The number of leaflets that a compound leaf's words give, the middle of a range such as "five to nine";
/// 0 when they give none.
int LeafletCount(const std::string& words) {
  static const std::pair<const char*, int> kNumbers[] = {{"three", 3},   {"five", 5},    {"seven", 7},
                                                         {"nine", 9},    {"eleven", 11}, {"thirteen", 13},
                                                         {"fifteen", 15}};
  int low = 0, high = 0;
  size_t first = std::string::npos, lastAt = 0;
  for (const auto& [word, n] : kNumbers)
    if (size_t at = words.find(word); at != std::string::npos) {
      if (first == std::string::npos || at < first) first = at, low = n;
      if (at >= lastAt) lastAt = at, high = n;
    }
  return first == std::string::npos ? 0 : (low + high) / 2;
}

/// A compound leaf along the stem: leaflets in pairs, or for a twice-pinnate leaf, side stalks that each
/// carry rows of tiny leaflets; a winged stalk shows its wing.
void CompoundLeaf(const Canvas& canvas, const Species& s, const std::vector<Point>& stem, Rng& rng,
                  Colour c) {
  cairo_t* cr = canvas.cr();
  auto has = [&](const char* word) { return s.leafShape.find(word) != std::string::npos; };
  auto line = [&](const std::vector<Point>& pts, double width, Colour colour) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (const auto& p : pts) cairo_line_to(cr, p.x, p.y);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  if (has("winged")) line(stem, 0.05, Mix(c, kSun, 0.15));
  line(stem, 0.018, Mix(c, kShade, 0.4));
  if (has("bipinnate") || has("twice")) {
    // The leaflets as the words give them: the chinaberry's few broad ones on fewer side stalks, each
    // ending in a leaflet; the flame tree's many rounded specks; else many fine pointed ones.
    bool broad = has("ovate"), rounded = has("rounded");
    const int count = broad ? 3 : rounded ? 9 : 6;
    const Leaf leaflet = broad || rounded ? Leaf::Ovate : Leaf::Lanceolate;
    const double size = broad ? 0.15 : rounded ? 0.05 : 0.075;
    for (size_t i = 1; i < stem.size(); i += broad ? 2 : 1) {
      double along = std::atan2(stem[i].x - stem[i - 1].x, stem[i].y - stem[i - 1].y);
      double length = 0.5 - 0.035 * static_cast<double>(i);
      for (int side : {-1, 1}) {
        double a = along + side * 1.05;
        std::vector<Point> pinna;
        for (int k = 0; k <= count; ++k)
          pinna.push_back(
              {stem[i].x + std::sin(a) * length * k / count, stem[i].y + std::cos(a) * length * k / count});
        line(pinna, 0.008, Mix(c, kShade, 0.35));
        // Leaflets are set close along each side stalk.
        for (size_t k = 1; k < pinna.size(); ++k)
          for (int face : {-1, 1})
            Dab(cr, leaflet, pinna[k].x, pinna[k].y, size, a + face * 1.25,
                Mix(c, face > 0 ? kSun : kShade, rng.Uniform(0.02, 0.18)));
        if (broad) Dab(cr, leaflet, pinna.back().x, pinna.back().y, size, -a, c);
      }
    }
    return;
  }
  // Where the words count the leaflets ("five to nine"), the leaf has as many pairs as the middle count
  // gives, larger when they are few, each shaped from the words; otherwise a row of narrow ones.
  int leaflets = LeafletCount(s.leafShape);
  if (leaflets > 0) {
    int last = static_cast<int>(stem.size()) - 2, pairs = std::clamp((leaflets - 1) / 2, 1, last);
    double size = std::min(0.46, 0.32 * std::sqrt(8.0 / pairs));
    for (int k = 1; k <= pairs; ++k) {
      // Pairs stand evenly along the stalk, between its drawn points.
      double along = static_cast<double>(k * last) / pairs;
      size_t i = static_cast<size_t>(along);
      double f = along - static_cast<double>(i);
      Point at{stem[i].x + (stem[i + 1].x - stem[i].x) * f, stem[i].y + (stem[i + 1].y - stem[i].y) * f};
      for (int side : {-1, 1}) ShapedLeaf(canvas, s, at, size, side * 1.2, Mix(c, kSun, rng.Uniform(0, 0.2)));
    }
    ShapedLeaf(canvas, s, stem.back(), size * 1.05, 0.2, c);
    return;
  }
  for (size_t i = 1; i < stem.size(); ++i)
    for (int side : {-1, 1})
      BigLeaf(canvas, Leaf::Lanceolate, stem[i], 0.32, side * 1.2, Mix(c, kSun, rng.Uniform(0, 0.2)));
  BigLeaf(canvas, Leaf::Ovate, stem.back(), 0.34, 0.2, c);
}

void LeafCard(const Canvas& canvas, const Species& s, Rng& rng) {
  cairo_t* cr = canvas.cr();
  Colour c = CardLeafColour(s);
  if (s.dab == Leaf::Needle || s.dab == Leaf::Scale) {
    if (PaintLeafStudy(canvas, rng, s)) return;
    auto stem = Stem(rng, 1.5);
    PaintStem(canvas, stem, s.bark, 0.035);
    ConiferShoot(canvas, s, stem, rng, c);
    return;
  }
  if (s.dab == Leaf::Feather) {
    auto stem = Stem(rng, 1.5);
    CompoundLeaf(canvas, s, stem, rng, c);
    return;
  }
  Point base{-0.4, -0.62}, tip{base.x + 0.2, base.y + 0.25};
  // A long stalk is drawn long, as the pear's and the tallow tree's are.
  if (s.leafShape.find("long stalk") != std::string::npos) base = {tip.x - 0.34, tip.y - 0.42};
  cairo_move_to(cr, base.x, base.y);
  cairo_line_to(cr, tip.x, tip.y);
  SetColour(cr, s.leafShape.find("reddish stalk") != std::string::npos ? Hex("a04a3a") : Mix(c, kShade, 0.4));
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  SpeciesLeaf(canvas, s, tip, s.dab == Leaf::Large ? 1.5 : 1.3, -0.55, c);
}

/// A whole compound leaf drawn small, its stalk at `at`, as it grows beside flowers and fruit.
void SmallCompoundLeaf(const Canvas& canvas, const Species& s, Rng& rng, Point at, double length,
                       double angle, Colour c) {
  // The leaf card's stalk is 1.5 long; this one is that stalk, scaled down.
  constexpr double kStalk = 1.5;
  std::vector<Point> stalk;
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    stalk.push_back({0.04 * std::sin(t * 3), kStalk * t});
  }
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, length / kStalk, length / kStalk);
  CompoundLeaf(canvas, s, stalk, rng, c);
  cairo_restore(cr);
}

/// Short side spurs on a bare flowering twig, where the flowers sit before the leaves.
void BareSpurs(const Canvas& canvas, const Species& s, const std::vector<Point>& stem) {
  for (size_t i = 3; i + 1 < stem.size(); i += 2) {
    double side = (i / 2) % 2 ? 1 : -1;
    Limb(canvas.cr(), stem[i], {stem[i].x + side * 0.22, stem[i].y + 0.12}, 0.022, 0.01, s.bark);
  }
}

/// The point `length` away from p in the direction `angle`, from upright, positive to the left.
Point Toward(Point p, double angle, double length) {
  return {p.x - std::sin(angle) * length, p.y + std::cos(angle) * length};
}

/// One catkin from the point where it grows: a short stalk, then a tail of tiny flowers packed round its
/// axis, thickest past its middle. A drooping one bends down under its weight; an upright one rises from the
/// leaf axil, arches a little at its tip and bristles with stamens. `lean` is the direction it leaves the
/// twig.
void Catkin(const Canvas& canvas, Rng& rng, Point from, double lean, double length, Colour c, bool upright) {
  cairo_t* cr = canvas.cr();
  const int steps = 26;
  const double thick = length < 0.3 ? 0.028 : 0.036, step = length / steps;
  double down = lean >= 0 ? kPi : -kPi;
  std::vector<std::pair<Point, double>> axis;
  Point p = from;
  double a = lean;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    a = lean + (down - lean) * (upright ? 0.35 * t * t : t);
    axis.push_back({p, a});
    p = Toward(p, a + rng.Uniform(-0.05, 0.05), step);
  }
  // The stalk, a tenth of its length, bare.
  size_t stalk = steps / 10;
  cairo_move_to(cr, from.x, from.y);
  for (size_t i = 1; i <= stalk; ++i) cairo_line_to(cr, axis[i].first.x, axis[i].first.y);
  SetColour(cr, Mix(c, kShade, 0.45));
  cairo_set_line_width(cr, thick * 0.35);
  cairo_stroke(cr);
  for (size_t i = stalk; i < axis.size(); ++i) {
    double t = static_cast<double>(i - stalk) / (axis.size() - stalk);
    double w = thick * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, 0.25 + t * 0.85)));
    auto [q, heading] = axis[i];
    for (int k = -1; k <= 1; ++k) {
      // Across the axis; the side toward the upper left is lit.
      Point f{q.x + std::cos(heading) * w * 0.55 * k, q.y + std::sin(heading) * w * 0.55 * k};
      double light = (std::cos(heading) * k * -0.7 + std::sin(heading) * k * 0.7);
      Disc(cr, f.x, f.y, w * 0.62, Mix(c, light > 0 ? kSun : kShade, 0.08 + 0.22 * std::abs(light)), 0.95);
    }
    if (upright && i % 2 == 0)
      for (int k = 0; k < 3; ++k) {
        double out = heading + (rng.Chance(0.5) ? 1 : -1) * rng.Uniform(1.1, 2.0);
        Point tip = Toward(q, out, w * rng.Uniform(1.2, 1.9));
        cairo_move_to(cr, q.x, q.y);
        cairo_line_to(cr, tip.x, tip.y);
        SetColour(cr, Mix(c, kShade, 0.15), 0.8);
        cairo_set_line_width(cr, canvas.Pixel() * 1.1);
        cairo_stroke(cr);
        Disc(cr, tip.x, tip.y, canvas.Pixel() * 2.2, Mix(c, Hex("d8b040"), 0.5));
      }
  }
}

/// Long drooping catkins hang from the bare nodes of last year's wood, below the new leafy shoot.
bool OnOldWood(const Species& s) {
  auto has = [&](const char* word) { return s.flowerWords.find(word) != std::string::npos; };
  return s.bloomKind == "catkin" && !s.bloomsBare && !has("upright") && !has("short");
}

/// The catkins of a flower card, each from the twig it grows on: long drooping ones from the old wood, short
/// ones from the leaf axils, those of a twig still bare from its spurs; upright ones rise from the leaf
/// axils. Where the words name them, the small female flowers sit at the shoot's tip, with their feathery
/// stigmas.
void CatkinSpray(const Canvas& canvas, const Species& s, Rng& rng, const std::vector<Point>& stem) {
  auto has = [&](const char* word) { return s.flowerWords.find(word) != std::string::npos; };
  bool upright = has("upright");
  double length = has("short") ? 0.22 : upright ? 0.5 : 0.44;
  Colour c = *s.bloom;
  // A catkin hangs to the lower right of the twig, where the card is open.
  const double hang = -2.5;
  std::vector<std::pair<Point, double>> anchors;
  if (s.bloomsBare) {
    for (size_t i = 3; i + 1 < stem.size(); i += 2) {
      double side = (i / 2) % 2 ? 1 : -1;
      anchors.push_back({{stem[i].x + side * 0.22, stem[i].y + 0.12}, hang});
    }
  } else if (upright) {
    for (size_t i : {3, 5, 7}) anchors.push_back({stem[i], ((i / 2) % 2 ? 1 : -1) * 0.75});
  } else if (OnOldWood(s)) {
    for (size_t i : {2, 3, 4, 5}) anchors.push_back({stem[i], hang + (i % 2 ? 0.35 : -0.2)});
  } else {
    // Short catkins hang from the leaf axils, on the far side from their leaf.
    for (size_t i : {2, 4, 6}) anchors.push_back({stem[i], (i / 2) % 2 ? -hang : hang});
  }
  for (const auto& [at, lean] : anchors)
    for (int k = 0; k < (upright ? 2 : 1); ++k)
      Catkin(canvas, rng, at, lean + k * (lean > 0 ? 0.45 : -0.45), length * rng.Uniform(0.85, 1.1), c,
             upright);
  if (has("female")) {
    // Two small green flasks at the tip, each crowned by a pair of curled, feathery stigmas.
    Point tip = stem.back();
    for (int k = 0; k < 2; ++k) {
      Point f{tip.x - 0.03 + k * 0.06, tip.y + 0.02 + k * 0.015};
      Disc(canvas.cr(), f.x + 0.004, f.y - 0.004, 0.034, Mix(kLeafGreen, kShade, 0.35), 1, 1.3);
      Disc(canvas.cr(), f.x, f.y, 0.031, kLeafGreen, 1, 1.3);
      for (int side : {-1, 1}) {
        cairo_move_to(canvas.cr(), f.x, f.y + 0.035);
        cairo_curve_to(canvas.cr(), f.x + side * 0.03, f.y + 0.08, f.x + side * 0.07, f.y + 0.06,
                       f.x + side * 0.06, f.y + 0.03);
        SetColour(canvas.cr(), Hex("d8c47a"));
        cairo_set_line_width(canvas.cr(), 0.016);
        cairo_stroke(canvas.cr());
      }
    }
  }
}

/// The ginkgo bears no flowers. In spring its stubby spur shoots put out a tuft of young fans, and from among
/// them hang a male tree's pollen cones, like short pale catkins, or rise a female tree's long stalks, each
/// forked at its tip into a pair of small green ovules. The card shows a spur of each.
void GinkgoSpurs(const Canvas& canvas, const Species& s, Rng& rng, const std::vector<Point>& stem) {
  cairo_t* cr = canvas.cr();
  const Colour young = s.foliage[kSpring] ? s.foliage[kSpring]->colour : kLeafGreen;
  const Colour pollen = Hex("d6d68a");
  // A spur: short, thick and ringed with the scars of the years' leaves.
  auto spur = [&](Point at, double a) {
    Point top = Toward(at, a, 0.16);
    Limb(cr, at, top, 0.055, 0.05, Mix(s.bark, kSun, 0.1));
    for (double t = 0.3; t < 1; t += 0.22) {
      Point ring = Toward(at, a, 0.16 * t);
      cairo_move_to(cr, ring.x - std::cos(a) * 0.024, ring.y - std::sin(a) * 0.024);
      cairo_line_to(cr, ring.x + std::cos(a) * 0.024, ring.y + std::sin(a) * 0.024);
    }
    SetColour(cr, Mix(s.bark, kShade, 0.45), 0.8);
    cairo_set_line_width(cr, 0.008);
    cairo_stroke(cr);
    return top;
  };
  // Young fans on their long stalks, spread about the spur's tip.
  auto fans = [&](Point top, double a) {
    for (int k = -2; k <= 2; ++k) {
      double b = a + k * 0.5 + rng.Uniform(-0.1, 0.1);
      Point end = Toward(top, b, 0.17);
      cairo_move_to(cr, top.x, top.y);
      cairo_line_to(cr, end.x, end.y);
      SetColour(cr, Mix(young, kShade, 0.3));
      cairo_set_line_width(cr, 0.01);
      cairo_stroke(cr);
      BigLeaf(canvas, Leaf::Fan, end, 0.32 + 0.03 * (2 - std::abs(k)), b,
              Mix(young, k < 0 ? kSun : kShade, 0.1));
    }
  };
  Point male = spur(stem[2], -1.3), female = spur(stem[6], 1.1);
  fans(male, -0.2);
  fans(female, 0.9);
  // The pollen cones hang in a loose bunch, each on its own short stalk.
  for (int k = 0; k < 5; ++k) {
    Point foot = Toward(male, kPi + (k - 2) * 0.5, 0.06 + 0.03 * (k % 2));
    cairo_move_to(cr, male.x, male.y);
    cairo_line_to(cr, foot.x, foot.y);
    SetColour(cr, Mix(pollen, kShade, 0.4));
    cairo_set_line_width(cr, 0.008);
    cairo_stroke(cr);
    Catkin(canvas, rng, foot, kPi + (k - 2) * 0.22, 0.28 * rng.Uniform(0.85, 1.15), pollen, false);
  }
  for (int k = 0; k < 3; ++k) {
    double a = -0.3 + k * 0.3;
    Point fork = Toward(female, a, 0.32 + 0.05 * (k % 2));
    cairo_move_to(cr, female.x, female.y);
    cairo_line_to(cr, fork.x, fork.y);
    SetColour(cr, Mix(young, kShade, 0.35));
    cairo_set_line_width(cr, 0.009);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
      Point ovule = Toward(fork, a + side * 0.8, 0.045);
      cairo_move_to(cr, fork.x, fork.y);
      cairo_line_to(cr, ovule.x, ovule.y);
      cairo_stroke(cr);
      Disc(cr, ovule.x + 0.005, ovule.y - 0.005, 0.033, Mix(kLeafGreen, kShade, 0.35));
      Disc(cr, ovule.x, ovule.y, 0.031, kLeafGreen);
      Disc(cr, ovule.x - 0.01, ovule.y + 0.01, 0.009, Mix(kLeafGreen, kSun, 0.5));
    }
  }
}

/// A slender upright spike of tiny flowers packed round a thin axis, with a green knob of female flowers at
/// its foot.
void FlowerSpike(const Canvas& canvas, Rng& rng, Point from, double lean, double length, Colour c) {
  cairo_t* cr = canvas.cr();
  Point top{from.x - std::sin(lean) * length, from.y + std::cos(lean) * length};
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, top.x, top.y);
  SetColour(cr, Mix(c, kShade, 0.4));
  cairo_set_line_width(cr, 0.008);
  cairo_stroke(cr);
  for (int j = 0; j < 60; ++j) {
    double t = 0.1 + 0.9 * rng.Unit(), across = rng.Uniform(-1, 1) * 0.018 * (1.1 - t * 0.6);
    Point p{from.x + (top.x - from.x) * t + std::cos(lean) * across,
            from.y + (top.y - from.y) * t + std::sin(lean) * across};
    Disc(cr, p.x, p.y, 0.011, Mix(c, kShade, 0.3), 0.8);
    Disc(cr, p.x - 0.002, p.y + 0.002, 0.008, Mix(c, kSun, rng.Uniform(0, 0.35)));
  }
  Disc(cr, from.x, from.y + 0.02, 0.018, kLeafGreen);
}

void BunchCard(const Canvas& canvas, const Species& s, Rng& rng, bool flowers) {
  if (PaintShootStudy(canvas, rng, s, !flowers)) return;
  cairo_t* cr = canvas.cr();
  auto stem = Stem(rng, 1.2);
  PaintStem(canvas, stem, s.bark, 0.04);
  // Flowers and fruit are shown among the green leaves of the growing year, against which they stand out;
  // a tree that flowers before its leaves come shows its flowers on the bare twig.
  Colour leaf = s.foliage[kSummer] ? s.foliage[kSummer]->colour : CardLeafColour(s);
  if (flowers && !s.bloom && s.flowerWords.find("ovules") != std::string::npos) {
    GinkgoSpurs(canvas, s, rng, stem);
    return;
  }
  if (s.dab == Leaf::Needle || s.dab == Leaf::Scale)
    ConiferShoot(canvas, s, stem, rng, leaf);
  else if (flowers && s.bloomsBare)
    BareSpurs(canvas, s, stem);
  else if (s.foliage[kSummer] || s.evergreen)
    for (int i = 0; i < 3; ++i) {
      // Above catkins on the old wood, only the new shoot is in leaf.
      if (flowers && OnOldWood(s) && i == 0) continue;
      Point at = stem[std::min<size_t>(2 + i * 2 + (flowers && OnOldWood(s) ? 2 : 0), stem.size() - 1)];
      double angle = (i % 2 ? 1 : -1) * 1.1;
      if (s.dab == Leaf::Feather)
        SmallCompoundLeaf(canvas, s, rng, at, 0.62, angle, leaf);
      else
        SpeciesLeaf(canvas, s, at, 0.45, angle, leaf);
    }
  if (flowers && s.bloom && s.bloomKind == "catkin") {
    CatkinSpray(canvas, s, rng, stem);
    return;
  }
  if (flowers && s.bloom && s.bloomKind == "spikes") {
    // Slender spikes stand up from the shoot's tip, one more from the last leaf's axil.
    for (double lean : {0.45, 0.05, -0.35})
      FlowerSpike(canvas, rng, stem.back(), lean, 0.44 * rng.Uniform(0.9, 1.1), *s.bloom);
    FlowerSpike(canvas, rng, stem[6], -0.75, 0.32, *s.bloom);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, kCentre.x + 0.1, kCentre.y + 0.1);
  cairo_scale(cr, 4.2, 4.2);
  if (flowers && !s.bloom && s.fruitKind == "figs") {
    // The fig hides its flowers inside: young green figs in pairs, one cut open to show them.
    Rng dots(rng.Next());
    const Colour young = Hex("9cae5a");
    for (int i = 0; i < 4; ++i)
      for (int side : {-1, 1})
        Disc(cr, -0.08 + i * 0.05 + side * 0.018, 0.08 - i * 0.05 + dots.Uniform(-0.01, 0.01), 0.019,
             Mix(young, side > 0 ? kShade : kSun, 0.15));
    Disc(cr, 0.09, -0.09, 0.045, young);
    Disc(cr, 0.09, -0.09, 0.036, Hex("f2e4d0"));
    for (int i = 0; i < 22; ++i) {
      double a = dots.Uniform(0, 2 * kPi), d = 0.03 * std::sqrt(dots.Unit());
      Disc(cr, 0.09 + std::cos(a) * d, -0.09 + std::sin(a) * d, 0.004, Hex("c8786a"));
    }
  } else if (flowers && !s.bloom && s.flowerWords.find("strings") != std::string::npos) {
    // Pollen cones hang in strings from the shoot's tip.
    Rng dots(rng.Next());
    for (int string = 0; string < 3; ++string) {
      double x = -0.08 + string * 0.07;
      for (int i = 0; i < 8; ++i)
        Disc(cr, x + dots.Uniform(-0.004, 0.004), 0.06 - i * 0.019, 0.008,
             Mix(Hex("c8a24a"), kShade, dots.Uniform(0, 0.3)), 1, 1.3);
    }
  } else if (flowers && !s.bloom) {
    // Conifers: the little cones that shed pollen.
    Rng dots(rng.Next());
    for (int i = 0; i < 7; ++i)
      Disc(cr, dots.Uniform(-0.1, 0.1), dots.Uniform(-0.08, 0.08), 0.03,
           Mix(Hex("d8b24a"), kShade, dots.Uniform(0, 0.3)), 1, 1.4);
  } else {
    constexpr double kBunch = 0.14;
    if (!flowers && HangsFromShoot(s.fruitKind))
      // The fruiting shoot comes out of the stem, which runs just left of the bunch's middle.
      Limb(cr, {-0.35 * kShootReach * kBunch, -0.35 * kShootRise * kBunch},
           {kShootReach * kBunch, kShootRise * kBunch}, 0.006, 0.0035, s.bark);
    PaintBunch(canvas, s, 0, 0, kBunch, flowers, rng.Next());
  }
  cairo_restore(cr);
}

/// The stone of a stone fruit, lens-shaped and pointed, with its seam along one edge: `pits` marks the
/// mei's pitted stone, `furrows` the peach's deeply furrowed one. Centred on `at`, `length` long.
void Stone(cairo_t* cr, Rng& rng, Point at, double length, double angle, Colour c, bool pits, bool furrows) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  Dab(cr, Leaf::Ovate, 0.015, -length / 2 - 0.02, length, 0, Mix(c, kShade, 0.4));
  Dab(cr, Leaf::Ovate, 0, -length / 2, length, 0, c);
  Dab(cr, Leaf::Lanceolate, -length * 0.12, -length * 0.32, length * 0.6, 0.08, Mix(c, kSun, 0.35), 0.7);
  cairo_scale(cr, length, length);
  cairo_set_line_width(cr, 0.025);
  // The seam runs from the stalk's end to the tip, close to one edge.
  cairo_move_to(cr, 0.02, -0.5);
  cairo_curve_to(cr, 0.24, -0.2, 0.24, 0.2, 0.02, 0.5);
  SetColour(cr, Mix(c, kShade, 0.5), 0.8);
  cairo_stroke(cr);
  if (furrows || pits)
    for (int i = 0; i < (pits ? 26 : 14); ++i) {
      double y = rng.Uniform(-0.36, 0.36), room = 0.3 * std::sqrt(1 - std::pow(y / 0.5, 2));
      double x = rng.Uniform(-room, room * 0.6);
      if (pits) {
        Disc(cr, x, y, 0.028, Mix(c, kShade, 0.45), 0.85);
      } else {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 0.05, y + 0.03, x + 0.02, y + 0.08, x + rng.Uniform(0.04, 0.1), y + 0.1);
        SetColour(cr, Mix(c, kShade, 0.55), 0.85);
        cairo_set_line_width(cr, 0.03);
        cairo_stroke(cr);
      }
    }
  cairo_restore(cr);
}

/// The seed, after the kind of fruit that holds it.
void SeedCard(const Canvas& canvas, const Species& s, Rng& rng) {
  if (PaintSeedStudy(canvas, rng, s, kCentre)) return;
  cairo_t* cr = canvas.cr();
  const std::string& k = s.fruitKind;
  Colour brown = Hex("8a5a36");
  auto seedAt = [&](Point p, double r, double tall, Colour c, double angle) {
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, angle);
    Disc(cr, 0.02, -0.03, r, Mix(c, kShade, 0.35), 1, tall);
    Disc(cr, 0, 0, r * 0.94, c, 1, tall);
    Disc(cr, -r * 0.35, r * 0.35 * tall, r * 0.25, Mix(c, kSun, 0.6), 0.8);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
  };
  if (k == "samaras" || k == "keys" || k == "strings" || k == "cones" || k == "bracts") {
    // Winged seeds: a papery wing round or beside the seed.
    for (int i = 0; i < 3; ++i) {
      Point p{-0.45 + i * 0.45, kCentre.y + rng.Uniform(-0.2, 0.2)};
      double a = rng.Uniform(-0.6, 0.6);
      Colour wing = k == "keys" ? Hex("c8604a") : Hex("d8c8a0");
      if (k == "samaras") {
        Disc(cr, p.x, p.y, 0.22, wing, 0.9);
        seedAt(p, 0.06, 1.2, brown, a);
      } else if (k == "strings") {
        // The wingnut's nutlet, its two wings raised like ears.
        for (int side : {-1, 1})
          Dab(cr, Leaf::Lanceolate, p.x, p.y, 0.34, a + side * 0.6, Mix(wing, kShade, 0.05 * (side + 1)),
              0.9);
        seedAt(p, 0.055, 1.2, brown, a);
      } else if (k == "bracts") {
        // The hornbeam's nutlet sits at the foot of a leafy, veined bract.
        Dab(cr, Leaf::Ovate, p.x, p.y, 0.48, a, Hex("b8b078"), 0.95);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x - std::sin(a) * 0.4, p.y + std::cos(a) * 0.4);
        SetColour(cr, Hex("8a8450"), 0.8);
        cairo_set_line_width(cr, 0.008);
        cairo_stroke(cr);
        seedAt(p, 0.045, 1.3, brown, a);
      } else {
        Dab(cr, Leaf::Lanceolate, p.x, p.y, 0.5, a, wing, 0.9);
        seedAt(p, 0.05, 1.4, brown, a);
      }
    }
    return;
  }
  if (k == "floss") {
    for (int i = 0; i < 3; ++i) {
      Point p{-0.4 + i * 0.4, kCentre.y};
      for (int j = 0; j < 30; ++j) {
        double a = rng.Uniform(0.3, kPi - 0.3);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + std::cos(a) * 0.3, p.y + std::sin(a) * 0.3);
      }
      SetColour(cr, Hex("ffffff"), 0.8);
      cairo_set_line_width(cr, 0.006);
      cairo_stroke(cr);
      seedAt(p, 0.04, 1.3, Hex("5a4030"), 0);
    }
    return;
  }
  if (k == "figs" || k == "mulberry") {
    // The many tiny seeds of a fig or of a mulberry's little drupes, spilled in a loose heap.
    for (int i = 0; i < 34; ++i) {
      double a = rng.Uniform(0, 2 * kPi), d = 0.34 * std::sqrt(rng.Unit());
      seedAt({kCentre.x + std::cos(a) * d, kCentre.y + std::sin(a) * d * 0.8}, 0.026, 1.3,
             Hex(k == "figs" ? "c8a474" : "9a7452"), rng.Uniform(0, 2 * kPi));
    }
    return;
  }
  // Stones: the cherry's small and round, the plum's and the apricot's smooth, the mei's pitted all over and
  // the peach's deep-furrowed.
  struct StoneKind {
    const char* fruit;
    double length;
    const char* colour;
    int count;
    bool pits, furrows;
  };
  static const StoneKind stones[] = {{"cherry", 0.32, "dcc8a4", 4, false, false},
                                     {"plum", 0.48, "c4a074", 3, false, false},
                                     {"apricot", 0.54, "d2a86e", 3, false, false},
                                     {"mume", 0.44, "c09a6a", 3, true, false},
                                     {"peach", 0.68, "a0704a", 2, false, true}};
  for (const auto& stone : stones)
    if (k == stone.fruit) {
      for (int i = 0; i < stone.count; ++i) {
        double a = i * 2 * kPi / stone.count + rng.Uniform(-0.2, 0.2);
        double d = stone.length * (stone.count > 2 ? 0.9 : 0.6);
        Stone(cr, rng, {kCentre.x + std::cos(a) * d, kCentre.y + std::sin(a) * d}, stone.length,
              a + rng.Uniform(-0.4, 0.4), Hex(stone.colour), stone.pits, stone.furrows);
      }
      return;
    }
  struct Kind {
    double r, tall;
    const char* colour;
    int count;
  };
  // Stones of stone fruit, nuts, beans of the pods and the small seeds of berries.
  Kind kind = {0.08, 1.3, "8a5a36", 5};
  if (k == "drupes") kind = {0.16, 1.3, "c8a070", 3};
  if (k == "walnut") kind = {0.26, 1.05, "b8905a", 2};
  if (k == "bur") kind = {0.22, 1.0, "6a3e22", 3};
  if (k == "ginkgo") kind = {0.14, 1.3, "ece4cc", 4};
  if (s.fruitForm.find("red seeds") != std::string::npos) kind = {0.11, 1.15, "c8382e", 4};
  if (k == "pods" || k == "straps" || k == "longpods" || k == "beads") kind = {0.1, 1.5, "4a3226", 5};
  if (k == "boats") kind = {0.11, 1.0, "8a6a3e", 5};  // the parasol tree's round, pea-like seeds
  if (k == "woody") kind = {0.24, 1.2, "7a5030", 2};
  // Pips lie in a star as the fruit's cut shows them: the apple's brown, the pear's near black, the
  // mandarin's pale and plump.
  struct PipKind {
    const char* fruit;
    double length;
    const char* colour;
    int count;
  };
  static const PipKind pips[] = {
      {"apple", 0.42, "6a4026", 5}, {"pear", 0.38, "3e2c22", 6}, {"orange", 0.46, "e2d6b4", 7}};
  for (const auto& pip : pips)
    if (k == pip.fruit) {
      for (int i = 0; i < pip.count; ++i) {
        double a = i * 2 * kPi / pip.count + rng.Uniform(-0.08, 0.08);
        // Each pip's point turns to the core: a dab turned by a - pi/2 runs out along the angle a.
        Point at{kCentre.x + std::cos(a) * 0.08, kCentre.y + std::sin(a) * 0.08};
        double outward = a - kPi / 2;
        Dab(cr, Leaf::Ovate, at.x + 0.012, at.y - 0.016, pip.length, outward,
            Mix(Hex(pip.colour), kShade, 0.45));
        Dab(cr, Leaf::Ovate, at.x, at.y, pip.length * 0.95, outward, Hex(pip.colour));
        Point glint{at.x + std::cos(a) * pip.length * 0.55, at.y + std::sin(a) * pip.length * 0.55};
        Disc(cr, glint.x - 0.015, glint.y + 0.01, pip.length * 0.08, Mix(Hex(pip.colour), kSun, 0.6), 0.8);
      }
      return;
    }
  if (k == "tallow") kind = {0.12, 1.1, "f4f2e8", 4};
  for (int i = 0; i < kind.count; ++i) {
    double a = i * 2 * kPi / kind.count + rng.Uniform(-0.2, 0.2);
    double d = kind.count > 2 ? kind.r * 2.1 : kind.r * 1.3;
    seedAt({kCentre.x + std::cos(a) * d, kCentre.y + std::sin(a) * d}, kind.r, kind.tall, Hex(kind.colour),
           a);
  }
}

/// The marks that the bark's words describe, over its wash.
void MarksFromWords(const Canvas& canvas, const Species& s, Rng& rng) {
  cairo_t* cr = canvas.cr();
  const std::string& b = s.barkWords;
  auto has = [&](const char* word) { return b.find(word) != std::string::npos; };
  Colour dark = Mix(s.bark, kShade, 0.5), light = Mix(s.bark, kSun, 0.4);
  cairo_set_line_width(cr, 0.018);
  if (has("scaly") && !has("plate")) {
    // Scaly bark: thin rounded flakes, their loose edges catching the light.
    for (int i = 0; i < 60; ++i) {
      double x = rng.Uniform(-0.9, 0.9), y = rng.Uniform(-0.7, 1.3), w = rng.Uniform(0.07, 0.13);
      SmoothClosed(cr, Blob(rng, x, y, w * 0.8, w * 1.6, 0.3, 7));
      SetColour(cr, Mix(s.bark, rng.Chance(0.5) ? kSun : kShade, rng.Uniform(0.1, 0.3)));
      cairo_fill(cr);
      cairo_move_to(cr, x - w * 0.7, y + w * 0.9);
      cairo_curve_to(cr, x - w * 0.3, y + w * 1.5, x + w * 0.3, y + w * 1.5, x + w * 0.7, y + w * 0.9);
      SetColour(cr, light, 0.7);
      cairo_set_line_width(cr, 0.01);
      cairo_stroke(cr);
    }
  } else if (has("square") || has("plate") || has("scale")) {
    for (double y = -0.7; y < 1.3; y += 0.16)
      for (double x = -0.9 + rng.Uniform(0, 0.1); x < 0.9; x += 0.2) {
        cairo_rectangle(cr, x, y, rng.Uniform(0.14, 0.19), rng.Uniform(0.11, 0.15));
        SetColour(cr, Mix(s.bark, rng.Chance(0.5) ? kSun : kShade, 0.2));
        cairo_fill_preserve(cr);
        SetColour(cr, dark, 0.8);
        cairo_stroke(cr);
      }
  } else if (has("peeling")) {
    for (double x = -0.9; x < 0.9; x += rng.Uniform(0.08, 0.16)) {
      cairo_move_to(cr, x, -0.7);
      cairo_curve_to(cr, x + 0.05, -0.1, x - 0.05, 0.5, x + rng.Uniform(-0.04, 0.04), 1.3);
      SetColour(cr, rng.Chance(0.5) ? light : dark, 0.7);
      cairo_set_line_width(cr, rng.Uniform(0.02, 0.05));
      cairo_stroke(cr);
    }
  } else if (has("rough") && !has("fissured")) {
    // Rough bark: short broken ridges and small flakes, with no long furrow.
    for (int i = 0; i < 90; ++i) {
      double x = rng.Uniform(-0.9, 0.9), y = rng.Uniform(-0.7, 1.3), l = rng.Uniform(0.05, 0.14);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.Uniform(-0.03, 0.03), y + l);
      SetColour(cr, rng.Chance(0.7) ? dark : light, 0.8);
      cairo_set_line_width(cr, rng.Uniform(0.012, 0.03));
      cairo_stroke(cr);
    }
  } else if (has("fissured") || has("furrowed")) {
    // Deep furrows are wide and dark with pale ridges between them; shallow ones are thin and faint.
    // Bark furrowed only at the foot keeps the rest of the trunk smooth.
    double deep = has("deeply") ? 1.7 : has("shallowly") ? 0.55 : 1, top = has("at the foot") ? 0 : 1.3;
    for (double x = -0.9; x < 0.9; x += rng.Uniform(0.1, 0.18) * std::max(1.0, deep * 0.8)) {
      std::vector<Point> furrow;
      for (double y = -0.7; y < top; y += 0.15) furrow.push_back({x + rng.Uniform(-0.04, 0.04) * deep, y});
      if (deep > 1) {
        cairo_move_to(cr, furrow[0].x + 0.06, furrow[0].y);
        for (const auto& p : furrow) cairo_line_to(cr, p.x + 0.06, p.y);
        SetColour(cr, light, 0.6);
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, furrow[0].x, furrow[0].y);
      for (const auto& p : furrow) cairo_line_to(cr, p.x, p.y);
      SetColour(cr, dark, deep < 1 ? 0.55 : 0.85);
      cairo_set_line_width(cr, rng.Uniform(0.015, 0.035) * deep);
      cairo_stroke(cr);
    }
  } else if (has("fluted")) {
    // Smooth, fluted bark: soft lengthwise swellings like muscles under a grey skin.
    for (double x = -0.9; x < 0.9; x += rng.Uniform(0.16, 0.26)) {
      cairo_move_to(cr, x, -0.7);
      cairo_curve_to(cr, x + 0.05, 0, x - 0.05, 0.6, x + rng.Uniform(-0.05, 0.05), 1.3);
      SetColour(cr, light, 0.45);
      cairo_set_line_width(cr, 0.07);
      cairo_stroke(cr);
      cairo_move_to(cr, x + 0.07, -0.7);
      cairo_curve_to(cr, x + 0.12, 0, x + 0.02, 0.6, x + 0.07, 1.3);
      SetColour(cr, dark, 0.35);
      cairo_set_line_width(cr, 0.025);
      cairo_stroke(cr);
    }
  } else {
    // Smooth bark: soft rings across the trunk.
    for (double y = -0.7; y < 1.3; y += rng.Uniform(0.1, 0.25)) {
      cairo_move_to(cr, -0.9, y);
      cairo_curve_to(cr, -0.3, y + 0.03, 0.3, y + 0.03, 0.9, y);
      SetColour(cr, dark, 0.3);
      cairo_stroke(cr);
    }
  }
  if (has("lenticel") || has("diamond"))
    for (int i = 0; i < 30; ++i) {
      double x = rng.Uniform(-0.8, 0.8), y = rng.Uniform(-0.6, 1.2), w = has("diamond") ? 0.09 : 0.07;
      cairo_move_to(cr, x - w, y);
      cairo_line_to(cr, x, y + (has("diamond") ? 0.05 : 0.012));
      cairo_line_to(cr, x + w, y);
      cairo_line_to(cr, x, y - (has("diamond") ? 0.05 : 0.012));
      cairo_close_path(cr);
      SetColour(cr, dark, 0.8);
      cairo_fill(cr);
    }
  if (has("gum"))
    // The peach's bark weeps amber gum in glossy drops.
    for (int i = 0; i < 5; ++i) {
      double x = rng.Uniform(-0.6, 0.6), y = rng.Uniform(-0.4, 1.0), r = rng.Uniform(0.04, 0.07);
      Disc(cr, x, y, r, Hex("b8742a"), 0.9, 1.3);
      Disc(cr, x - r * 0.3, y + r * 0.4, r * 0.3, Hex("f4d08a"), 0.9);
    }
  if (has("prickle"))
    for (int i = 0; i < 14; ++i) {
      double x = rng.Uniform(-0.7, 0.7), y = rng.Uniform(-0.5, 1.1);
      cairo_move_to(cr, x - 0.06, y - 0.05);
      cairo_line_to(cr, x, y + 0.09);
      cairo_line_to(cr, x + 0.06, y - 0.05);
      cairo_close_path(cr);
      SetColour(cr, Mix(s.bark, kShade, 0.25));
      cairo_fill_preserve(cr);
      SetColour(cr, kInk, 0.5);
      cairo_set_line_width(cr, 0.006);
      cairo_stroke(cr);
    }
}

/// A close look at the bark: its colour and its marks, the species' own or those its words describe.
void BarkCard(const Canvas& canvas, const Species& s, Rng& rng) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  SmoothClosed(cr, Blob(rng, kCentre.x, kCentre.y, 0.78, 0.92, 0.03, 16));
  cairo_clip_preserve(cr);
  Wash(cr, rng, Mix(s.bark, kSun, 0.2), Mix(s.bark, kShade, 0.15), 1.3, -0.7, 80, true);
  if (!PaintBarkStudy(canvas, rng, s)) MarksFromWords(canvas, s, rng);
  cairo_restore(cr);
  SmoothClosed(cr, Blob(rng, kCentre.x, kCentre.y, 0.78, 0.92, 0.0, 16));
  Ink(canvas, 1.5, 0.5);
  cairo_new_path(cr);
}

/// The winter twig: its buds alone or in pairs, as its leaves are set. The stone and pome fruit carry plump
/// flower buds in clusters on short spurs; green twigs, thorns and prickles show where the words name them.
void TwigCard(const Canvas& canvas, const Species& s, Rng& rng) {
  if (PaintTwigStudy(canvas, rng, s)) return;
  cairo_t* cr = canvas.cr();
  auto has = [](const std::string& text, const char* word) { return text.find(word) != std::string::npos; };
  static const char* const kSpurFruit[] = {"plum", "cherry", "peach", "apricot", "mume", "apple", "pear"};
  bool spurs = false;
  for (const char* fruit : kSpurFruit) spurs = spurs || s.fruitKind == fruit;
  bool green = has(s.crownWords, "green twigs") || s.barkWords.rfind("green,", 0) == 0;
  Colour wood = green ? Mix(s.bark, Hex("5e8e48"), 0.55) : s.bark;
  auto stem = Stem(rng, 1.6);
  PaintStem(canvas, stem, wood, 0.05);
  Colour bud = s.evergreen ? CardLeafColour(s) : Mix(s.bark, Hex("a0603a"), 0.4);
  auto leafBud = [&](Point p, double angle, double size) {
    Dab(cr, Leaf::Lanceolate, p.x, p.y, size, angle, bud);
    Dab(cr, Leaf::Lanceolate, p.x, p.y, size * 0.7, angle, Mix(bud, kSun, 0.3));
  };
  // Buds of the trees that flower on bare wood already show a little of their flowers' colour.
  Colour plump = s.bloomsBare && s.bloom ? Mix(bud, *s.bloom, 0.35) : bud;
  auto flowerBuds = [&](Point p) {
    for (int k = 0; k < 3; ++k)
      Disc(cr, p.x + (k - 1) * 0.035, p.y + 0.03 + (k == 1 ? 0.02 : 0), 0.032, Mix(plump, kSun, k * 0.12), 1,
           1.25);
  };
  for (size_t i = 2; i < stem.size(); i += 2) {
    Point p = stem[i];
    double side = (i / 2) % 2 ? 1 : -1;
    double length = spurs ? rng.Uniform(0.1, 0.14) : rng.Uniform(0.24, 0.38);
    Point q{p.x + side * length * 0.8, p.y + length * 0.65};
    Limb(cr, p, q, spurs ? 0.03 : 0.025, spurs ? 0.024 : 0.012, wood);
    for (int k = 0; k < (s.opposite ? 2 : 1); ++k) leafBud(p, (s.opposite ? (k ? 1 : -1) : side) * 0.9, 0.1);
    if (spurs)
      flowerBuds(q);
    else
      leafBud(q, side * 0.8, 0.1);
    if (has(s.crownWords, "thorny")) {
      // A straight thorn in the axil, beside the bud.
      Point tip{p.x - side * 0.15, p.y + 0.1};
      cairo_move_to(cr, p.x, p.y - 0.018);
      cairo_line_to(cr, tip.x, tip.y);
      cairo_line_to(cr, p.x, p.y + 0.018);
      SetColour(cr, Mix(wood, kShade, 0.2));
      cairo_fill(cr);
    }
  }
  if (has(s.barkWords, "prickle"))
    for (size_t i = 1; i + 1 < stem.size(); ++i) {
      Point p = stem[i];
      double side = i % 2 ? 1 : -1;
      cairo_move_to(cr, p.x, p.y - 0.03);
      cairo_line_to(cr, p.x + side * 0.07, p.y + 0.02);
      cairo_line_to(cr, p.x, p.y + 0.03);
      SetColour(cr, Mix(wood, kShade, 0.25));
      cairo_fill(cr);
    }
  Point end = stem.back();
  if (spurs)
    flowerBuds({end.x, end.y - 0.02});
  else
    leafBud(end, 0.1, 0.14);
  if (s.name == "yulania") {
    // The flower bud: big, pointed and furred with silver-grey hairs.
    const Colour fur = Hex("c4c0ae");
    Dab(cr, Leaf::Ovate, end.x + 0.01, end.y - 0.01, 0.26, 0.1, Mix(fur, kShade, 0.3));
    Dab(cr, Leaf::Ovate, end.x, end.y, 0.25, 0.1, fur);
    cairo_set_line_width(cr, 0.006);
    for (int i = 0; i < 40; ++i) {
      double t = rng.Uniform(0.1, 0.9), side = rng.Chance(0.5) ? 1 : -1;
      double half = 0.25 * 0.4 * std::sin(kPi * t);
      Point root{end.x - 0.025 * t + side * half * 0.9, end.y + 0.25 * t};
      cairo_move_to(cr, root.x, root.y);
      cairo_line_to(cr, root.x + side * 0.025, root.y + 0.02);
      SetColour(cr, Mix(fur, kSun, 0.4), 0.8);
      cairo_stroke(cr);
    }
  }
}

/// The season of the last of a card's three trees: autumn for a tree that turns. An evergreen shows winter
/// when its winter dress differs, else the late season of its flowers or fruit, so that no two of its cards
/// show the same green crown.
Season LateSeason(const Species& s) {
  if (!s.evergreen) return kAutumn;
  const Colour summer = s.foliage[kSummer]->colour, winter = s.foliage[kWinter]->colour;
  if (summer.r != winter.r || summer.g != winter.g || summer.b != winter.b) return kWinter;
  for (Season late : {kAutumn, kWinter})
    if (s.bloomIn[late] || (s.bears && s.fruitSeason == late)) return late;
  return kWinter;
}

}  // namespace

void PaintCardSubject(const Canvas& canvas, const Species& s, int n, Rng& rng) {
  const Season seasons[3] = {kSpring, kSummer, LateSeason(s)};
  switch (n) {
    case 1:
      LeafCard(canvas, s, rng);
      break;
    case 2:
      BunchCard(canvas, s, rng, true);
      break;
    case 3:
      BunchCard(canvas, s, rng, false);
      break;
    case 4:
      SeedCard(canvas, s, rng);
      break;
    case 5:
      BarkCard(canvas, s, rng);
      break;
    case 6:
      TwigCard(canvas, s, rng);
      break;
    default: {
      Frame f = TreeFrame(s);
      double units = std::min(1.65 / s.height, 2.1 / f.width);
      // The tree is painted at the card's own resolution, so that it is as crisp as the card.
      f.pixelsPerUnit = units * canvas.frame().pixelsPerUnit;
      Canvas tree(f);
      Season season = seasons[n - 7];
      // An evergreen's winter card shows the fruit that still hangs then, as the mandarin's does.
      bool fruit = s.bears && (season == s.fruitSeason || (season == kWinter && s.fruitsInWinter));
      PaintTree(tree, s, season, fruit ? Dress::Fruit : Dress::Season);
      // A broad tree, shrunk to fit the width, stands with its middle on the card's middle rather than low
      // in it. The frame reaches a clump and a margin above the crown.
      double top = f.bottom + f.height - s.clump - 0.12;
      double root = kCentre.y - std::min(0.78, top * units / 2);
      Stamp(canvas, tree, kCentre.x, root, 1);
    }
  }
}

Colour CardTint(const Species& s, int n) {
  // Pale fruit, such as the tallow tree's white seeds, and white flowers would vanish on a wash of their own
  // colour.
  auto pale = [](Colour c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b > kPale; };
  bool paleFruit = pale(s.fruit);
  return n <= 2   ? (s.bloom && n == 2 && !pale(*s.bloom) ? *s.bloom : CardLeafColour(s))
         : n == 3 ? (paleFruit ? CardLeafColour(s) : s.fruit)
         : n <= 6 ? s.bark
                  : CardLeafColour(s);
}

Frame CardFrame() {
  return {-kW / 2, -kH / 2, kW, kH, kPpu, kPpu / kReferencePpu};
}

void BakeCardBack(Bake& bake) {
  Canvas canvas(CardFrame());
  cairo_t* cr = canvas.cr();
  Rng rng(Rng::SeedOf("cardback"));
  const double x = kW / 2 - 0.04, y = kH / 2 - 0.04, r = 0.12;
  auto outline = [&](double inset, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - inset - radius, y - inset - radius, radius, 0, kPi / 2);
    cairo_arc(cr, -x + inset + radius, y - inset - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, -x + inset + radius, -y + inset + radius, radius, kPi, 1.5 * kPi);
    cairo_arc(cr, x - inset - radius, -y + inset + radius, radius, 1.5 * kPi, 2 * kPi);
    cairo_close_path(cr);
  };
  // A pale ground and a pattern a few tones deeper: the box tints each back with the colour of its cloth.
  const Colour ground = Hex("fbf6ea"), pattern = Hex("d8c6a4"), deep = Hex("b89c72");
  outline(0, r);
  Wash(cr, rng, ground, Hex("efe4cc"), y, -y, 0);
  outline(0.13, 0.07);
  SetColour(cr, deep, 0.85);
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  outline(0.2, 0.04);
  SetColour(cr, pattern, 0.9);
  cairo_set_line_width(cr, 0.01);
  cairo_stroke(cr);
  // A lattice of small leaves between the borders, like a printed cloth.
  cairo_save(cr);
  outline(0.22, 0.03);
  cairo_clip(cr);
  for (double py = -y + 0.3; py < y - 0.2; py += 0.28) {
    const bool odd = std::lround((py + y) / 0.28) % 2 == 1;
    for (double px = -x + (odd ? 0.36 : 0.22); px < x - 0.1; px += 0.28)
      Dab(cr, Leaf::Ovate, px, py - 0.05, 0.09, odd ? 0.6 : -0.6, pattern, 0.55);
  }
  cairo_restore(cr);
  // A medallion in the middle: a ring round a rosette of six leaves and a seed at its heart.
  Disc(cr, 0, 0, 0.62, ground, 1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 0.62, 0, 2 * kPi);
  SetColour(cr, deep, 0.9);
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 0.55, 0, 2 * kPi);
  SetColour(cr, pattern, 0.9);
  cairo_set_line_width(cr, 0.008);
  cairo_stroke(cr);
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3 + kPi / 6;
    Dab(cr, Leaf::Ovate, 0, 0, 0.42, a, Mix(pattern, deep, 0.35), 0.85);
    Dab(cr, Leaf::Lanceolate, 0, 0, 0.3, a + kPi / 6, Mix(ground, pattern, 0.6), 0.9);
  }
  Disc(cr, 0, 0, 0.08, deep, 0.95);
  Disc(cr, -0.025, 0.025, 0.03, ground, 0.7);
  outline(0, r);
  Ink(canvas, 2, 0.5);
  cairo_new_path(cr);
  Grain(canvas, 9);
  bake.Write("Cards/back", canvas, 0, 0);
}

void BakeCards(Bake& bake, const Species& s) {
  for (int n = 1; n <= 9; ++n) {
    Canvas canvas(CardFrame());
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "0%d", n);
    Rng rng(Rng::SeedOf("card" + s.name + suffix));
    CardFace(canvas, rng, CardTint(s, n));
    PaintCardSubject(canvas, s, n, rng);
    bake.Write("Cards/" + s.name + suffix, canvas, 0, 0);
  }
}

}  // namespace painter
