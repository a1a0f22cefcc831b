#include "forms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace painter {

namespace {

constexpr double kPi = 3.141592653589793;
const Colour kCalyx = Hex("5e7a3c");

/// What a form needs to place its parts: the bunch, the species and the stream of chance.
struct Bunch {
  const Canvas& canvas;
  Rng& rng;
  const Species& s;
  Point centre;
  double radius;

  cairo_t* cr() const { return canvas.cr(); }
  /// A point inside the bunch, nearer its middle more often than not.
  Point Around(double spread) const {
    double a = rng.Uniform(0, 2 * kPi), d = radius * spread * std::sqrt(rng.Unit());
    return {centre.x + std::cos(a) * d, centre.y + std::sin(a) * d * 0.85};
  }
  void Line(Point a, Point b, double width, Colour c, double alpha = 0.95) const {
    cairo_move_to(cr(), a.x, a.y);
    cairo_line_to(cr(), b.x, b.y);
    SetColour(cr(), c, alpha);
    cairo_set_line_width(cr(), width);
    cairo_stroke(cr());
  }
};

Point Toward(Point p, double angle, double length) {
  return {p.x - std::sin(angle) * length, p.y + std::cos(angle) * length};
}

// Flowers.

/// The sweet osmanthus: tight clusters of tiny four-lobed flowers in the leaf axils.
void AxilClusters(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 4; ++i) {
    Point at = b.Around(0.8);
    for (int j = 0, n = b.rng.Int(5, 9); j < n; ++j) {
      double a = b.rng.Uniform(0, 2 * kPi), d = b.rng.Uniform(0, 0.03);
      Point p{at.x + std::cos(a) * d, at.y + std::sin(a) * d};
      b.Line(at, p, b.canvas.Pixel(), Mix(kCalyx, kSun, 0.2), 0.8);
      Colour petal = Mix(c, b.rng.Chance(0.5) ? kSun : Hex("e07a20"), b.rng.Uniform(0, 0.3));
      double turn = b.rng.Uniform(0, kPi / 2), size = b.rng.Uniform(0.011, 0.014);
      for (int k = 0; k < 4; ++k) {
        double lobe = turn + k * kPi / 2;
        Disc(b.cr(), p.x + std::cos(lobe) * size * 0.55, p.y + std::sin(lobe) * size * 0.55, size * 0.5,
             Mix(petal, kShade, 0.25), 0.9);
        Disc(b.cr(), p.x + std::cos(lobe) * size * 0.5, p.y + std::sin(lobe) * size * 0.5, size * 0.42,
             petal);
      }
      Disc(b.cr(), p.x, p.y, size * 0.2, Mix(c, Hex("b05a18"), 0.6));
    }
  }
}

/// The maple: small flowers of five dark red sepals, hanging in loose clusters on thin stalks.
void HangingClusters(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 4; ++i) {
    Point top = b.Around(0.8);
    double sway = b.rng.Uniform(-0.02, 0.02);
    Point foot{top.x + sway, top.y - 0.05};
    b.Line(top, foot, b.canvas.Pixel() * 1.1, Mix(c, kShade, 0.3));
    for (int j = 0; j < 5; ++j) {
      double t = 0.3 + 0.7 * j / 4.0, side = j % 2 ? 1 : -1;
      Point on{top.x + sway * t, top.y - 0.05 * t};
      Point p{on.x + side * 0.018, on.y - 0.014};
      b.Line(on, p, b.canvas.Pixel(), Mix(c, kShade, 0.3));
      double turn = b.rng.Uniform(0, 2 * kPi);
      for (int k = 0; k < 5; ++k)
        Dab(b.cr(), Leaf::Petal, p.x, p.y, 0.011, turn + k * 2 * kPi / 5,
            Mix(c, k % 2 ? kShade : kSun, 0.15));
      Disc(b.cr(), p.x, p.y, 0.003, Hex("d8c860"));
    }
  }
}

/// The katsura: no petals, only tufts of red threads that come out of the bare twigs.
void ThreadTufts(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 6; ++i) {
    Point p = b.Around(0.85);
    for (int j = 0; j < 12; ++j) {
      double a = kPi + b.rng.Uniform(-1.2, 1.2);
      Point tip = Toward(p, a, b.rng.Uniform(0.02, 0.034));
      b.Line(p, tip, b.canvas.Pixel() * 1.1, Mix(c, kShade, b.rng.Uniform(0, 0.25)));
      Disc(b.cr(), tip.x, tip.y, 0.0035, Mix(c, kSun, 0.2));
    }
  }
}

