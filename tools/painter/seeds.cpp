#include "seeds.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace painter {

namespace {

/// What a study needs: the card, its stream of chance and the place of the subject.
struct Study {
  const Canvas& canvas;
  Rng& rng;
  Point centre;

  cairo_t* cr() const { return canvas.cr(); }
  /// The places of n seeds laid loosely in a ring about the centre, `spread` from it.
  std::vector<Point> Ring(int n, double spread) const {
    std::vector<Point> places;
    double turn = rng.Uniform(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
      double a = turn + i * 2 * kPi / n + rng.Uniform(-0.2, 0.2);
      places.push_back({centre.x + std::cos(a) * spread, centre.y + std::sin(a) * spread * 0.9});
    }
    return places;
  }
};

/// An oval along the angle (from upright), `length` long and `width` wide, as the current path.
void OvalPath(cairo_t* cr, Point p, double length, double width, double angle) {
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, width / 2, length / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

/// One seed: a shaded oval, lit from the upper left, with a thin ink edge; `gloss` adds a bright glint.
void Seed(const Study& st, Point p, double length, double width, double angle, Colour c, bool gloss) {
  cairo_t* cr = st.cr();
  OvalPath(cr, {p.x + 0.012, p.y - 0.016}, length, width, angle);
  SetColour(cr, Mix(c, kShade, 0.4));
  cairo_fill(cr);
  OvalPath(cr, p, length, width, angle);
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  Ink(st.canvas, 1.2, 0.45);
  cairo_new_path(cr);
  OvalPath(cr, {p.x - width * 0.18, p.y + length * 0.12}, length * 0.5, width * 0.35, angle);
  SetColour(cr, Mix(c, kSun, gloss ? 0.7 : 0.3), gloss ? 0.75 : 0.45);
  cairo_fill(cr);
}

/// Lines along a seed: the ridges of a stone or the seam of a nut.
void Ridges(const Study& st, Point p, double length, double width, double angle, int n, Colour c) {
  cairo_t* cr = st.cr();
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, angle);
  for (int k = 0; k < n; ++k) {
    double x = (n == 1 ? 0 : -0.6 + 1.2 * k / (n - 1)) * width / 2;
    double reach = length / 2 * std::sqrt(1 - std::pow(x / (width / 2), 2)) * 0.9;
    cairo_move_to(cr, x, -reach);
    cairo_curve_to(cr, x * 1.2, -reach * 0.3, x * 1.2, reach * 0.3, x, reach);
  }
  cairo_restore(cr);
  SetColour(cr, Mix(c, kShade, 0.5), 0.75);
  cairo_set_line_width(cr, st.canvas.Pixel() * 1.6);
  cairo_stroke(cr);
}

/// A papery wing, lit from the upper left, with its fine veins.
void Wing(const Study& st, Point base, double length, double angle, Colour c, Leaf shape) {
  cairo_t* cr = st.cr();
  Dab(cr, shape, base.x, base.y, length, angle, Mix(c, kShade, 0.2), 0.85);
  Dab(cr, shape, base.x - 0.008, base.y + 0.008, length * 0.94, angle, c, 0.9);
  SetColour(cr, Mix(c, kShade, 0.35), 0.5);
  cairo_set_line_width(cr, st.canvas.Pixel());
  for (double spread : {-0.12, 0.0, 0.12}) {
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, base.x - std::sin(angle + spread) * length * 0.85,
                  base.y + std::cos(angle + spread) * length * 0.85);
  }
  cairo_stroke(cr);
}

// The studies, one per species whose seeds have a form of their own.

/// Stones laid in a ring, each turned a little and ridged along its length.
void RidgedStones(const Study& st, int count, double length, double width, double turn, int ridges, Colour c,
                  Colour ridge) {
  for (Point p : st.Ring(count, 0.3)) {
    double a = st.rng.Uniform(-turn, turn);
    Seed(st, p, length, width, a, c, false);
    Ridges(st, p, length, width, a, ridges, ridge);
  }
}

/// The sweet osmanthus: long pale stones with fine ridges.
void OsmanthusStones(const Study& st) {
  RidgedStones(st, 3, 0.42, 0.2, 0.8, 3, Hex("b89a70"), Hex("b89a70"));
}

