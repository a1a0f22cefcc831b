#include "twigs.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "brush.h"

namespace painter {

namespace {

constexpr double kPi = 3.141592653589793;

struct Study {
  const Canvas& canvas;
  Rng& rng;
  const Species& s;

  cairo_t* cr() const { return canvas.cr(); }
};

/// A shoot from the lower left of the card toward its upper right, in `n` joints; a zigzag one turns a
/// little at every joint, as the chestnut's does.
std::vector<Point> Shoot(Rng& rng, int n, bool zigzag, double top = 1.15) {
  std::vector<Point> pts;
  Point from{-0.55, -0.5}, to{0.35, top};
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n, kink = zigzag && i > 0 && i < n ? (i % 2 ? 0.06 : -0.06) : 0;
    pts.push_back({from.x + (to.x - from.x) * t + 0.06 * std::sin(t * 3) + kink + rng.Uniform(-0.01, 0.01),
                   from.y + (to.y - from.y) * t});
  }
  return pts;
}

/// The direction (from upright) of the shoot at joint i.
double Heading(const std::vector<Point>& pts, size_t i) {
  size_t a = i == 0 ? 0 : i - 1, b = i + 1 < pts.size() ? i + 1 : i;
  return std::atan2(-(pts[b].x - pts[a].x), pts[b].y - pts[a].y);
}

void Wood(const Study& st, const std::vector<Point>& pts, double width, Colour c) {
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    Limb(st.cr(), pts[i], pts[i + 1], width * (1 - 0.35 * i / pts.size()),
         width * (1 - 0.35 * (i + 1) / pts.size()), c);
}

Point Toward(Point p, double angle, double length) {
  return {p.x - std::sin(angle) * length, p.y + std::cos(angle) * length};
}

/// A bud of overlapping scales, pointing along the angle.
void Bud(const Study& st, Point p, double angle, double size, Colour c) {
  Dab(st.cr(), Leaf::Ovate, p.x + 0.006, p.y - 0.006, size * 1.05, angle, Mix(c, kShade, 0.35));
  Dab(st.cr(), Leaf::Ovate, p.x, p.y, size, angle, c);
  Dab(st.cr(), Leaf::Lanceolate, p.x, p.y, size * 0.7, angle + 0.15, Mix(c, kSun, 0.3), 0.8);
}

/// A leaf of the winter twig, with its midrib: evergreens keep theirs through the cold.
void Leafy(const Study& st, Point p, double angle, double size, Leaf kind, Colour c) {
  Dab(st.cr(), kind, p.x + 0.01, p.y - 0.012, size, angle, Mix(c, kShade, 0.35), 0.9);
  Dab(st.cr(), kind, p.x, p.y, size, angle, c);
  cairo_move_to(st.cr(), p.x, p.y);
  Point tip = Toward(p, angle, size * 0.92);
  cairo_line_to(st.cr(), tip.x, tip.y);
  SetColour(st.cr(), Mix(c, kSun, 0.45), 0.7);
  cairo_set_line_width(st.cr(), 0.01);
  cairo_stroke(st.cr());
}

Colour Evergreen(const Species& s) {
  return s.foliage[kWinter] ? s.foliage[kWinter]->colour : Hex("3e6a3e");
}

/// A scar that rings the twig at a node, where a cap over the bud fell: the tulip tree's and the
/// pachylarnax's.
void RingScar(const Study& st, Point p, double angle, double half) {
  cairo_move_to(st.cr(), p.x - std::cos(angle) * half, p.y - std::sin(angle) * half);
  cairo_line_to(st.cr(), p.x + std::cos(angle) * half, p.y + std::sin(angle) * half);
  SetColour(st.cr(), kInk, 0.5);
  cairo_set_line_width(st.cr(), 0.008);
  cairo_stroke(st.cr());
}

/// An evergreen twig in winter: its leaves along the shoot or gathered at the tip, and its bud; `rings`
/// marks each node with a ring scar.
void EvergreenTwig(const Study& st, Leaf kind, double size, bool atTip, double budSize, bool rings = false) {
  // Leaves gathered at the tip spread past it, so that shoot stops lower on the card.
  auto pts = Shoot(st.rng, 7, false, atTip ? 0.75 : 1.15);
  Wood(st, pts, 0.045, st.s.bark);
  if (rings)
    for (size_t i = 1; i < pts.size(); ++i) RingScar(st, pts[i], Heading(pts, i), 0.028);
  Colour c = Evergreen(st.s);
  for (size_t i = atTip ? 4 : 2; i < pts.size(); ++i) {
    double along = Heading(pts, i);
    int pair = st.s.opposite ? 2 : 1;
    for (int k = 0; k < pair; ++k) {
      double side = st.s.opposite ? (k ? 1 : -1) : (i % 2 ? 1 : -1);
      double spread = atTip ? 0.5 + 0.5 * (pts.size() - 1 - i) : 1.0;
      Leafy(st, pts[i], along + side * spread, size * (atTip ? 1 : 0.9), kind,
            Mix(c, kSun, st.rng.Uniform(0, 0.15)));
    }
  }
  Bud(st, pts.back(), Heading(pts, pts.size() - 1), budSize, Mix(st.s.bark, Hex("8a6a3a"), 0.5));
}

void Osmanthus(const Study& st) {
  EvergreenTwig(st, Leaf::Lanceolate, 0.42, false, 0.07);
}
void Camphor(const Study& st) {
  EvergreenTwig(st, Leaf::Ovate, 0.38, false, 0.09);
}
/// The pachylarnax, of the magnolia's kin: its big pointed bud in a silky cap, and the ring scars of the
/// caps that fell.
void Pachylarnax(const Study& st) {
  EvergreenTwig(st, Leaf::Ovate, 0.52, true, 0.2, true);
}

/// The loquat flowers in winter: big leathery leaves round a woolly, rust-brown spray of cream buds.
void Loquat(const Study& st) {
  EvergreenTwig(st, Leaf::Lanceolate, 0.6, true, 0.04);
  Point tip{0.35, 0.75};
  for (int i = 0; i < 26; ++i) {
    double up = st.rng.Unit();
    Point p{tip.x + st.rng.Uniform(-0.12, 0.12) * (1 - up * 0.6), tip.y - 0.05 + up * 0.22};
    Disc(st.cr(), p.x, p.y, 0.03, Hex("b07a4a"), 0.9);
    Disc(st.cr(), p.x - 0.006, p.y + 0.006, 0.018, Hex("f6eedc"));
  }
}

/// The ginkgo: a long shoot with stubby spur shoots, ringed with old leaf scars, a round bud on each.
void Ginkgo(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Wood(st, pts, 0.05, st.s.bark);
  for (size_t i = 1; i < pts.size(); i += 1) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i) + side * 0.9;
    Point top = Toward(pts[i], a, 0.13);
    Limb(st.cr(), pts[i], top, 0.045, 0.04, Mix(st.s.bark, kSun, 0.1));
    for (double t = 0.3; t < 1; t += 0.25) {
      Point ring = Toward(pts[i], a, 0.13 * t);
      cairo_move_to(st.cr(), ring.x - std::cos(a) * 0.022, ring.y - std::sin(a) * 0.022);
      cairo_line_to(st.cr(), ring.x + std::cos(a) * 0.022, ring.y + std::sin(a) * 0.022);
    }
    SetColour(st.cr(), Mix(st.s.bark, kShade, 0.45), 0.8);
    cairo_set_line_width(st.cr(), 0.008);
    cairo_stroke(st.cr());
    Disc(st.cr(), top.x, top.y, 0.028, Mix(st.s.bark, Hex("a0703a"), 0.5));
  }
  Bud(st, pts.back(), Heading(pts, pts.size() - 1), 0.07, Mix(st.s.bark, Hex("a0703a"), 0.5));
}