/// The persimmon: a small cream bell of four turned-back lobes, sitting in a large green cup of four sepals.
void CalyxBells(const Bunch& b) {
  Colour c = *b.s.bloom;
  constexpr double u = 0.016;  // the size of one flower
  for (int i = 0; i < 5; ++i) {
    Point p = b.Around(0.8);
    b.Line({p.x, p.y + u * 1.2}, p, b.canvas.Pixel() * 1.2, kCalyx);
    for (int k = 0; k < 4; ++k)
      Dab(b.cr(), Leaf::Ovate, p.x, p.y, u * 1.8, kPi / 4 + k * kPi / 2,
          Mix(kCalyx, k < 2 ? kSun : kShade, 0.15));
    Disc(b.cr(), p.x, p.y - u * 0.8, u * 0.85, Mix(c, kShade, 0.15), 1, 1.25);
    Disc(b.cr(), p.x - u * 0.2, p.y - u * 0.7, u * 0.68, c, 1, 1.25);
    for (int k = -1; k <= 1; k += 2)
      Dab(b.cr(), Leaf::Ovate, p.x + k * u * 0.4, p.y - u * 1.6, u * 0.7, kPi + k * 1.2, Mix(c, kSun, 0.2));
  }
}

/// The goldenrain tree: large upright sprays of small four-petalled yellow flowers, each with a red eye.
void YellowPanicles(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 3; ++i) {
    Point foot = b.Around(0.7);
    double lean = b.rng.Uniform(-0.3, 0.3), length = b.rng.Uniform(0.1, 0.13);
    Point top = Toward(foot, lean, length);
    b.Line(foot, top, b.canvas.Pixel() * 1.2, Mix(c, kShade, 0.45), 0.8);
    for (int j = 0; j < 16; ++j) {
      double t = b.rng.Unit(), side = b.rng.Chance(0.5) ? -1 : 1;
      Point on{foot.x + (top.x - foot.x) * t, foot.y + (top.y - foot.y) * t};
      Point p{on.x + side * (1 - t * 0.7) * 0.035 * b.rng.Uniform(0.3, 1), on.y + b.rng.Uniform(0, 0.01)};
      b.Line(on, p, b.canvas.Pixel() * 0.8, Mix(c, kShade, 0.45), 0.7);
      double turn = b.rng.Uniform(0, kPi / 2), size = 0.0075;
      for (int k = 0; k < 4; ++k)
        Dab(b.cr(), Leaf::Petal, p.x, p.y, size, turn + k * kPi / 2,
            Mix(c, b.rng.Chance(0.5) ? kSun : kShade, 0.12));
      Disc(b.cr(), p.x, p.y, size * 0.3, Hex("c8402a"));
    }
  }
}

/// A soft haze of half-hidden petals in the flowers' colour, laid under a bunch of showy flowers.
void Haze(const Bunch& b, int count, double size) {
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.95);
    Dab(b.cr(), Leaf::Petal, p.x, p.y, size, b.rng.Uniform(0, 2 * kPi), Mix(*b.s.bloom, kShade, 0.2), 0.58);
  }
}

/// The jacaranda: upright sprays of tubular bells, each nodding outward with a paler mouth.
void BellSprays(const Bunch& b) {
  Colour c = *b.s.bloom;
  // Fallen and half-hidden bells first, so that a crown in flower reads as one violet cloud.
  Haze(b, 12, 0.034);
  for (int i = 0; i < 5; ++i) {
    Point foot = b.Around(0.75);
    double lean = b.rng.Uniform(-0.4, 0.4), length = b.rng.Uniform(0.09, 0.13);
    Point top = Toward(foot, lean, length);
    b.Line(foot, top, b.canvas.Pixel() * 1.1, Mix(c, kShade, 0.4), 0.7);
    for (int j = 0; j < 18; ++j) {
      double t = b.rng.Unit(), side = b.rng.Chance(0.5) ? -1 : 1;
      Point on{foot.x + (top.x - foot.x) * t, foot.y + (top.y - foot.y) * t};
      // The spray is widest at its foot, as a cone of flowers.
      Point p{on.x + side * (1 - t) * 0.04 * b.rng.Unit(), on.y};
      double nod = lean + side * b.rng.Uniform(1.6, 2.4);
      Colour tone = Mix(c, b.rng.Chance(0.5) ? kSun : kShade, b.rng.Uniform(0, 0.2));
      Dab(b.cr(), Leaf::Lanceolate, p.x, p.y, 0.032, nod, tone);
      Point mouth = Toward(p, nod, 0.028);
      Disc(b.cr(), mouth.x, mouth.y, 0.0065, Mix(c, kSun, 0.45));
    }
  }
}