/// The maple: pairs of keys, two seeds joined at their base with their red wings spread wide.
void MapleKeys(const Study& st) {
  const Colour wing = Hex("c25a44"), nut = Hex("8a4a32");
  for (int pair = 0; pair < 2; ++pair) {
    Point join{st.centre.x + (pair ? 0.32 : -0.28), st.centre.y + (pair ? -0.28 : 0.3)};
    double turn = st.rng.Uniform(-0.3, 0.3);
    for (int side : {-1, 1}) {
      double a = turn + side * 1.85;
      Wing(st, join, 0.62, a, Mix(wing, kSun, side > 0 ? 0 : 0.12), Leaf::Lanceolate);
      Point seed{join.x - std::sin(a) * 0.06, join.y + std::cos(a) * 0.06};
      Seed(st, seed, 0.13, 0.1, a, nut, false);
    }
  }
}

/// The walnut: a round nut in its deeply wrinkled shell, a raised seam round its middle and a point at its
/// tip, and half a shell beside it with the two-lobed kernel inside.
void Walnuts(const Study& st) {
  const Colour shell = Hex("b48c5a"), kernel = Hex("d8b880");
  cairo_t* cr = st.cr();
  Point whole{st.centre.x - 0.3, st.centre.y + 0.16}, half{st.centre.x + 0.32, st.centre.y - 0.16};
  double a = st.rng.Uniform(-0.4, 0.4);
  Seed(st, whole, 0.62, 0.55, a, shell, false);
  // The wrinkles: short winding grooves packed over the shell, darker than it.
  SetColour(cr, Mix(shell, kShade, 0.4), 0.7);
  cairo_set_line_width(cr, 0.014);
  for (int k = 0; k < 56; ++k) {
    double u = st.rng.Uniform(0, 2 * kPi), d = 0.23 * std::sqrt(st.rng.Unit());
    Point q{whole.x + std::cos(u) * d * 0.88, whole.y + std::sin(u) * d};
    double turn = st.rng.Uniform(0, 2 * kPi);
    cairo_move_to(cr, q.x, q.y);
    cairo_curve_to(cr, q.x + std::cos(turn) * 0.03, q.y + std::sin(turn) * 0.03,
                   q.x + std::cos(turn + 1.6) * 0.04, q.y + std::sin(turn + 1.6) * 0.04,
                   q.x + std::cos(turn + 0.8) * 0.05, q.y + std::sin(turn + 0.8) * 0.05);
  }
  cairo_stroke(cr);
  Ridges(st, whole, 0.62, 0.55, a, 1, Mix(shell, kShade, 0.25));
  Point tip{whole.x - std::sin(a) * 0.32, whole.y + std::cos(a) * 0.32};
  Dab(cr, Leaf::Lanceolate, tip.x, tip.y - std::cos(a) * 0.03, 0.05, a, Mix(shell, kShade, 0.3));
  // The half shell: its rim, the woody wall inside, and the kernel's two wrinkled lobes.
  double b = st.rng.Uniform(-0.3, 0.3);
  Seed(st, half, 0.6, 0.53, b, shell, false);
  OvalPath(cr, half, 0.51, 0.44, b);
  SetColour(cr, Mix(shell, kShade, 0.25));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    Point lobe{half.x + std::cos(b) * side * 0.1, half.y + std::sin(b) * side * 0.1};
    OvalPath(cr, lobe, 0.44, 0.18, b + side * 0.08);
    SetColour(cr, Mix(kernel, kSun, side < 0 ? 0.2 : 0));
    cairo_fill(cr);
    SetColour(cr, Mix(kernel, kShade, 0.35), 0.7);
    cairo_set_line_width(cr, 0.01);
    for (double t = -0.15; t < 0.17; t += 0.06) {
      Point q{lobe.x - std::sin(b) * t, lobe.y + std::cos(b) * t};
      cairo_move_to(cr, q.x - std::cos(b) * 0.05, q.y - std::sin(b) * 0.05);
      cairo_curve_to(cr, q.x, q.y + 0.025, q.x, q.y - 0.025, q.x + std::cos(b) * 0.05,
                     q.y + std::sin(b) * 0.05);
    }
    cairo_stroke(cr);
  }
}

/// The ginkgo: the cream stones inside the fleshy coat, pointed at one end and keeled along their edges.
void GinkgoStones(const Study& st) {
  RidgedStones(st, 4, 0.34, 0.24, 0.5, 1, Hex("ece2c4"), Hex("c8b890"));
}

/// The chestnut: glossy brown nuts, flat on one face, each with its pale scar at the base and a tuft at
/// the tip.
void Chestnuts(const Study& st) {
  const Colour nut = Hex("6e3e20");
  for (Point p : st.Ring(3, 0.32)) {
    double a = st.rng.Uniform(-0.4, 0.4);
    Seed(st, p, 0.4, 0.42, a, nut, true);
    Point scar{p.x + std::sin(a) * 0.15, p.y - std::cos(a) * 0.15};
    OvalPath(st.cr(), scar, 0.08, 0.3, a);
    SetColour(st.cr(), Hex("d8c4a0"), 0.9);
    cairo_fill(st.cr());
    Point tip{p.x - std::sin(a) * 0.2, p.y + std::cos(a) * 0.2};
    Dab(st.cr(), Leaf::Lanceolate, tip.x, tip.y, 0.06, a, Hex("c8b088"));
  }
}

