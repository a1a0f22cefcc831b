#include "forms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace painter {

namespace {

const Colour kCalyx = Hex("5e7a3c");

/// What a form needs to place its parts: the bunch, the species and the stream of chance.
struct Bunch {
  const Canvas& canvas;
  Rng& rng;
  const Species& s;
  Point centre;
  double radius;

  cairo_t* cr() const { return canvas.cr(); }
  /// One pixel of the picture in the units now drawn in, which a card's close-up scales.
  double Hair() const {
    double dx = 1, dy = 0;
    cairo_device_to_user_distance(cr(), &dx, &dy);
    return std::hypot(dx, dy);
  }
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
  // The clusters crowd the axils near the bunch's middle.
  for (int i = 0; i < 4; ++i) {
    Point at = b.Around(0.4);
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
  // The tufts come out of the nodes of the twig, close along it.
  for (int i = 0; i < 6; ++i) {
    Point p = b.Around(0.3);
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

/// A branching flower stalk from the foot of a bunch: a main axis leaning by `lean` and side stalks off it,
/// each ending where a flower or a knot of them sits. Returns the ends.
std::vector<Point> Panicle(const Bunch& b, Point foot, double lean, double length, int sides, double width,
                           Colour c) {
  Point top = Toward(foot, lean, length);
  b.Line(foot, top, width, c, 0.9);
  std::vector<Point> ends{top};
  for (int k = 0; k < sides; ++k) {
    double t = 0.3 + 0.6 * k / std::max(1, sides - 1), side = k % 2 ? 1 : -1;
    Point on{foot.x + (top.x - foot.x) * t, foot.y + (top.y - foot.y) * t};
    Point end =
        Toward(on, lean + side * b.rng.Uniform(0.7, 1.1), length * (1 - t) * b.rng.Uniform(0.45, 0.7));
    b.Line(on, end, width * 0.7, c, 0.85);
    ends.push_back(end);
  }
  return ends;
}

/// The chinaberry: loose sprays of starry lilac flowers, each of five narrow petals round a dark violet tube.
void LilacStars(const Bunch& b) {
  Colour c = *b.s.bloom;
  const Colour tube = Hex("5e3a7a");
  for (int i = 0; i < 2; ++i) {
    Point foot = b.Around(0.3);
    auto ends = Panicle(b, foot, b.rng.Uniform(-0.6, 0.6), b.rng.Uniform(0.08, 0.11), 5,
                        b.canvas.Pixel() * 1.1, Mix(Hex("7a8a5a"), kShade, 0.2));
    for (const auto& end : ends)
      for (int j = 0, n = b.rng.Int(2, 3); j < n; ++j) {
        Point p{end.x + b.rng.Uniform(-0.012, 0.012), end.y + b.rng.Uniform(-0.012, 0.012)};
        double turn = b.rng.Uniform(0, 2 * kPi), size = b.rng.Uniform(0.013, 0.016);
        for (int k = 0; k < 5; ++k)
          Dab(b.cr(), Leaf::Lanceolate, p.x, p.y, size, turn + k * 2 * kPi / 5,
              Mix(c, k % 2 ? kShade : kSun, b.rng.Uniform(0.05, 0.2)));
        Disc(b.cr(), p.x, p.y, size * 0.26, tube);
        Disc(b.cr(), p.x - size * 0.06, p.y + size * 0.06, size * 0.1, Hex("e8d070"), 0.9);
      }
  }
}

/// The loquat: a stout upright spray at the shoot's tip, its stalks felted rust-brown, crowded with small
/// white five-petalled flowers sitting in woolly cups.
void WoollySpray(const Bunch& b) {
  Colour c = *b.s.bloom;
  const Colour felt = Hex("a8744a");
  Point foot = b.Around(0.2);
  double lean = b.rng.Uniform(-0.25, 0.25);
  auto ends = Panicle(b, foot, lean, b.rng.Uniform(0.1, 0.13), 8, b.canvas.Pixel() * 2, felt);
  for (const auto& end : ends)
    for (int j = 0, n = b.rng.Int(5, 8); j < n; ++j) {
      Point p{end.x + b.rng.Uniform(-0.018, 0.018), end.y + b.rng.Uniform(-0.012, 0.018)};
      double size = b.rng.Uniform(0.008, 0.011), turn = b.rng.Uniform(0, 2 * kPi);
      Disc(b.cr(), p.x, p.y - size * 0.4, size * 0.8, felt, 0.95);
      for (int k = 0; k < 5; ++k) {
        double a = turn + k * 2 * kPi / 5;
        Disc(b.cr(), p.x + std::cos(a) * size * 0.55, p.y + std::sin(a) * size * 0.55, size * 0.5,
             Mix(c, kShade, 0.25), 0.9);
        Disc(b.cr(), p.x + std::cos(a) * size * 0.5, p.y + std::sin(a) * size * 0.5, size * 0.42, c);
      }
      Disc(b.cr(), p.x, p.y, size * 0.22, Hex("d8b85a"));
    }
}

/// The camphor: sprays of tiny greenish-white flowers of six tepals on thin stalks from the leaf axils.
void AxilSprays(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 3; ++i) {
    Point foot = b.Around(0.6);
    auto ends = Panicle(b, foot, b.rng.Uniform(-0.9, 0.9), b.rng.Uniform(0.07, 0.09), 4, b.canvas.Pixel(),
                        Mix(c, kShade, 0.45));
    for (const auto& end : ends) {
      double size = 0.009, turn = b.rng.Uniform(0, kPi);
      for (int k = 0; k < 6; ++k) {
        double a = turn + k * kPi / 3;
        Disc(b.cr(), end.x + std::cos(a) * size * 0.6, end.y + std::sin(a) * size * 0.6, size * 0.45,
             Mix(c, k < 3 ? kSun : kShade, 0.15));
      }
      Disc(b.cr(), end.x, end.y, size * 0.3, Mix(c, Hex("c8b040"), 0.5));
    }
  }
}

/// The tallow tree: slender spikes of tiny yellow-green flowers standing up from the shoots' tips, the few
/// female flowers at their foot.
void Spikes(const Bunch& b) {
  Colour c = *b.s.bloom;
  for (int i = 0; i < 3; ++i) {
    Point foot = b.Around(0.7);
    double lean = b.rng.Uniform(-0.45, 0.45), length = b.rng.Uniform(0.09, 0.12);
    Point top = Toward(foot, lean + b.rng.Uniform(-0.1, 0.1), length);
    b.Line(foot, top, b.Hair() * 1.4, Mix(c, kShade, 0.4), 0.85);
    for (int j = 0; j < 24; ++j) {
      double t = 0.12 + 0.88 * j / 23.0, across = b.rng.Uniform(-1, 1) * 0.0065 * (1.1 - t * 0.5);
      Point p{foot.x + (top.x - foot.x) * t + across, foot.y + (top.y - foot.y) * t};
      Disc(b.cr(), p.x, p.y, 0.0058, Mix(c, kShade, 0.25), 0.8);
      Disc(b.cr(), p.x - 0.001, p.y + 0.001, 0.0045, Mix(c, kSun, b.rng.Uniform(0, 0.35)));
    }
    // The female flowers: a small green knob or two with three curled styles.
    Point f = Toward(foot, lean + kPi / 2, 0.008);
    Disc(b.cr(), f.x, f.y, 0.007, kCalyx);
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
  // The osmanthus's are few to a stalk and long like olives, each hanging clear of the next.
  bool olive = b.s.fruitForm.find("olive") != std::string::npos;
  for (int i = 0; i < count; ++i) {
    // Each cluster hangs from one leaf axil of the shoot.
    Point top = OnFruitingShoot(b.rng, b.centre, b.radius);
    for (int j = 0, n = olive ? b.rng.Int(1, 3) : b.rng.Int(2, 5); j < n; ++j) {
      double r = 0.014, a = kPi + (j - (n - 1) / 2.0) * (olive ? 0.8 : 0.5) + b.rng.Uniform(-0.15, 0.15);
      Point p = Toward(top, a, b.rng.Uniform(0.025, 0.04) * (olive ? 1.3 : 1));
      b.Line(top, {p.x, p.y + r}, b.canvas.Pixel() * 1.2, Mix(kCalyx, kShade, 0.2));
      if (cupped) Disc(b.cr(), p.x, p.y + r * 0.8, r * 0.55, kCalyx, 1, 0.6);
      Ball(b.cr(), p, r, Mix(c, kShade, b.rng.Uniform(0, 0.12)), olive ? 1.6 : ellipsoid ? 1.35 : 1);
    }
  }
}

/// The loquat: fruit hanging in a cluster from a felted stalk, each a little taller than round, with the
/// dry dark star of its calyx at its lower end.
void LoquatCluster(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  const Colour felt = Hex("8a6a4a");
  for (int i = 0; i < count; ++i) {
    Point top = OnFruitingShoot(b.rng, b.centre, b.radius);
    for (int j = 0, n = b.rng.Int(4, 7); j < n; ++j) {
      double r = b.rng.Uniform(0.024, 0.028), a = kPi + (j - (n - 1) / 2.0) * 0.45 + b.rng.Uniform(-0.1, 0.1);
      Point p = Toward(top, a, b.rng.Uniform(0.035, 0.06));
      b.Line(top, {p.x, p.y + r}, b.canvas.Pixel() * 1.6, felt);
      Ball(b.cr(), p, r, Mix(c, b.rng.Chance(0.4) ? kShade : kSun, b.rng.Uniform(0, 0.12)), 1.12);
      for (int k = 0; k < 5; ++k)
        Dab(b.cr(), Leaf::Lanceolate, p.x, p.y - r * 1.02, r * 0.32, k * 2 * kPi / 5, Hex("4a3a2a"), 0.9);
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

/// The goldenrain tree: papery lanterns of three sides, blown up like bladders, broad at the stalk and drawn
/// to a point at the foot, netted with fine veins, hanging in sprays.
void Lanterns(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  // The spray's branches all spring from one point of the shoot above.
  Point hub{b.centre.x - b.radius * 0.15, b.centre.y + b.radius * 0.5};
  for (int i = 0; i < count; ++i) {
    Point top = b.Around(0.8);
    Point p{top.x + b.rng.Uniform(-0.01, 0.01), top.y - 0.02};
    b.Line(hub, top, b.Hair() * 1.2, Mix(c, Hex("7a5a3a"), 0.5), 0.7);
    Stalk(b.cr(), b.canvas, top, p, Hex("7a5a3a"));
    double size = b.rng.Uniform(0.075, 0.09), tilt = kPi + b.rng.Uniform(-0.25, 0.25);
    // A heart turned point down: its lobes are the bladder's shoulders round the stalk.
    Dab(b.cr(), Leaf::Heart, p.x + 0.003, p.y - 0.003, size * 1.04, tilt, Mix(c, kShade, 0.35), 0.9);
    Dab(b.cr(), Leaf::Heart, p.x, p.y, size, tilt, Mix(c, kSun, b.rng.Uniform(0.05, 0.25)), 0.95);
    Dab(b.cr(), Leaf::Lanceolate, p.x + 0.008, p.y - size * 0.1, size * 0.85, tilt - 0.1,
        Mix(c, kShade, 0.15), 0.7);
    // The ribs of the three papery valves run from the stalk to the point, the veins between them.
    Point tip = Toward(p, tilt, size);
    SetColour(b.cr(), Mix(c, kShade, 0.4), 0.6);
    cairo_set_line_width(b.cr(), b.Hair() * 1.1);
    for (double across : {-0.5, 0.0, 0.5}) {
      cairo_move_to(b.cr(), p.x, p.y);
      Point mid = Toward(p, tilt, size * 0.45);
      cairo_curve_to(b.cr(), mid.x + across * size * 0.7, mid.y, mid.x + across * size * 0.45,
                     mid.y - size * 0.2, tip.x, tip.y);
    }
    cairo_stroke(b.cr());
    SetColour(b.cr(), Mix(c, kShade, 0.25), 0.4);
    cairo_set_line_width(b.cr(), b.Hair() * 0.8);
    for (int k = 0; k < 7; ++k) {
      double t = 0.2 + 0.1 * k;
      Point on = Toward(p, tilt, size * t);
      double half = size * 0.4 * std::sin(kPi * std::min(1.0, t * 1.15));
      cairo_move_to(b.cr(), on.x - half, on.y + size * 0.04);
      cairo_curve_to(b.cr(), on.x - half * 0.4, on.y - size * 0.04, on.x + half * 0.4, on.y - size * 0.04,
                     on.x + half, on.y + size * 0.04);
    }
    cairo_stroke(b.cr());
  }
}

/// The tallow tree: its capsules have shed their brown valves and hold up their seeds, three together round a
/// little brown column, white with wax, on stalks from the tip of the shoot.
void WaxSeeds(const Bunch& b, int count) {
  const Colour wax = b.s.fruit, column = Hex("5a4030");
  Point hub{b.centre.x, b.centre.y + b.radius * 0.5};
  for (int i = 0; i < count; ++i) {
    Point p = b.Around(0.8);
    b.Line(hub, p, b.Hair() * 1.2, column, 0.8);
    Disc(b.cr(), p.x, p.y, 0.006, column);
    for (int j = 0; j < 3; ++j) {
      double a = j * 2 * kPi / 3 + b.rng.Uniform(-0.2, 0.2);
      Point seed{p.x + std::cos(a) * 0.011, p.y + std::sin(a) * 0.011};
      Disc(b.cr(), seed.x + 0.0015, seed.y - 0.0015, 0.0105, Mix(wax, kShade, 0.35));
      Disc(b.cr(), seed.x, seed.y, 0.0095, wax);
      Disc(b.cr(), seed.x - 0.003, seed.y + 0.003, 0.003, Mix(wax, kSun, 0.8), 0.9);
    }
    // A valve still clinging under some of them.
    if (b.rng.Chance(0.35))
      Dab(b.cr(), Leaf::Ovate, p.x + 0.006, p.y - 0.008, 0.016, kPi + 0.6, Mix(column, kSun, 0.2));
  }
}

/// The katsura: little curved pods, two to four together on a short stalk.
void CurvedPods(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  for (int i = 0; i < count; ++i) {
    Point p = OnFruitingShoot(b.rng, b.centre, b.radius);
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
    // Each hangs on its short stout stalk from the shoot.
    Point top = OnFruitingShoot(b.rng, b.centre, b.radius);
    double r = b.rng.Uniform(0.026, 0.032);
    Point p{top.x, top.y - r * 1.3 - 0.02};
    Stalk(b.cr(), b.canvas, top, {p.x, p.y + r * 1.3}, Mix(c, kShade, 0.4));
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

/// The walnut: round green husks, one to three together at the tip of the shoot on a short stout stalk, their
/// skin freckled with pale pores.
void Husks(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  Point top = OnFruitingShoot(b.rng, b.centre, b.radius);
  count = std::min(count, 3);
  for (int i = 0; i < count; ++i) {
    double a = kPi + (i - (count - 1) / 2.0) * 1.1 + b.rng.Uniform(-0.1, 0.1), r = b.rng.Uniform(0.044, 0.05);
    Point p = Toward(top, a, 0.025 + r * 1.2);
    b.Line(top, Toward(top, a, 0.04), b.canvas.Pixel() * 2.5, Mix(kCalyx, kShade, 0.3));
    Ball(b.cr(), p, r, Mix(c, kShade, b.rng.Uniform(0, 0.1)), 1.06);
    for (int k = 0; k < 14; ++k) {
      double u = b.rng.Uniform(0, 2 * kPi), d = r * 0.8 * std::sqrt(b.rng.Unit());
      Disc(b.cr(), p.x + std::cos(u) * d, p.y + std::sin(u) * d, r * 0.05, Mix(c, kSun, 0.55), 0.85);
    }
  }
}

/// The chestnut: burs thick with long fine spines, green ripening to yellow-brown, one to three together; in
/// a bunch of them one has split open and shows the glossy brown nuts inside.
void Burs(const Bunch& b, int count) {
  Colour c = b.s.fruit;
  const Colour nut = Hex("6a3e22");
  Point top = OnFruitingShoot(b.rng, b.centre, b.radius);
  for (int i = 0; i < count; ++i) {
    double a = kPi + (i - (count - 1) / 2.0) * 1.0, r = 0.04;
    Point p = Toward(top, a, r * 1.4);
    auto spines = [&](int n, double from, double to, Colour tone) {
      for (int j = 0; j < n; ++j) {
        double u = (j + b.rng.Unit()) * 2 * kPi / n, l = r * b.rng.Uniform(to * 0.85, to);
        b.Line({p.x + std::cos(u) * r * from, p.y + std::sin(u) * r * from},
               {p.x + std::cos(u) * l, p.y + std::sin(u) * l}, b.Hair() * 1.3, tone, 0.9);
      }
    };
    spines(40, 0.6, 1.55, Mix(c, kShade, 0.3));
    Disc(b.cr(), p.x, p.y, r * 0.9, Mix(c, kShade, 0.15));
    spines(40, 0.1, 1.15, Mix(c, kSun, 0.25));
    if (count > 1 && i == count - 1) {
      // The husk gapes in a star, the nuts showing between its valves.
      Disc(b.cr(), p.x, p.y, r * 0.62, Mix(c, kSun, 0.45));
      for (int k = -1; k <= 1; k += 2) {
        Point n{p.x + k * r * 0.3, p.y + r * 0.02};
        Disc(b.cr(), n.x, n.y, r * 0.4, Mix(nut, kShade, 0.3), 1, 1.15);
        Disc(b.cr(), n.x - r * 0.03, n.y + r * 0.03, r * 0.36, nut, 1, 1.15);
        Disc(b.cr(), n.x - r * 0.12, n.y + r * 0.14, r * 0.09, Mix(nut, kSun, 0.55), 0.9);
      }
    }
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

Point OnFruitingShoot(Rng& rng, Point centre, double radius) {
  double along = rng.Uniform(-0.25, 1);
  return {centre.x + along * kShootReach * radius, centre.y + along * kShootRise * radius};
}

bool HangsFromShoot(const std::string& fruitKind) {
  static const std::set<std::string> hanging = {
      "cherry", "ginkgo", "figs",     "beads",  "strings", "bracts", "samaras",   "pods",   "boats",
      "woody",  "straps", "follicle", "drupes", "loquats", "curved", "aggregate", "walnut", "bur"};
  return hanging.count(fruitKind) > 0;
}

bool PaintFlowerForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius) {
  static const std::map<std::string, std::function<void(const Bunch&)>> forms = {
      {"axils", AxilClusters},     {"hanging", HangingClusters}, {"threads", ThreadTufts},
      {"calyx", CalyxBells},       {"bells", BellSprays},        {"flame", FlameFlowers},
      {"panicle", YellowPanicles}, {"spikes", Spikes},           {"stars", LilacStars},
      {"woolly", WoollySpray},     {"axilsprays", AxilSprays}};
  auto form = forms.find(s.bloomKind);
  if (form == forms.end() || !s.bloom) return false;
  form->second(Bunch{canvas, rng, s, centre, radius});
  return true;
}

bool PaintFruitForm(const Canvas& canvas, Rng& rng, const Species& s, Point centre, double radius,
                    double share) {
  // How many a bunch carries when its share is whole.
  static const std::map<std::string, std::pair<int, std::function<void(const Bunch&, int)>>> forms = {
      {"capsules", {3, FlatCapsules}},     {"longpods", {1, StrapPods}},   {"keys", {4, WingedPairs}},
      {"lanterns", {4, Lanterns}},         {"drupes", {3, HangingDrupes}}, {"curved", {3, CurvedPods}},
      {"aggregate", {2, WoodyAggregates}}, {"walnut", {2, Husks}},         {"bur", {2, Burs}},
      {"tallow", {6, WaxSeeds}},           {"loquats", {2, LoquatCluster}}};
  auto form = forms.find(s.fruitKind);
  if (form == forms.end()) return false;
  int count = std::max(1, static_cast<int>(std::round(form->second.first * share * rng.Uniform(0.6, 1.3))));
  form->second.second(Bunch{canvas, rng, s, centre, radius}, count);
  return true;
}

}  // namespace painter