/// The flame tree: four scarlet spoon-shaped petals spread flat and an upright fifth, white and yellow,
/// streaked red, with long red stamens curving down.
void FlameFlowers(const Bunch& b) {
  Colour c = *b.s.bloom;
  // Petals behind the flowers, so that a crown in flower reads as one blaze.
  Haze(b, 10, 0.038);
  for (int i = 0; i < 7; ++i) {
    Point p = b.Around(0.8);
    double turn = b.rng.Uniform(-0.5, 0.5), size = b.rng.Uniform(0.036, 0.044);
    for (int k = 1; k <= 4; ++k) {
      double a = turn + k * 2 * kPi / 5 + b.rng.Uniform(-0.12, 0.12);
      Dab(b.cr(), Leaf::Petal, p.x, p.y, size * 1.05, a, Mix(c, kShade, 0.28), 0.9);
      Dab(b.cr(), Leaf::Petal, p.x, p.y, size, a, Mix(c, kSun, b.rng.Uniform(0, 0.18)));
    }
    Dab(b.cr(), Leaf::Petal, p.x, p.y, size * 0.9, turn, Hex("f4eccc"));
    Dab(b.cr(), Leaf::Petal, p.x, p.y, size * 0.45, turn, Hex("f2c83a"), 0.9);
    for (int k = -1; k <= 1; ++k)
      b.Line(p, Toward(p, turn + k * 0.28, size * 0.75), b.canvas.Pixel() * 0.9, Mix(c, kShade, 0.1), 0.85);
    for (int k = 0; k < 6; ++k) {
      Point tip = Toward(p, turn + kPi + b.rng.Uniform(-0.5, 0.5), size * 0.9);
      b.Line(p, tip, b.canvas.Pixel() * 0.9, Mix(c, kShade, 0.3));
      Disc(b.cr(), tip.x, tip.y, 0.0025, Hex("6a3a20"));
    }
  }
}

// Fruit.

/// Small stone fruit hanging a few together, each on its own stalk from one point: the osmanthus's and the
/// chinaberry's long ellipsoid ones, the camphor's round berries, each in a small green cup.
void HangingDrupes(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  bool ellipsoid = b.s.fruitForm.find("ellipsoid") != std::string::npos;
  bool cupped = b.s.fruitForm.find("berry-like") != std::string::npos;
  for (int i = 0; i < count; ++i) {
    Point top = b.Around(0.75);
    for (int j = 0, n = b.rng.Int(2, 5); j < n; ++j) {
      double r = 0.014, a = kPi + (j - (n - 1) / 2.0) * 0.5 + b.rng.Uniform(-0.15, 0.15);
      Point p = Toward(top, a, b.rng.Uniform(0.025, 0.04));
      b.Line(top, {p.x, p.y + r}, b.canvas.Pixel() * 1.2, Mix(kCalyx, kShade, 0.2));
      if (cupped) Disc(b.cr(), p.x, p.y + r * 0.8, r * 0.55, kCalyx, 1, 0.6);
      Ball(b.cr(), p, r, Mix(c, kShade, b.rng.Uniform(0, 0.12)), ellipsoid ? 1.35 : 1);
    }
  }
}

/// The jacaranda: round, flat, woody capsules like little castanets, with the seam between their two halves.
void FlatCapsules(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.8);
    Stalk(b.cr(), b.canvas, {p.x, p.y + 0.045}, {p.x, p.y + 0.026}, Mix(c, kShade, 0.3));
    double r = b.rng.Uniform(0.024, 0.03), squash = b.rng.Uniform(0.8, 1);
    Disc(b.cr(), p.x + r * 0.08, p.y - r * 0.1, r, Mix(c, kShade, 0.4), 1, squash);
    Disc(b.cr(), p.x, p.y, r * 0.93, c, 1, squash);
    // Dry wood is matte: a soft light on one valve, no glint.
    Disc(b.cr(), p.x - r * 0.3, p.y + r * 0.2, r * 0.45, Mix(c, kSun, 0.25), 0.45, squash);
    // The seam where the two valves meet runs down the middle with a wavy edge.
    for (int k = 0; k < 6; ++k) {
      double y0 = p.y + r * squash * (0.9 - 0.3 * k), y1 = y0 - r * squash * 0.3;
      b.Line({p.x + (k % 2 ? r * 0.08 : -r * 0.08), y0}, {p.x + (k % 2 ? -r * 0.08 : r * 0.08), y1},
             b.canvas.Pixel() * 1.2, Mix(c, kShade, 0.55), 0.85);
    }
  }
}