/// The tallow tree: white waxy seeds in threes, as the opened capsule holds them.
void TallowSeeds(const Study& st) {
  for (int group = 0; group < 2; ++group) {
    Point at{st.centre.x + (group ? 0.26 : -0.24), st.centre.y + (group ? -0.18 : 0.2)};
    Dab(st.cr(), Leaf::Ovate, at.x, at.y - 0.05, 0.16, kPi, Hex("6a4a30"));
    for (int k = 0; k < 3; ++k) {
      double a = k * 2 * kPi / 3 + 0.3;
      Seed(st, {at.x + std::cos(a) * 0.1, at.y + std::sin(a) * 0.1}, 0.19, 0.18, a, Hex("f6f2e6"), false);
    }
  }
}

/// The goldenrain tree: round, glossy black seeds on the papery valve of their lantern.
void LanternSeeds(const Study& st) {
  Wing(st, {st.centre.x - 0.1, st.centre.y - 0.45}, 0.9, -0.3, Hex("d8a07a"), Leaf::Ovate);
  for (Point p : st.Ring(3, 0.16)) Seed(st, p, 0.15, 0.15, 0, Hex("2e2a28"), true);
}

/// The katsura: many tiny flat seeds, each with a thin wing at one end.
void KatsuraSeeds(const Study& st) {
  for (Point p : st.Ring(6, 0.34)) {
    double a = st.rng.Uniform(0, 2 * kPi);
    Wing(st, p, 0.34, a, Hex("d8c8a0"), Leaf::Lanceolate);
    Seed(st, p, 0.11, 0.07, a, Hex("6a5034"), false);
  }
}

/// The camphor: small round dark seeds.
void CamphorSeeds(const Study& st) {
  for (Point p : st.Ring(5, 0.22)) Seed(st, p, 0.13, 0.13, 0, Hex("4a3428"), true);
}

/// The chinaberry: hard ellipsoid stones with five ridges.
void ChinaberryStones(const Study& st) {
  RidgedStones(st, 3, 0.4, 0.26, 0.6, 5, Hex("c8aa70"), Hex("c8aa70"));
}

/// The arborvitae: wingless seeds, brown with a pale scar at the foot.
void ArborvitaeSeeds(const Study& st) {
  for (Point p : st.Ring(4, 0.26)) {
    double a = st.rng.Uniform(-0.6, 0.6);
    Seed(st, p, 0.24, 0.15, a, Hex("6a4030"), true);
    Disc(st.cr(), p.x + std::sin(a) * 0.1, p.y - std::cos(a) * 0.1, 0.025, Hex("d8c4a0"));
  }
}

/// The loquat: large glossy brown seeds, rounded where they pressed on each other in the fruit.
void LoquatSeeds(const Study& st) {
  for (Point p : st.Ring(3, 0.26)) Seed(st, p, 0.34, 0.3, st.rng.Uniform(-0.5, 0.5), Hex("7a4a2c"), true);
}

/// The pachylarnax: seeds in a red coat, hanging from the opened follicle on silky threads.
void RedSeeds(const Study& st) {
  for (Point p : st.Ring(4, 0.26)) {
    cairo_move_to(st.cr(), p.x, p.y + 0.12);
    cairo_line_to(st.cr(), p.x, p.y + 0.3);
    SetColour(st.cr(), Hex("efe6d8"), 0.9);
    cairo_set_line_width(st.cr(), st.canvas.Pixel() * 1.5);
    cairo_stroke(st.cr());
    Seed(st, p, 0.24, 0.2, st.rng.Uniform(-0.4, 0.4), Hex("c8302a"), true);
  }
}

/// The persimmon: flat, long brown seeds with a paler rim.
void PersimmonSeeds(const Study& st) {
  for (Point p : st.Ring(4, 0.28)) {
    double a = st.rng.Uniform(0, 2 * kPi);
    Seed(st, p, 0.3, 0.19, a, Hex("d0b088"), false);
    Seed(st, p, 0.25, 0.14, a, Hex("6a4024"), false);
  }
}