/// The tulip tree: a flat duck-bill bud of two scales at the tip, and a scar that rings the twig at each
/// node.
void TulipTree(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Wood(st, pts, 0.045, Mix(st.s.bark, Hex("7a5a3a"), 0.4));
  for (size_t i = 1; i < pts.size(); ++i) {
    double a = Heading(pts, i);
    RingScar(st, pts[i], a, 0.03);
    if (i % 2) Bud(st, pts[i], a + (i % 4 == 1 ? 0.8 : -0.8), 0.06, Hex("8a6a48"));
  }
  double a = Heading(pts, pts.size() - 1);
  for (int side : {-1, 1})
    Dab(st.cr(), Leaf::Ovate, pts.back().x + side * 0.018, pts.back().y, 0.24, a + side * 0.06,
        Mix(Hex("8a7a4a"), side > 0 ? kShade : kSun, 0.2));
}

/// The walnut: a stout twig with big three-lobed leaf scars like small faces, and a blunt dark bud.
void Walnut(const Study& st) {
  auto pts = Shoot(st.rng, 5, false);
  Colour wood = Mix(st.s.bark, Hex("6a7050"), 0.35);
  Wood(st, pts, 0.075, wood);
  for (size_t i = 1; i < pts.size(); ++i) {
    Point p = pts[i];
    double side = i % 2 ? 1 : -1;
    Point scar{p.x + side * 0.035, p.y - 0.01};
    Dab(st.cr(), Leaf::Heart, scar.x, scar.y + 0.05, 0.1, kPi, Mix(wood, kSun, 0.45));
    for (int k = -1; k <= 1; ++k)
      Disc(st.cr(), scar.x + k * 0.022, scar.y + 0.02, 0.008, Mix(wood, kShade, 0.5));
    Bud(st, {scar.x, scar.y + 0.07}, side * 0.3, 0.06, Hex("5a4a38"));
  }
  Bud(st, pts.back(), Heading(pts, pts.size() - 1), 0.13, Hex("4a3a2e"));
}