/// The flame tree: long, flat, woody pods like dark straps, hanging from the middle of the crown, narrow at
/// the stalk and rounded at the end.
void StrapPods(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  constexpr int kSteps = 24;
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.7);
    double length = b.rng.Uniform(0.17, 0.22), half = 0.016, bend = b.rng.Uniform(-0.05, 0.05);
    Point top{p.x, p.y + length * 0.45};
    auto along = [&](double t, double side) {
      double w = half * std::sqrt(std::min(1.0, t / 0.08));
      if (t > 0.88) w *= std::sqrt(std::max(0.0, 1 - std::pow((t - 0.88) / 0.12, 2)));
      return Point{top.x + bend * t * t + side * w, top.y - length * t};
    };
    for (int i2 = 0; i2 <= kSteps; ++i2) {
      Point q = along(static_cast<double>(i2) / kSteps, -1);
      cairo_line_to(b.cr(), q.x, q.y);
    }
    for (int i2 = kSteps; i2 >= 0; --i2) {
      Point q = along(static_cast<double>(i2) / kSteps, 1);
      cairo_line_to(b.cr(), q.x, q.y);
    }
    cairo_close_path(b.cr());
    SetColour(b.cr(), c);
    cairo_fill_preserve(b.cr());
    SetColour(b.cr(), Mix(c, kShade, 0.45), 0.8);
    cairo_set_line_width(b.cr(), b.canvas.Pixel());
    cairo_stroke(b.cr());
    // A glint along the lit edge of the woody valve.
    for (int i2 = 2; i2 < kSteps - 2; ++i2) {
      Point q = along(static_cast<double>(i2) / kSteps, -0.45);
      cairo_line_to(b.cr(), q.x, q.y);
    }
    SetColour(b.cr(), Mix(c, kSun, 0.35), 0.6);
    cairo_set_line_width(b.cr(), b.canvas.Pixel() * 1.4);
    cairo_stroke(b.cr());
  }
}

/// The maple: pairs of winged keys, their wings spread wide from two joined seeds, on a hanging stalk.
void WingedPairs(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point top = b.Around(0.8);
    Point join{top.x + b.rng.Uniform(-0.01, 0.01), top.y - 0.028};
    Stalk(b.cr(), b.canvas, top, join, Mix(c, kShade, 0.4));
    double turn = b.rng.Uniform(-0.3, 0.3);
    for (int side : {-1, 1}) {
      // A dab turned by a runs out along (-sin a, cos a): near pi/2 each wing reaches out sideways and up.
      double a = turn + side * 1.9;
      Colour wing = Mix(c, side > 0 ? kShade : kSun, 0.12);
      Dab(b.cr(), Leaf::Lanceolate, join.x, join.y, 0.05, a, wing, 0.9);
      b.Line(join, Toward(join, a, 0.045), b.canvas.Pixel(), Mix(c, kShade, 0.35), 0.6);
      Point seed = Toward(join, a, 0.006);
      Disc(b.cr(), seed.x, seed.y, 0.0065, Mix(c, kShade, 0.3));
    }
  }
}

/// The goldenrain tree: papery lanterns of three sides, pointed at the foot, hanging in sprays.
void Lanterns(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point top = b.Around(0.8);
    Point p{top.x + b.rng.Uniform(-0.01, 0.01), top.y - 0.02};
    Stalk(b.cr(), b.canvas, top, p, Hex("7a5a3a"));
    double size = b.rng.Uniform(0.075, 0.09), tilt = kPi + b.rng.Uniform(-0.25, 0.25);
    Dab(b.cr(), Leaf::Ovate, p.x + 0.003, p.y - 0.003, size * 1.04, tilt, Mix(c, kShade, 0.35), 0.9);
    Dab(b.cr(), Leaf::Ovate, p.x, p.y, size, tilt, Mix(c, kSun, b.rng.Uniform(0, 0.2)), 0.95);
    Dab(b.cr(), Leaf::Lanceolate, p.x + 0.006, p.y, size * 0.95, tilt - 0.08, Mix(c, kShade, 0.18), 0.8);
    // The ribs of the three papery valves run from the stalk to the point.
    Point tip = Toward(p, tilt, size);
    for (double across : {-0.4, 0.0, 0.4}) {
      cairo_move_to(b.cr(), p.x, p.y);
      Point mid = Toward(p, tilt, size * 0.55);
      cairo_curve_to(b.cr(), mid.x + across * size * 0.5, mid.y, mid.x + across * size * 0.35, mid.y, tip.x,
                     tip.y);
    }
    SetColour(b.cr(), Mix(c, kShade, 0.4), 0.6);
    cairo_set_line_width(b.cr(), b.canvas.Pixel());
    cairo_stroke(b.cr());
  }
}