/// Winged conifer seeds, three laid apart: each a seed at the foot of its papery wing.
void ConiferSeeds(const Study& st, double wing, Leaf shape, double seed, Colour wingColour,
                  Colour seedColour) {
  for (int i = 0; i < 3; ++i) {
    Point p{st.centre.x - 0.45 + i * 0.45, st.centre.y - 0.3 + st.rng.Uniform(-0.08, 0.08)};
    double a = st.rng.Uniform(-0.4, 0.4);
    Wing(st, p, wing, a, Mix(wingColour, kShade, 0.06 * i), shape);
    Seed(st, p, seed, seed * 0.7, a, seedColour, false);
  }
}

/// The pine: a small dark seed at the foot of an oblong wing, blunt at its end.
void PineSeeds(const Study& st) {
  ConiferSeeds(st, 0.5, Leaf::Large, 0.18, Hex("d8c49a"), Hex("6a4a34"));
}

/// The deodar: a seed at the narrow end of a broad wedge of wing, far larger than itself.
void DeodarSeeds(const Study& st) {
  ConiferSeeds(st, 0.72, Leaf::Ovate, 0.2, Hex("d4b890"), Hex("8a5a36"));
}

/// The juniper: small seeds beside the blue berry-like cone that holds them.
void JuniperSeeds(const Study& st) {
  Seed(st, {st.centre.x - 0.22, st.centre.y + 0.1}, 0.34, 0.34, 0, Hex("6a6a9a"), false);
  Disc(st.cr(), st.centre.x - 0.26, st.centre.y + 0.16, 0.1, Hex("e8e8f0"), 0.35);
  for (int k = 0; k < 3; ++k)
    Seed(st, {st.centre.x + 0.2 + k * 0.09, st.centre.y - 0.12 + (k % 2) * 0.08}, 0.14, 0.09,
         st.rng.Uniform(-0.5, 0.5), Hex("8a5a3a"), false);
}

/// The taiwania: small seeds, each in the middle of a round papery wing.
void TaiwaniaSeeds(const Study& st) {
  for (Point p : st.Ring(5, 0.3)) {
    Seed(st, p, 0.2, 0.24, st.rng.Uniform(-0.5, 0.5), Hex("d8c098"), false);
    Seed(st, p, 0.08, 0.05, st.rng.Uniform(-0.5, 0.5), Hex("7a5034"), false);
  }
}

/// The jacaranda: flat round seeds with a broad, thin, see-through wing all round.
void JacarandaSeeds(const Study& st) {
  for (Point p : st.Ring(4, 0.3)) {
    double a = st.rng.Uniform(-0.4, 0.4);
    OvalPath(st.cr(), p, 0.3, 0.34, a);
    SetColour(st.cr(), Hex("e4d8bc"), 0.75);
    cairo_fill_preserve(st.cr());
    Ink(st.canvas, 1, 0.35);
    cairo_new_path(st.cr());
    Seed(st, p, 0.12, 0.14, a, Hex("7a5a3c"), false);
  }
}

/// The flame tree: long hard seeds, mottled brown, in the rows the pod held them.
void FlameSeeds(const Study& st) {
  for (int i = 0; i < 5; ++i) {
    Point p{st.centre.x - 0.36 + i * 0.18, st.centre.y + (i % 2 ? 0.08 : -0.08)};
    double a = 0.15 * (i - 2);
    Seed(st, p, 0.38, 0.12, a, Hex("8a6a44"), true);
    for (int k = 0; k < 5; ++k)
      Disc(st.cr(), p.x + st.rng.Uniform(-0.03, 0.03), p.y + st.rng.Uniform(-0.14, 0.14), 0.012,
           Hex("4a3424"), 0.7);
  }
}

}  // namespace

bool PaintSeedStudy(const Canvas& canvas, Rng& rng, const Species& s, Point centre) {
  static const std::map<std::string, std::function<void(const Study&)>> studies = {
      {"osmanthus", OsmanthusStones},
      {"acer", MapleKeys},
      {"juglans", Walnuts},
      {"ginkgo", GinkgoStones},
      {"castanea", Chestnuts},
      {"triadica", TallowSeeds},
      {"koelreuteria", LanternSeeds},
      {"cercidiphyllum", KatsuraSeeds},
      {"cinnamomum", CamphorSeeds},
      {"melia", ChinaberryStones},
      {"platycladus", ArborvitaeSeeds},
      {"eriobotrya", LoquatSeeds},
      {"pachylarnax", RedSeeds},
      {"diospyros", PersimmonSeeds},
      {"cedrus", DeodarSeeds},
      {"juniperus", JuniperSeeds},
      {"pinus", PineSeeds},
      {"taiwania", TaiwaniaSeeds},
      {"jacaranda", JacarandaSeeds},
      {"delonix", FlameSeeds}};
  auto study = studies.find(s.name);
  if (study == studies.end()) return false;
  study->second(Study{canvas, rng, centre});
  return true;
}

}  // namespace painter