/// The maple: a slender red twig with its small red buds in pairs.
void Maple(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Colour red = Hex("9a3a34");
  Wood(st, pts, 0.035, Mix(st.s.bark, red, 0.55));
  for (size_t i = 1; i < pts.size(); ++i) {
    double a = Heading(pts, i);
    for (int side : {-1, 1}) Bud(st, pts[i], a + side * 0.7, 0.06, Mix(red, kShade, 0.1));
  }
  for (int side : {-1, 1}) Bud(st, pts.back(), Heading(pts, pts.size() - 1) + side * 0.25, 0.08, red);
}

/// The chestnut: a zigzag twig, a small round bud at each turn, pale pores along the wood.
void Chestnut(const Study& st) {
  auto pts = Shoot(st.rng, 7, true);
  Wood(st, pts, 0.045, Mix(st.s.bark, Hex("6a5a3a"), 0.3));
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1;
    Bud(st, pts[i], Heading(pts, i) + side * 0.9, 0.06, Hex("7a4a2a"));
    Disc(st.cr(), (pts[i].x + pts[i - 1].x) / 2 + 0.01, (pts[i].y + pts[i - 1].y) / 2, 0.006, Hex("d8c8a8"));
  }
}

/// A small bud of two scales that meet along a seam, pointing along the angle: the katsura's.
void TwoScaleBud(const Study& st, Point p, double angle, double size, Colour c) {
  Dab(st.cr(), Leaf::Ovate, p.x + 0.005, p.y - 0.005, size * 1.05, angle, Mix(c, kShade, 0.4));
  Dab(st.cr(), Leaf::Ovate, p.x, p.y, size, angle, c);
  // The outer scale wraps one side of the bud; its edge is the seam.
  Dab(st.cr(), Leaf::Lanceolate, p.x, p.y, size * 0.95, angle + 0.12, Mix(c, kSun, 0.25));
  Point tip = Toward(p, angle, size * 0.92);
  cairo_move_to(st.cr(), p.x, p.y);
  cairo_line_to(st.cr(), tip.x, tip.y);
  SetColour(st.cr(), Mix(c, kShade, 0.5), 0.7);
  cairo_set_line_width(st.cr(), 0.005);
  cairo_stroke(st.cr());
}

/// The half-round scar a fallen leaf left below its bud, turned across the twig, with its one vein dot.
void HalfRoundScar(const Study& st, Point p, double angle, double width, double height, Colour wood) {
  cairo_save(st.cr());
  cairo_translate(st.cr(), p.x, p.y);
  cairo_rotate(st.cr(), angle);
  Disc(st.cr(), 0, 0, width / 2, Mix(wood, kSun, 0.4), 1, height / width);
  Disc(st.cr(), 0, height * 0.08, width * 0.42, Mix(wood, Hex("c8b48a"), 0.55), 1, height / width);
  Disc(st.cr(), 0, height * 0.05, width * 0.06, Mix(wood, kShade, 0.55));
  cairo_restore(st.cr());
}