/// The katsura: little curved pods, two to four together on a short stalk.
void CurvedPods(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.8);
    for (int j = 0, n = b.rng.Int(2, 5); j < n; ++j) {
      double a = kPi + (j - (n - 1) / 2.0) * 0.45, length = b.rng.Uniform(0.028, 0.036);
      Point mid = Toward(p, a, length * 0.55), tip = Toward(p, a + 0.6, length);
      cairo_move_to(b.cr(), p.x, p.y);
      cairo_curve_to(b.cr(), mid.x, mid.y, mid.x, mid.y, tip.x, tip.y);
      SetColour(b.cr(), Mix(c, kShade, 0.35));
      cairo_set_line_width(b.cr(), 0.011);
      cairo_stroke_preserve(b.cr());
      SetColour(b.cr(), Mix(c, kSun, b.rng.Uniform(0, 0.2)));
      cairo_set_line_width(b.cr(), 0.0075);
      cairo_stroke(b.cr());
    }
  }
}

/// The pachylarnax: an egg-shaped woody cluster of follicles, split along their seams to show red seeds.
void WoodyAggregates(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.75);
    double r = b.rng.Uniform(0.026, 0.032);
    Stalk(b.cr(), b.canvas, {p.x, p.y + r * 1.4 + 0.02}, {p.x, p.y + r * 1.3}, Mix(c, kShade, 0.4));
    Ball(b.cr(), p, r, c, 1.35);
    SetColour(b.cr(), Mix(c, kShade, 0.5), 0.75);
    cairo_set_line_width(b.cr(), b.canvas.Pixel() * 1.2);
    for (double across : {-0.55, 0.0, 0.55}) {
      cairo_move_to(b.cr(), p.x + across * r * 0.5, p.y + r * 1.25);
      cairo_curve_to(b.cr(), p.x + across * r * 1.1, p.y + r * 0.4, p.x + across * r * 1.1, p.y - r * 0.4,
                     p.x + across * r * 0.5, p.y - r * 1.25);
    }
    cairo_stroke(b.cr());
    for (int k = 0; k < 2; ++k)
      Disc(b.cr(), p.x + b.rng.Uniform(-0.5, 0.5) * r, p.y + b.rng.Uniform(-0.6, 0.6) * r, r * 0.18,
           Hex("c8302a"));
  }
}

}  // namespace

void Ball(cairo_t* cr, Point p, double r, Colour c, double tall) {
  Disc(cr, p.x + r * 0.1, p.y - r * 0.12, r, Mix(c, kShade, 0.35), 1, tall);
  Disc(cr, p.x, p.y, r * 0.92, c, 1, tall);
  Disc(cr, p.x - r * 0.35, p.y + r * 0.35 * tall, r * 0.28, Mix(c, kSun, 0.6), 0.85);
}

void Stalk(cairo_t* cr, const Canvas& canvas, Point from, Point to, Colour c) {
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, from.x, from.y - 0.02, to.x, to.y + 0.03, to.x, to.y);
  SetColour(cr, c, 0.9);
  cairo_set_line_width(cr, canvas.Pixel() * 1.2);
  cairo_stroke(cr);
}

bool PaintFlowerForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius) {
  static const std::map<std::string, std::function<void(const Bunch&)>> forms = {
      {"axils", AxilClusters},    {"hanging", HangingClusters}, {"threads", ThreadTufts},
      {"calyx", CalyxBells},      {"bells", BellSprays},        {"flame", FlameFlowers},
      {"panicle", YellowPanicles}};
  auto form = forms.find(s.bloomKind);
  if (form == forms.end() || !s.bloom) return false;
  form->second(Bunch{canvas, rng, s, centre, radius});
  return true;
}

bool PaintFruitForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius,
                    double share) {
  // How many a bunch carries when its share is whole.
  static const std::map<std::string, std::pair<int, std::function<void(const Bunch&, int)>>> forms = {
      {"capsules", {3, FlatCapsules}},    {"longpods", {1, StrapPods}},   {"keys", {4, WingedPairs}},
      {"lanterns", {4, Lanterns}},        {"drupes", {3, HangingDrupes}}, {"curved", {3, CurvedPods}},
      {"aggregate", {2, WoodyAggregates}}};
  auto form = forms.find(s.fruitKind);
  if (form == forms.end()) return false;
  int count = std::max(1, static_cast<int>(std::round(form->second.first * share * rng.Uniform(0.6, 1.3))));
  form->second.second(Bunch{canvas, rng, s, centre, radius}, count);
  return true;
}

}  // namespace painter