/// The katsura: a slender brown twig whose buds stand nearly in pairs, many on stubby short shoots ringed
/// with old scars; each bud small, red and pointed, of two scales.
void Katsura(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Colour wood = Mix(st.s.bark, Hex("7a4a3a"), 0.45), red = Hex("b03a32");
  Wood(st, pts, 0.032, wood);
  for (size_t i = 1; i < pts.size(); ++i) {
    double a = Heading(pts, i);
    for (int side : {-1, 1}) {
      double out = a + side * (0.95 + st.rng.Uniform(-0.1, 0.1));
      // Older nodes carry a short shoot; the youngest, near the tip, the bud alone.
      double spur = i + 2 < pts.size() ? st.rng.Uniform(0.09, 0.14) : 0.0;
      Point top = Toward(pts[i], out, spur);
      if (spur > 0) {
        Limb(st.cr(), pts[i], top, 0.03, 0.026, Mix(wood, kSun, 0.08));
        for (double t : {0.35, 0.7}) {
          Point ring = Toward(pts[i], out, spur * t);
          cairo_move_to(st.cr(), ring.x - std::cos(out) * 0.013, ring.y - std::sin(out) * 0.013);
          cairo_line_to(st.cr(), ring.x + std::cos(out) * 0.013, ring.y + std::sin(out) * 0.013);
        }
        SetColour(st.cr(), Mix(wood, kShade, 0.45), 0.8);
        cairo_set_line_width(st.cr(), 0.006);
        cairo_stroke(st.cr());
      }
      TwoScaleBud(st, top, spur > 0 ? out - side * 0.5 : out - side * 0.35, 0.075,
                  Mix(red, st.rng.Chance(0.5) ? kSun : kShade, 0.12));
    }
  }
  for (int side : {-1, 1}) TwoScaleBud(st, pts.back(), Heading(pts, pts.size() - 1) + side * 0.3, 0.085, red);
}

/// The chinaberry: a very stout twig dotted with pale pores, each node a big three-lobed leaf scar with
/// its three groups of vein dots, and above it a tiny fuzzy bud sunk in the wood.
void Chinaberry(const Study& st) {
  auto pts = Shoot(st.rng, 5, false);
  Colour wood = Mix(st.s.bark, Hex("7a7452"), 0.5);
  Wood(st, pts, 0.1, wood);
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      double t = st.rng.Unit();
      Disc(st.cr(), pts[i].x + (pts[i + 1].x - pts[i].x) * t + st.rng.Uniform(-0.03, 0.03),
           pts[i].y + (pts[i + 1].y - pts[i].y) * t, 0.007, Hex("d8cca8"), 0.9, 1.6);
    }
  const Colour fuzz = Hex("a08a6a");
  for (size_t i = 1; i < pts.size(); ++i) {
    double a = Heading(pts, i), side = i % 2 ? 1 : -1;
    Point scar = Toward(pts[i], a + side * kPi / 2, 0.04);
    // Three lobes joined, the middle one lowest, like a small shield as wide as the twig.
    for (int pass = 0; pass < 2; ++pass)
      for (int lobe = -1; lobe <= 1; ++lobe) {
        Point at{scar.x + lobe * 0.036, scar.y - (lobe == 0 ? 0.016 : 0)};
        Disc(st.cr(), at.x, at.y, pass ? 0.028 : 0.036,
             pass ? Mix(wood, Hex("d8c8a0"), 0.75) : Mix(wood, kShade, 0.3), 1, 0.8);
      }
    // Each lobe holds a curved row of vein ends, bowed toward the middle of the scar.
    for (int lobe = -1; lobe <= 1; ++lobe) {
      Point at{scar.x + lobe * 0.036, scar.y - (lobe == 0 ? 0.016 : 0)};
      double bow = lobe == 0 ? 0 : -lobe * 0.008;
      cairo_move_to(st.cr(), at.x - 0.004, at.y + 0.014);
      cairo_curve_to(st.cr(), at.x + bow, at.y + 0.006, at.x + bow, at.y - 0.006, at.x - 0.004, at.y - 0.014);
    }
    SetColour(st.cr(), Mix(wood, kShade, 0.55));
    cairo_set_line_width(st.cr(), 0.006);
    cairo_stroke(st.cr());
    // The bud barely shows above the scar: a tuft of soft hairs.
    Point bud{scar.x, scar.y + 0.045};
    for (int k = 0; k < 16; ++k)
      Disc(st.cr(), bud.x + st.rng.Uniform(-0.014, 0.014), bud.y + st.rng.Uniform(-0.006, 0.012), 0.007,
           Mix(fuzz, st.rng.Chance(0.5) ? kSun : kShade, st.rng.Uniform(0, 0.3)), 0.9);
  }
  Point end = pts.back();
  for (int k = 0; k < 20; ++k)
    Disc(st.cr(), end.x + st.rng.Uniform(-0.02, 0.02), end.y + st.rng.Uniform(0, 0.03), 0.008,
         Mix(fuzz, st.rng.Chance(0.5) ? kSun : kShade, st.rng.Uniform(0, 0.3)), 0.9);
}

/// A broad triangular bud of two scales, widest at its foot, pointing along the angle: the persimmon's.
void TriangleBud(const Study& st, Point p, double angle, double size, Colour c) {
  const Point tip = Toward(p, angle, size);
  const Point left = Toward(p, angle + kPi / 2, size * 0.42), right = Toward(p, angle - kPi / 2, size * 0.42);
  for (int half = 0; half < 2; ++half) {
    const Point foot = half ? right : left;
    cairo_move_to(st.cr(), p.x, p.y);
    cairo_line_to(st.cr(), foot.x, foot.y);
    cairo_curve_to(st.cr(), foot.x + (tip.x - foot.x) * 0.5, foot.y + (tip.y - foot.y) * 0.6,
                   tip.x + (foot.x - tip.x) * 0.2, tip.y + (foot.y - tip.y) * 0.1, tip.x, tip.y);
    cairo_close_path(st.cr());
    SetColour(st.cr(), Mix(c, half ? kShade : kSun, half ? 0.15 : 0.22));
    cairo_fill(st.cr());
  }
}

/// The persimmon: a grey twig with small dark triangular buds of two scales pressed to it, each above a
/// half-round leaf scar with a single vein dot.
void Persimmon(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Colour wood = Mix(st.s.bark, Hex("8a8680"), 0.5), dark = Hex("3a2a22");
  Wood(st, pts, 0.05, wood);
  for (size_t i = 1; i < pts.size(); ++i) {
    double a = Heading(pts, i), side = i % 2 ? 1 : -1;
    Point scar = Toward(pts[i], a + side * kPi / 2, 0.024);
    HalfRoundScar(st, scar, a, 0.06, 0.036, wood);
    TriangleBud(st, Toward(scar, a + side * 0.3, 0.016), a + side * 0.35, 0.07,
                Mix(dark, st.rng.Chance(0.5) ? kSun : kShade, 0.15));
  }
  TriangleBud(st, pts.back(), Heading(pts, pts.size() - 1), 0.085, dark);
}

/// Pale pores dotted along the wood between the nodes.
void Pores(const Study& st, const std::vector<Point>& pts, Colour wood, int each) {
  for (size_t i = 1; i < pts.size(); ++i)
    for (int k = 0; k < each; ++k) {
      double t = st.rng.Unit(), across = st.rng.Uniform(-0.018, 0.018);
      Point p{pts[i - 1].x + (pts[i].x - pts[i - 1].x) * t + across,
              pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t};
      Disc(st.cr(), p.x, p.y, 0.006, Mix(wood, kSun, 0.55), 0.9, 0.55);
    }
}

/// The tallow tree: a stout grey-brown twig with pale pores, and at each node a half-moon leaf scar with a
/// small round bud sitting on it.
void Tallow(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Colour wood = Mix(st.s.bark, Hex("8a7a68"), 0.35);
  Wood(st, pts, 0.085, wood);
  Pores(st, pts, wood, 3);
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i);
    Point scar = Toward(pts[i], a + side * 1.35, 0.045);
    cairo_save(st.cr());
    cairo_translate(st.cr(), scar.x, scar.y);
    cairo_rotate(st.cr(), a);
    cairo_scale(st.cr(), 1, 0.6);
    cairo_arc(st.cr(), 0, 0, 0.048, kPi, 2 * kPi);
    cairo_close_path(st.cr());
    cairo_restore(st.cr());
    SetColour(st.cr(), Mix(wood, kSun, 0.4));
    cairo_fill(st.cr());
    Colour bud = Hex("6a4a34");
    Point on = Toward(scar, a, 0.03);
    Disc(st.cr(), on.x + 0.005, on.y - 0.005, 0.032, Mix(bud, kShade, 0.35));
    Disc(st.cr(), on.x, on.y, 0.029, bud);
    Disc(st.cr(), on.x - 0.009, on.y + 0.009, 0.009, Mix(bud, kSun, 0.45));
  }
  Point end = pts.back();
  Disc(st.cr(), end.x, end.y + 0.02, 0.034, Hex("6a4a34"));
  Disc(st.cr(), end.x - 0.01, end.y + 0.03, 0.01, Mix(Hex("6a4a34"), kSun, 0.45));
}

/// The goldenrain tree: a stout twig dotted with pores, big raised shield-shaped leaf scars with a row of
/// bundle dots, and above each a small triangular bud of two dark scales.
void Goldenrain(const Study& st) {
  auto pts = Shoot(st.rng, 5, false);
  Colour wood = Mix(st.s.bark, Hex("8a7050"), 0.4);
  Wood(st, pts, 0.095, wood);
  Pores(st, pts, wood, 4);
  auto triangleBud = [&](Point foot, double a, double size) {
    Colour bud = Hex("5a3e2c");
    Point tip = Toward(foot, a, size);
    for (int pass = 0; pass < 2; ++pass) {
      double grow = pass ? 1 : 1.15;
      cairo_move_to(st.cr(), foot.x - std::cos(a) * size * 0.55 * grow,
                    foot.y - std::sin(a) * size * 0.55 * grow);
      cairo_line_to(st.cr(), tip.x, tip.y);
      cairo_line_to(st.cr(), foot.x + std::cos(a) * size * 0.55 * grow,
                    foot.y + std::sin(a) * size * 0.55 * grow);
      cairo_close_path(st.cr());
      SetColour(st.cr(), pass ? bud : Mix(bud, kShade, 0.4));
      cairo_fill(st.cr());
    }
    // The seam between its two scales.
    cairo_move_to(st.cr(), foot.x, foot.y);
    cairo_line_to(st.cr(), tip.x, tip.y);
    SetColour(st.cr(), Mix(bud, kSun, 0.35), 0.8);
    cairo_set_line_width(st.cr(), 0.005);
    cairo_stroke(st.cr());
  };
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i);
    Point scar = Toward(pts[i], a + side * 1.5, 0.05);
    Dab(st.cr(), Leaf::Heart, scar.x, scar.y + 0.06, 0.135, a + kPi, Mix(wood, kShade, 0.25));
    Dab(st.cr(), Leaf::Heart, scar.x, scar.y + 0.057, 0.12, a + kPi, Mix(wood, kSun, 0.4));
    for (int k = -1; k <= 1; ++k)
      Disc(st.cr(), scar.x + k * 0.026, scar.y + 0.01 * (k == 0), 0.009, Mix(wood, kShade, 0.5));
    triangleBud(Toward(scar, a, 0.065), a + side * 0.25, 0.075);
  }
  triangleBud(pts.back(), Heading(pts, pts.size() - 1), 0.1);
}

// The conifers in winter keep their needles: each shoot as the species bears them.

Colour Needles(const Species& s) {
  return Evergreen(s);
}

/// The deodar: needles in rosettes on short spurs along the shoot.
void Deodar(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Wood(st, pts, 0.035, st.s.bark);
  Colour c = Needles(st.s);
  cairo_set_line_width(st.cr(), 0.009);
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1;
    Point spur = Toward(pts[i], Heading(pts, i) + side * 1.0, 0.05);
    Limb(st.cr(), pts[i], spur, 0.024, 0.02, st.s.bark);
    for (int k = 0; k < 18; ++k) {
      double a = Heading(pts, i) + side * 1.0 + st.rng.Uniform(-1.3, 1.3);
      cairo_move_to(st.cr(), spur.x, spur.y);
      Point tip = Toward(spur, a, st.rng.Uniform(0.12, 0.17));
      cairo_line_to(st.cr(), tip.x, tip.y);
      SetColour(st.cr(), Mix(c, st.rng.Chance(0.5) ? kSun : kShade, st.rng.Uniform(0, 0.3)));
      cairo_stroke(st.cr());
    }
  }
}

/// The pine: long needles two to a bundle, and a cluster of resinous buds at the tip.
void Pine(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Wood(st, pts, 0.05, Mix(st.s.bark, Hex("a0603a"), 0.3));
  Colour c = Needles(st.s);
  cairo_set_line_width(st.cr(), 0.008);
  for (size_t i = 2; i + 1 < pts.size(); ++i)
    for (int k = 0; k < 5; ++k) {
      double a = Heading(pts, i) + st.rng.Uniform(-1.2, 1.2);
      for (int pair = 0; pair < 2; ++pair) {
        cairo_move_to(st.cr(), pts[i].x, pts[i].y);
        Point tip = Toward(pts[i], a + (pair ? 0.06 : -0.06), st.rng.Uniform(0.32, 0.42));
        cairo_line_to(st.cr(), tip.x, tip.y);
        SetColour(st.cr(), Mix(c, st.rng.Chance(0.5) ? kSun : kShade, st.rng.Uniform(0, 0.3)));
        cairo_stroke(st.cr());
      }
    }
  double a = Heading(pts, pts.size() - 1);
  for (int k = -1; k <= 1; ++k) Bud(st, pts.back(), a + k * 0.4, k == 0 ? 0.16 : 0.1, Hex("a0603a"));
}

/// A shoot of scale leaves, its side shoots forking off in one flat plane: the arborvitae's upright fan,
/// or, rounder and cord-like, the juniper's, which keeps a few prickly young needles.
void ScaleSpray(const Study& st, bool cords) {
  auto pts = Shoot(st.rng, 8, false);
  Colour c = Needles(st.s);
  std::function<void(Point, double, double, int)> frond = [&](Point p, double a, double length, int depth) {
    Point q = Toward(p, a, length);
    for (double t = 0; t < 1; t += 0.06) {
      Point on{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      Dab(st.cr(), Leaf::Scale, on.x, on.y, cords ? 0.05 : 0.065, a + (std::fmod(t * 16, 2) < 1 ? 0.5 : -0.5),
          Mix(c, std::fmod(t * 16, 2) < 1 ? kSun : kShade, 0.15));
    }
    if (depth == 0) return;
    for (double t : {0.3, 0.55, 0.8})
      for (int side : {-1, 1})
        frond({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}, a + side * 0.75, length * (1 - t) * 0.7,
              depth - 1);
  };
  frond(pts[0], Heading(pts, 0), 1.5, 2);
  if (cords) {
    cairo_set_line_width(st.cr(), 0.01);
    for (int k = 0; k < 10; ++k) {
      Point p = pts[1 + k % 3];
      cairo_move_to(st.cr(), p.x, p.y);
      Point tip = Toward(p, Heading(pts, 1) + st.rng.Uniform(-1.2, 1.2), 0.09);
      cairo_line_to(st.cr(), tip.x, tip.y);
      SetColour(st.cr(), Mix(c, kSun, 0.2));
      cairo_stroke(st.cr());
    }
  }
}

void Arborvitae(const Study& st) {
  ScaleSpray(st, false);
}
void Juniper(const Study& st) {
  ScaleSpray(st, true);
}

/// The taiwania: crowded awl-shaped needles curving forward, set spirally round the shoot.
void Taiwania(const Study& st) {
  auto pts = Shoot(st.rng, 12, false);
  Wood(st, pts, 0.03, st.s.bark);
  Colour c = Needles(st.s);
  for (size_t i = 1; i < pts.size(); ++i)
    for (int k = 0; k < 7; ++k) {
      double a = Heading(pts, i) + (k % 2 ? 1 : -1) * st.rng.Uniform(0.4, 1.0);
      Dab(st.cr(), Leaf::Lanceolate, pts[i].x, pts[i].y, 0.12, a, Mix(c, k < 2 ? kSun : kShade, 0.15));
    }
}

}  // namespace

bool PaintTwigStudy(const Canvas& canvas, Rng& rng, const Species& s) {
  static const std::map<std::string, std::function<void(const Study&)>> studies = {
      {"osmanthus", Osmanthus},
      {"cinnamomum", Camphor},
      {"pachylarnax", Pachylarnax},
      {"eriobotrya", Loquat},
      {"ginkgo", Ginkgo},
      {"liriodendron", TulipTree},
      {"juglans", Walnut},
      {"acer", Maple},
      {"castanea", Chestnut},
      {"cedrus", Deodar},
      {"pinus", Pine},
      {"platycladus", Arborvitae},
      {"juniperus", Juniper},
      {"taiwania", Taiwania},
      {"triadica", Tallow},
      {"koelreuteria", Goldenrain},
      {"cercidiphyllum", Katsura},
      {"melia", Chinaberry},
      {"diospyros", Persimmon}};
  auto study = studies.find(s.name);
  if (study == studies.end()) return false;
  study->second(Study{canvas, rng, s});
  return true;
}

}  // namespace painter
