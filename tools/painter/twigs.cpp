#include "twigs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "brush.h"
#include "forms.h"
#include "groups.h"

namespace painter {

namespace {

struct Study {
  const Canvas& canvas;
  Rng& rng;
  const Species& s;
  Colour green;  // the leaves' colour in the study's season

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
/// marks each node with a ring scar. Without a kind, the leaves are the species' own as its leaf card shows
/// them.
void EvergreenTwig(const Study& st, std::optional<Leaf> kind, double size, bool atTip, double budSize,
                   bool rings = false) {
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
      double angle = along + side * spread, length = size * (atTip ? 1 : 0.9);
      Colour tone = Mix(c, kSun, st.rng.Uniform(0, 0.15));
      if (kind)
        Leafy(st, pts[i], angle, length, *kind, tone);
      else
        SpeciesLeaf(st.canvas, st.s, pts[i], length, angle, tone);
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

/// The loquat flowers in winter: its big, long, deeply veined and toothed leaves round a woolly, rust-brown
/// spray of cream buds.
void Loquat(const Study& st) {
  EvergreenTwig(st, std::nullopt, 0.68, true, 0.04);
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

// The persimmon's buds are narrow at the foot beside the goldenrain tree's broad ones.
constexpr double kPersimmonBud = 0.42, kGoldenrainBud = 0.6;

/// A broad triangular bud of two scales, widest at its foot and pointing along the angle, on a deeper rim
/// and with the seam between its scales: the persimmon's and the goldenrain tree's. `width` is the half
/// width of its foot, in lengths.
void TriangleBud(const Study& st, Point p, double angle, double size, double width, Colour c) {
  cairo_t* cr = st.cr();
  const Point tip = Toward(p, angle, size);
  auto half = [&](int side, double grow) {
    const Point foot = Toward(p, angle + side * kPi / 2, size * width * grow);
    const Point top = Toward(p, angle, size * grow);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, foot.x, foot.y);
    cairo_curve_to(cr, foot.x + (top.x - foot.x) * 0.5, foot.y + (top.y - foot.y) * 0.6,
                   top.x + (foot.x - top.x) * 0.2, top.y + (foot.y - top.y) * 0.1, top.x, top.y);
    cairo_close_path(cr);
  };
  for (int side : {1, -1}) half(side, 1.12);
  SetColour(cr, Mix(c, kShade, 0.4));
  cairo_fill(cr);
  for (int side : {1, -1}) {
    half(side, 1);
    SetColour(cr, Mix(c, side < 0 ? kShade : kSun, side < 0 ? 0.15 : 0.22));
    cairo_fill(cr);
  }
  cairo_move_to(cr, p.x, p.y);
  cairo_line_to(cr, tip.x, tip.y);
  SetColour(cr, Mix(c, kSun, 0.35), 0.8);
  cairo_set_line_width(cr, size * 0.07);
  cairo_stroke(cr);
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
    TriangleBud(st, Toward(scar, a + side * 0.3, 0.016), a + side * 0.35, 0.07, kPersimmonBud,
                Mix(dark, st.rng.Chance(0.5) ? kSun : kShade, 0.15));
  }
  TriangleBud(st, pts.back(), Heading(pts, pts.size() - 1), 0.085, kPersimmonBud, dark);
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
  const Colour bud = Hex("5a3e2c");
  Wood(st, pts, 0.095, wood);
  Pores(st, pts, wood, 4);
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i);
    Point scar = Toward(pts[i], a + side * 1.5, 0.05);
    Dab(st.cr(), Leaf::Heart, scar.x, scar.y + 0.06, 0.135, a + kPi, Mix(wood, kShade, 0.25));
    Dab(st.cr(), Leaf::Heart, scar.x, scar.y + 0.057, 0.12, a + kPi, Mix(wood, kSun, 0.4));
    for (int k = -1; k <= 1; ++k)
      Disc(st.cr(), scar.x + k * 0.026, scar.y + 0.01 * (k == 0), 0.009, Mix(wood, kShade, 0.5));
    TriangleBud(st, Toward(scar, a, 0.065), a + side * 0.25, 0.075, kGoldenrainBud, bud);
  }
  TriangleBud(st, pts.back(), Heading(pts, pts.size() - 1), 0.1, kGoldenrainBud, bud);
}

/// A twice-pinnate leaf, fern-like: side stalks in pairs along its stalk, each with rows of tiny pointed
/// leaflets.
void FernLeaf(const Study& st, Point p, double angle, double length, Colour c) {
  cairo_t* cr = st.cr();
  auto line = [&](Point from, Point to, double shade, double width) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    SetColour(cr, Mix(c, kShade, shade));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  line(p, Toward(p, angle, length), 0.35, 0.01);
  for (double t = 0.18; t < 0.98; t += 0.12)
    for (int side : {-1, 1}) {
      Point at = Toward(p, angle, length * t);
      double a = angle + side * 1.0, pinna = length * 0.36 * (1.15 - t);
      line(at, Toward(at, a, pinna), 0.3, 0.005);
      for (double u = 0.12; u < 1; u += 0.11) {
        Point leaflet = Toward(at, a, pinna * u);
        for (int face : {-1, 1})
          Dab(cr, Leaf::Lanceolate, leaflet.x, leaflet.y, 0.035, a + face * 1.1,
              Mix(c, face > 0 ? kSun : kShade, st.rng.Uniform(0.05, 0.2)));
      }
    }
}

/// The jacaranda at the end of winter: a grey twig with its leaves in pairs, the last fern-like leaves
/// turning yellow before they fall, and a round, flat woody capsule kept from last year, split along its
/// rim.
void Jacaranda(const Study& st) {
  auto pts = Shoot(st.rng, 6, false, 0.9);
  Wood(st, pts, 0.045, st.s.bark);
  cairo_t* cr = st.cr();
  // Paired leaf scars below, then the two last leaves, yellowing, at the top pair of joints.
  for (size_t i = 1; i + 2 < pts.size(); ++i)
    for (int side : {-1, 1})
      Bud(st, pts[i], Heading(pts, i) + side * 1.0, 0.045, Mix(st.s.bark, kShade, 0.2));
  const Colour yellowing = Hex("c8b85a");
  FernLeaf(st, pts[pts.size() - 2], Heading(pts, pts.size() - 2) - 1.0, 0.75, yellowing);
  FernLeaf(st, pts.back(), Heading(pts, pts.size() - 1) + 0.9, 0.55, Mix(yellowing, Hex("8aa050"), 0.4));
  // The capsule hangs on a stalk from a lower joint.
  Point from = pts[2], hang{pts[2].x + 0.22, pts[2].y - 0.22};
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, from.x + 0.1, from.y, hang.x, hang.y + 0.12, hang.x, hang.y);
  SetColour(cr, Mix(st.s.bark, kShade, 0.2));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);
  const Colour wood = Hex("7a5a3c");
  Point c{hang.x, hang.y - 0.16};
  Disc(cr, c.x + 0.015, c.y - 0.02, 0.17, Mix(wood, kShade, 0.4), 1, 0.92);
  Disc(cr, c.x, c.y, 0.165, wood, 1, 0.92);
  Disc(cr, c.x - 0.05, c.y + 0.05, 0.07, Mix(wood, kSun, 0.25), 0.7);
  // The seam along the rim where the two valves part, with a wavy edge.
  cairo_move_to(cr, c.x - 0.16, c.y);
  for (int k = 1; k <= 12; ++k) {
    double x = c.x - 0.16 + 0.32 * k / 12;
    cairo_line_to(cr, x, c.y + (k % 2 ? 0.012 : -0.012));
  }
  SetColour(cr, Mix(wood, kShade, 0.55), 0.9);
  cairo_set_line_width(cr, 0.01);
  cairo_stroke(cr);
}

// The flame tree's ripe pod: dark brown and woody.
const Colour kPod = Hex("4a3022");

/// The flame tree's pod hanging from a twig: a long, flat woody strap, a little curved, narrowing to its
/// stalk and its tip, with a thickened rim and faint cross lines over the seeds inside.
void HangingPod(const Study& st, Point from, double length, double lean, Colour pod) {
  cairo_t* cr = st.cr();
  const double width = 0.15;
  std::vector<Point> spine;
  for (int k = 0; k <= 16; ++k) {
    double t = k / 16.0;
    spine.push_back({from.x + lean * t + 0.06 * std::sin(t * kPi), from.y - length * t});
  }
  auto half = [&](size_t k) {
    double t = static_cast<double>(k) / (spine.size() - 1);
    return width / 2 * std::min({1.0, t / 0.08, (1 - t) / 0.06 + 0.25});
  };
  cairo_move_to(cr, spine[0].x, spine[0].y);
  for (size_t k = 0; k < spine.size(); ++k) cairo_line_to(cr, spine[k].x - half(k), spine[k].y);
  for (size_t k = spine.size(); k-- > 0;) cairo_line_to(cr, spine[k].x + half(k), spine[k].y);
  cairo_close_path(cr);
  SetColour(cr, pod);
  cairo_fill(cr);
  // The rim is thick and catches the light on its left, shades on its right.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, spine[1].x + side * half(1) * 0.8, spine[1].y);
    for (size_t k = 1; k + 1 < spine.size(); ++k)
      cairo_line_to(cr, spine[k].x + side * half(k) * 0.8, spine[k].y);
    SetColour(cr, Mix(pod, side < 0 ? kSun : kShade, 0.3), 0.9);
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 0.006);
  for (size_t k = 2; k + 2 < spine.size(); ++k) {
    cairo_move_to(cr, spine[k].x - half(k) * 0.55, spine[k].y + 0.01);
    cairo_line_to(cr, spine[k].x + half(k) * 0.55, spine[k].y - 0.01);
  }
  SetColour(cr, Mix(pod, kShade, 0.45), 0.7);
  cairo_stroke(cr);
  cairo_move_to(cr, spine[0].x, spine[0].y + 0.04);
  cairo_line_to(cr, spine[0].x, spine[0].y);
  SetColour(cr, Mix(pod, kShade, 0.3));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
}

/// The flame tree in the dry season: a stout, bare grey twig with small buds over its leaf scars, and a
/// long, flat woody pod, dark brown, hanging from it like a sword.
void FlameTree(const Study& st) {
  auto pts = Shoot(st.rng, 5, false, 1.1);
  cairo_t* cr = st.cr();
  HangingPod(st, {pts[4].x + 0.03, pts[4].y}, 1.35, -0.05, kPod);
  Wood(st, pts, 0.08, st.s.bark);
  for (size_t i = 1; i < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i) + side * 0.9;
    Dab(cr, Leaf::Heart, pts[i].x + side * 0.03, pts[i].y - 0.01, 0.07, kPi, Mix(st.s.bark, kSun, 0.35));
    Bud(st, Toward(pts[i], a, 0.03), a, 0.055, Hex("6a5040"));
  }
  Bud(st, pts.back(), Heading(pts, pts.size() - 1), 0.08, Hex("6a5040"));
}

// The conifers keep their needles all year: each shoot as the species bears them.

/// The deodar's shoot: needles in rosettes on short spurs along it; returns the spurs' ends.
std::vector<Point> DeodarShoot(const Study& st) {
  auto pts = Shoot(st.rng, 6, false);
  Wood(st, pts, 0.035, st.s.bark);
  Colour c = st.green;
  std::vector<Point> spurs;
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
    spurs.push_back(spur);
  }
  return spurs;
}

void Deodar(const Study& st) {
  DeodarShoot(st);
}

/// Long needles two to a bundle along the shoot's joints from `first` to the one before `end`.
void NeedlePairs(const Study& st, const std::vector<Point>& pts, size_t first, size_t end, double length) {
  Colour c = st.green;
  cairo_set_line_width(st.cr(), 0.008);
  for (size_t i = first; i < end; ++i)
    for (int k = 0; k < 5; ++k) {
      double a = Heading(pts, i) + st.rng.Uniform(-1.2, 1.2);
      for (int pair = 0; pair < 2; ++pair) {
        cairo_move_to(st.cr(), pts[i].x, pts[i].y);
        Point tip = Toward(pts[i], a + (pair ? 0.06 : -0.06), length * st.rng.Uniform(0.8, 1.05));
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
  NeedlePairs(st, pts, 2, pts.size() - 1, 0.4);
  double a = Heading(pts, pts.size() - 1);
  for (int k = -1; k <= 1; ++k) Bud(st, pts.back(), a + k * 0.4, k == 0 ? 0.16 : 0.1, Hex("a0603a"));
}

/// The end of a branchlet, where a conifer bears its cones.
struct ShootTip {
  Point p;
  double angle;
};

/// A spray of scale leaves: branchlets that fork again and again, painted as flat green cords edged with
/// the points of their scales. The arborvitae forks regularly in one flat fan; the juniper's cords are
/// rounder, fork unevenly and keep a few prickly young needles. A `zoom` above 1 shows less of the spray,
/// larger. Returns the branchlets' tips.
std::vector<ShootTip> ScaleSpray(const Study& st, bool cords, double zoom = 1) {
  auto pts = Shoot(st.rng, 8, false);
  Colour c = st.green;
  std::vector<ShootTip> tips;
  std::function<void(Point, double, double, double, int)> branchlet = [&](Point p, double a, double length,
                                                                          double width, int depth) {
    Point q = Toward(p, a, length);
    // The forks first, so that the branchlet that carries them lies over their feet.
    if (depth > 0) {
      const int forks = cords ? 3 : 7;
      for (int k = 0; k < forks; ++k) {
        double t = 0.15 + 0.75 * k / forks, side = k % 2 ? 1 : -1;
        // The arborvitae's fan forks evenly, the juniper's cords at random; each spray a little its own.
        double spread = cords ? st.rng.Uniform(0.35, 1.0) : st.rng.Uniform(0.45, 0.65);
        Point from{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        branchlet(from, a + side * spread, length * (1 - t) * (cords ? 0.75 : st.rng.Uniform(0.5, 0.68)),
                  width * (cords ? 0.72 : 0.8), depth - 1);
      }
    } else {
      tips.push_back({q, a});
    }
    Limb(st.cr(), p, q, width, width * 0.75, c);
    if (zoom > 1) {
      // Seen close, the scales lie pressed to the shoot in pairs, the edge scales folded round it and a
      // flat face scale, with its small gland, between each pair.
      const double step = width * 1.1;
      for (double along = step * 0.5; along < length - step * 0.3; along += step) {
        Point on = Toward(p, a, along);
        double taper = 1 - 0.3 * along / length;
        for (int side : {-1, 1}) {
          Point edge{on.x - std::cos(a) * side * width * 0.28, on.y - std::sin(a) * side * width * 0.28};
          Dab(st.cr(), Leaf::Scale, edge.x, edge.y, width * 1.25 * taper, a + side * 0.16,
              Mix(c, side < 0 ? kSun : kShade, 0.25), 0.95);
        }
        Point face = Toward(on, a, width * 0.45);
        Dab(st.cr(), Leaf::Ovate, face.x, face.y, width * 0.75 * taper, a, Mix(c, kSun, 0.15), 0.95);
        Point gland = Toward(face, a, width * 0.35 * taper);
        Disc(st.cr(), gland.x, gland.y, width * 0.05, Mix(c, kShade, 0.5), 0.8, 1.6);
      }
    }
    // The scales' points along both edges, staggered like the plaits of a cord.
    const double step = width * 0.9;
    for (double along = step; zoom <= 1 && along < length; along += step) {
      double side = std::fmod(along / step, 2.0) < 1 ? -1 : 1;
      Point on = Toward(p, a, along);
      Point edge{on.x - std::cos(a) * side * width * 0.42, on.y - std::sin(a) * side * width * 0.42};
      Dab(st.cr(), Leaf::Scale, edge.x, edge.y, width * 1.3, a + side * 0.45,
          Mix(c, side < 0 ? kSun : kShade, 0.3), 0.9);
    }
    if (cords && depth == 0 && st.rng.Chance(0.35)) {
      // A young shoot with needles standing out in threes.
      cairo_set_line_width(st.cr(), 0.008 * zoom);
      for (int k = 0; k < 6; ++k) {
        Point at = Toward(p, a, length * (0.3 + 0.1 * k));
        Point tip = Toward(at, a + (k % 2 ? 0.7 : -0.7), 0.07 * zoom);
        cairo_move_to(st.cr(), at.x, at.y);
        cairo_line_to(st.cr(), tip.x, tip.y);
        SetColour(st.cr(), Mix(c, kSun, 0.25));
        cairo_stroke(st.cr());
      }
    }
  };
  branchlet(pts[0], Heading(pts, 0), 1.55, (cords ? 0.04 : 0.055) * zoom, zoom > 1 ? 1 : cords ? 3 : 2);
  return tips;
}

void Arborvitae(const Study& st) {
  ScaleSpray(st, false);
}
void Juniper(const Study& st) {
  ScaleSpray(st, true);
}

/// The taiwania's shoot: crowded awl-shaped needles curving forward, set spirally round it.
void AwlShoot(const Study& st, const std::vector<Point>& pts, double needle = 0.12) {
  Wood(st, pts, needle / 4, st.s.bark);
  Colour c = st.green;
  for (size_t i = 1; i < pts.size(); ++i)
    for (double t = 0; t < 1; t += 0.34) {
      Point at{pts[i - 1].x + (pts[i].x - pts[i - 1].x) * t, pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t};
      for (int k = 0; k < 4; ++k) {
        double a = Heading(pts, i) + (k % 2 ? 1 : -1) * st.rng.Uniform(0.4, 1.0);
        Dab(st.cr(), Leaf::Lanceolate, at.x, at.y, needle, a, Mix(c, k < 2 ? kSun : kShade, 0.15));
      }
    }
}

void Taiwania(const Study& st) {
  AwlShoot(st, Shoot(st.rng, 12, false));
}

// The conifers' leaves seen close.

/// A needle from its foot, long and stiff, bowing a little, lit along one edge.
void Needle(const Study& st, Point from, double angle, double length, double width, double bow, Colour c) {
  Point p = from;
  for (int k = 1; k <= 6; ++k) {
    double t = k / 6.0;
    Point q = Toward(p, angle + bow * t, length / 6);
    Limb(st.cr(), p, q, width * (1 - 0.7 * (t - 1.0 / 6)), width * (1 - 0.7 * t), c);
    p = q;
  }
}

/// The pine: its needles two to a bundle, long and stiff, each pair held at its foot in a short papery
/// sheath, on a piece of shoot clad in brown scales.
void PineNeedles(const Study& st) {
  const Point from{-0.5, -0.5}, to{-0.15, -0.15};
  Limb(st.cr(), from, to, 0.07, 0.06, Mix(st.s.bark, Hex("a0603a"), 0.3));
  for (int k = 0; k < 4; ++k) {
    double t = 0.2 + 0.25 * k, a = -0.75 + 0.3 * k + st.rng.Uniform(-0.05, 0.05);
    Point foot{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    Colour c = Mix(st.green, k % 2 ? kShade : kSun, 0.1);
    for (int pair : {-1, 1})
      Needle(st, Toward(foot, a, 0.1), a + pair * 0.05, 1.3 - 0.08 * k, 0.032, pair * 0.12, c);
    Dab(st.cr(), Leaf::Lanceolate, foot.x, foot.y, 0.16, a, Hex("a08058"));
    Dab(st.cr(), Leaf::Lanceolate, foot.x, foot.y, 0.1, a + 0.05, Mix(Hex("a08058"), kSun, 0.3));
  }
}

/// The deodar: stiff needles in dense rosettes on short spurs, and single needles set spirally along the
/// young long shoot at its tip.
void DeodarNeedles(const Study& st) {
  auto pts = Shoot(st.rng, 5, false, 1.0);
  Wood(st, pts, 0.05, st.s.bark);
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    double side = i % 2 ? 1 : -1, a = Heading(pts, i) + side * 0.9;
    Point spur = Toward(pts[i], a, 0.08);
    Limb(st.cr(), pts[i], spur, 0.045, 0.04, Mix(st.s.bark, kSun, 0.1));
    for (int k = 0; k < 22; ++k) {
      double turn = a + st.rng.Uniform(-1.5, 1.5);
      Needle(st, spur, turn, st.rng.Uniform(0.3, 0.4), 0.018, st.rng.Uniform(-0.1, 0.1),
             Mix(st.green, st.rng.Chance(0.5) ? kSun : kShade, st.rng.Uniform(0.05, 0.25)));
    }
  }
  for (int k = 0; k < 10; ++k) {
    double t = 0.1 + 0.08 * k, side = k % 2 ? 1 : -1;
    Point at{pts[pts.size() - 2].x + (pts.back().x - pts[pts.size() - 2].x) * t,
             pts[pts.size() - 2].y + (pts.back().y - pts[pts.size() - 2].y) * t};
    Needle(st, at, Heading(pts, pts.size() - 1) + side * 0.6, 0.28, 0.016, 0, Mix(st.green, kSun, 0.15));
  }
}

void ArborvitaeScales(const Study& st) {
  ScaleSpray(st, false, 2.2);
}
void JuniperScales(const Study& st) {
  ScaleSpray(st, true, 2.0);
}
void TaiwaniaNeedles(const Study& st) {
  AwlShoot(st, Shoot(st.rng, 7, false), 0.26);
}

// The conifers' cones of the flowering season, each on the shoot that bears them.

/// An elongated body along the angle from p, shaded away from the light: the core of a cone.
void ConeBody(const Study& st, Point p, double angle, double length, double width, Colour c) {
  Point mid = Toward(p, angle, length / 2);
  cairo_t* cr = st.cr();
  cairo_save(cr);
  cairo_translate(cr, mid.x, mid.y);
  cairo_rotate(cr, angle);
  Disc(cr, width * 0.08, -length * 0.04, width / 2, Mix(c, kShade, 0.35), 1, length / width);
  Disc(cr, 0, 0, width * 0.46, c, 1, length / width);
  // Cones are matte: only a soft light on the lit side, no glint.
  Disc(cr, -width * 0.2, length * 0.05, width * 0.14, Mix(c, kSun, 0.35), 0.45, length / width * 0.8);
  cairo_restore(cr);
}

/// A pollen cone: a small blunt catkin crowded with pollen sacs in staggered rows.
void PollenCone(const Study& st, Point p, double angle, double length, double width, Colour c) {
  ConeBody(st, p, angle, length, width, c);
  const int rows = std::max(3, static_cast<int>(length / (width * 0.32)));
  for (int row = 1; row < rows; ++row) {
    Point on = Toward(p, angle, length * row / rows);
    for (int k = -1; k <= 1; ++k) {
      double across = (k + (row % 2 ? 0.5 : 0)) * width * 0.28;
      if (std::abs(across) > width * 0.4) continue;
      Disc(st.cr(), on.x + std::cos(angle) * across, on.y + std::sin(angle) * across, width * 0.12,
           Mix(c, k < 0 ? kSun : kShade, 0.3), 0.85);
    }
  }
}

/// A seed cone of overlapping scales, its stalk end at p; the scales' free tips point to its top.
void SeedCone(const Study& st, Point p, double angle, double length, double width, Colour c) {
  ConeBody(st, p, angle, length, width, c);
  const int rows = std::max(3, static_cast<int>(length / (width * 0.3)));
  for (int row = rows - 1; row >= 1; --row) {
    double t = static_cast<double>(row) / rows, girth = std::sin(kPi * t);
    Point on = Toward(p, angle, length * (t - 0.08));
    for (int k = -1; k <= 1; ++k) {
      double across = (k + (row % 2 ? 0.5 : 0)) * width * 0.3 * girth;
      if (std::abs(across) > width * 0.42) continue;
      Dab(st.cr(), Leaf::Ovate, on.x + std::cos(angle) * across, on.y + std::sin(angle) * across,
          width * 0.34 * (0.6 + 0.4 * girth), angle, Mix(c, k < 0 ? kSun : kShade, 0.22), 0.9);
    }
  }
}

/// A wash of pale bloom over a fleshy cone.
void Bloom(const Study& st, Point p, double r) {
  Disc(st.cr(), p.x - r * 0.2, p.y + r * 0.2, r * 0.7, Hex("e8eef0"), 0.3);
}

/// The pine in May: last year's shoot with its paired needles, the new pale candle rising from its tip,
/// yellow pollen cones crowded round the candle's foot and a small red seed conelet at its top.
void PineCones(const Study& st) {
  auto pts = Shoot(st.rng, 5, false, 0.15);
  Wood(st, pts, 0.06, Mix(st.s.bark, Hex("a0603a"), 0.3));
  NeedlePairs(st, pts, 1, pts.size(), 0.46);
  const Point foot = pts.back(), top{foot.x + 0.06, foot.y + 0.9};
  const double up = std::atan2(-(top.x - foot.x), top.y - foot.y);
  const Colour pollen = Hex("dcb84a"), candle = Hex("cfc8a0");
  // The pollen cones stand round the candle's foot; those behind it are painted first, in shade.
  const int count = 34;
  auto cones = [&](bool front) {
    for (int k = 0; k < count; ++k) {
      double turn = k * 2.4, round = std::sin(turn), depth = std::cos(turn);
      if ((depth > 0) != front) continue;
      Point at = Toward(foot, up, 0.03 + 0.3 * k / count);
      at.x += std::cos(up) * round * 0.06;
      at.y += std::sin(up) * round * 0.06;
      PollenCone(st, at, up - round * 1.15, 0.17, 0.066,
                 Mix(pollen, front ? kSun : kShade, 0.08 + 0.12 * std::abs(depth)));
    }
  };
  cones(false);
  Limb(st.cr(), foot, top, 0.1, 0.05, candle);
  // The candle's young needles are still short and pressed to it.
  cairo_set_line_width(st.cr(), 0.009);
  for (int k = 0; k < 16; ++k) {
    double t = 0.38 + 0.55 * k / 16.0, side = k % 2 ? 1 : -1;
    Point at = Toward(foot, up, 0.9 * t), tip = Toward(at, up + side * 0.3, 0.1);
    cairo_move_to(st.cr(), at.x, at.y);
    cairo_line_to(st.cr(), tip.x, tip.y);
    SetColour(st.cr(), Mix(st.green, kSun, 0.45));
    cairo_stroke(st.cr());
  }
  cones(true);
  SeedCone(st, Toward(top, up, -0.03), up + 0.35, 0.16, 0.1, Hex("a4465a"));
  SeedCone(st, Toward(top, up, -0.08), up - 0.55, 0.12, 0.08, Hex("8e3c50"));
}

/// The deodar in autumn: upright, finger-like pollen cones stand on the short spurs among the needle
/// rosettes, and small pale green seed cones sit upright on others.
void DeodarCones(const Study& st) {
  auto spurs = DeodarShoot(st);
  for (size_t i = 0; i < spurs.size(); ++i) {
    double lean = st.rng.Uniform(-0.15, 0.15);
    if (i == 2 || i == 5)
      SeedCone(st, spurs[i], lean, 0.16, 0.1, Hex("8aaa86"));
    else
      PollenCone(st, spurs[i], lean, st.rng.Uniform(0.26, 0.34), 0.07, Hex("c8a458"));
  }
}

/// The juniper in spring: tiny yellow pollen cones at the tips of its cords, and last year's small
/// blue-green berry cones, still without their bloom.
void JuniperCones(const Study& st) {
  auto tips = ScaleSpray(st, true);
  for (size_t i = 0; i < tips.size(); ++i) {
    const ShootTip& t = tips[i];
    if (i % 4 == 1) {
      Ball(st.cr(), Toward(t.p, t.angle, 0.03), 0.05, Hex("6e9c94"));
      Bloom(st, Toward(t.p, t.angle, 0.03), 0.05);
    } else if (i % 4 != 3) {
      PollenCone(st, Toward(t.p, t.angle, -0.01), t.angle, 0.06, 0.04, Hex("d8b040"));
    }
  }
}

/// The arborvitae's fleshy cone at a spray's tip: three scales show, parted by two seams, each with its
/// horn near the top curling outward; a young cone wears a bloom, a ripe one has dried and opened a little.
void HookedCone(const Study& st, const ShootTip& t, Colour flesh, bool ripe) {
  cairo_t* cr = st.cr();
  const double length = 0.21, width = ripe ? 0.17 : 0.15;
  ConeBody(st, t.p, t.angle, length, width, flesh);
  if (!ripe) Bloom(st, Toward(t.p, t.angle, length / 2), width * 0.5);
  cairo_set_line_width(cr, ripe ? 0.012 : 0.007);
  for (int side : {-1, 1}) {
    Point base = Toward(t.p, t.angle, length * 0.1), apex = Toward(t.p, t.angle, length * 0.95);
    double off = side * width * 0.17;
    cairo_move_to(cr, base.x + std::cos(t.angle) * off, base.y + std::sin(t.angle) * off);
    cairo_line_to(cr, apex.x + std::cos(t.angle) * off * (ripe ? 1.4 : 0.6),
                  apex.y + std::sin(t.angle) * off * (ripe ? 1.4 : 0.6));
    SetColour(cr, Mix(flesh, kShade, ripe ? 0.6 : 0.4), 0.85);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 0.016);
  for (int k = -1; k <= 1; ++k) {
    Point root = Toward(t.p, t.angle, length * 0.72);
    root.x += std::cos(t.angle) * k * width * 0.32;
    root.y += std::sin(t.angle) * k * width * 0.32;
    double out = t.angle + (k == 0 ? 0.2 : k * 1.3);
    Point bend = Toward(root, out, 0.06), hook = Toward(bend, out + (k >= 0 ? 1.7 : -1.7), 0.04);
    cairo_move_to(cr, root.x, root.y);
    cairo_curve_to(cr, bend.x, bend.y, bend.x, bend.y, hook.x, hook.y);
    SetColour(cr, Mix(flesh, kShade, 0.45));
    cairo_stroke(cr);
  }
}

/// The arborvitae in spring: small yellow-brown pollen cones at the tips of the flat sprays, and fleshy
/// blue-green seed cones with a bloom, each scale ending in a hook bent back.
void ArborvitaeCones(const Study& st) {
  auto tips = ScaleSpray(st, false);
  for (size_t i = 0; i < tips.size(); ++i) {
    const ShootTip& t = tips[i];
    if (i % 9 == 4)
      HookedCone(st, t, Hex("7aa098"), false);
    else if (i % 3 == 0)
      PollenCone(st, Toward(t.p, t.angle, -0.01), t.angle, 0.07, 0.05, Hex("c89a50"));
  }
}

/// The taiwania in spring: small pollen cones in clusters at the tips of the shoots, and a small round
/// seed cone at the tip of another.
/// The taiwania's flowering or fruiting sprig: a shoot with two side shoots; returns the three shoots.
std::vector<std::vector<Point>> TaiwaniaSprig(const Study& st) {
  auto main = Shoot(st.rng, 10, false, 1.05);
  std::vector<Point> left, right;
  for (int k = 0; k <= 5; ++k) {
    left.push_back({main[4].x - 0.07 * k, main[4].y + 0.075 * k});
    right.push_back({main[6].x + 0.08 * k, main[6].y + 0.05 * k});
  }
  std::vector<std::vector<Point>> shoots{left, right, main};
  for (const auto& shoot : shoots) AwlShoot(st, shoot);
  return shoots;
}

void TaiwaniaCones(const Study& st) {
  auto shoots = TaiwaniaSprig(st);
  for (size_t i : {0, 2}) {
    const auto& shoot = shoots[i];
    double a = Heading(shoot, shoot.size() - 1);
    for (int k = -2; k <= 2; ++k)
      PollenCone(st, Toward(shoot.back(), a, -0.05 * std::abs(k)), a + k * 0.5, 0.17, 0.066,
                 Mix(Hex("d0aa58"), kShade, 0.06 * std::abs(k)));
  }
  SeedCone(st, shoots[1].back(), Heading(shoots[1], shoots[1].size() - 1), 0.17, 0.13, Hex("8a9a5a"));
}

// The conifers' ripe cones, each on the shoot that bears them.

/// A ripe woody cone, its stalk end at p: an egg of scales whose tips each show a diamond-shaped shield
/// with a small boss at its middle.
void WoodyCone(const Study& st, Point p, double angle, double length, double width, Colour c) {
  cairo_t* cr = st.cr();
  ConeBody(st, p, angle, length, width, c);
  Point mid = Toward(p, angle, length / 2);
  cairo_save(cr);
  cairo_translate(cr, mid.x, mid.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, width / 2, length / 2);
  cairo_arc(cr, 0, 0, 0.96, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_translate(cr, mid.x, mid.y);
  cairo_rotate(cr, angle);
  const double cell = width * 0.26;
  for (int row = -8; row <= 8; ++row)
    for (int col = -4; col <= 4; ++col) {
      double x = (col + (row % 2 ? 0.5 : 0)) * cell, y = row * cell * 0.55;
      // Shields toward the rim are seen edge-on and look narrower.
      double edge = 1 - std::min(0.7, std::abs(x) / (width * 0.55));
      cairo_move_to(cr, x - cell * 0.5 * edge, y);
      cairo_line_to(cr, x, y + cell * 0.28);
      cairo_line_to(cr, x + cell * 0.5 * edge, y);
      cairo_line_to(cr, x, y - cell * 0.28);
      cairo_close_path(cr);
      SetColour(cr, Mix(c, x < 0 ? kSun : kShade, 0.15 + 0.1 * (1 - edge)));
      cairo_fill_preserve(cr);
      SetColour(cr, Mix(c, kShade, 0.55), 0.8);
      cairo_set_line_width(cr, 0.006);
      cairo_stroke(cr);
      Disc(cr, x, y, cell * 0.07, Mix(c, kShade, 0.6));
    }
  cairo_restore(cr);
}

/// The pine in autumn: last year's woody cones, paired on short stalks below the needles of the shoot.
void PineRipe(const Study& st) {
  auto pts = Shoot(st.rng, 6, false, 0.95);
  Wood(st, pts, 0.055, Mix(st.s.bark, Hex("a0603a"), 0.3));
  NeedlePairs(st, pts, 1, pts.size(), 0.42);
  const Colour cone = Hex("8a6038");
  Point at = pts[3];
  double a = Heading(pts, 3);
  WoodyCone(st, Toward(at, a - 2.2, 0.02), a - 2.2, 0.42, 0.3, Mix(cone, kShade, 0.1));
  WoodyCone(st, Toward(at, a + 1.9, 0.02), a + 1.9, 0.46, 0.32, cone);
}

/// A deodar's barrel cone, standing upright on its spur: broad, smooth scales pressed tight in rows and a
/// blunt, sunken top.
void BarrelCone(const Study& st, Point p, double length, double width, Colour c) {
  cairo_t* cr = st.cr();
  ConeBody(st, p, 0, length, width, c);
  cairo_set_line_width(cr, 0.008);
  for (double t = 0.14; t < 0.92; t += 0.085) {
    double half = width * 0.46 * std::sqrt(std::sin(kPi * std::clamp(t * 1.05, 0.05, 0.95)));
    double y = p.y + length * t;
    cairo_move_to(cr, p.x - half, y);
    cairo_curve_to(cr, p.x - half * 0.4, y - 0.025, p.x + half * 0.4, y - 0.025, p.x + half, y);
    SetColour(cr, Mix(c, kShade, 0.45), 0.85);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, p.x - width * 0.25, p.y + length * 0.96);
  cairo_curve_to(cr, p.x - width * 0.1, p.y + length * 0.9, p.x + width * 0.1, p.y + length * 0.9,
                 p.x + width * 0.25, p.y + length * 0.96);
  SetColour(cr, Mix(c, kShade, 0.5));
  cairo_stroke(cr);
}

/// The deodar in autumn: big barrel cones standing upright on the branch, one still bluish green, one
/// ripening red-brown.
void DeodarRipe(const Study& st) {
  auto spurs = DeodarShoot(st);
  BarrelCone(st, spurs[1], 0.42, 0.28, Hex("7a9a8a"));
  BarrelCone(st, spurs[3], 0.48, 0.31, Hex("8a5a3e"));
}

/// The juniper in autumn: round berry cones, blue-purple under a white bloom, at the tips of its cords.
void JuniperRipe(const Study& st) {
  auto tips = ScaleSpray(st, true);
  for (size_t i = 1; i < tips.size(); i += 3) {
    Point at = Toward(tips[i].p, tips[i].angle, 0.04);
    Ball(st.cr(), at, 0.065, Mix(Hex("5a5a8a"), kShade, 0.05 * static_cast<double>(i % 2)));
    Bloom(st, at, 0.065);
  }
}

/// The arborvitae in autumn: its fleshy cones ripen from blue-green to red-brown, the hooked scales
/// parting as they dry.
void ArborvitaeRipe(const Study& st) {
  auto tips = ScaleSpray(st, false);
  const Colour ripe[] = {Hex("7aa098"), Hex("8a5a40"), Hex("9a6a48")};
  for (size_t i = 4, n = 0; i < tips.size() && n < 4; i += 9, ++n)
    HookedCone(st, tips[i], ripe[n % 3], n % 3 != 0);
}

/// The flame tree in autumn: a twig in leaf, its fern-like leaves spread, with the long pods hanging below,
/// one still green, one ripened dark brown.
void FlameTreeRipe(const Study& st) {
  std::vector<Point> pts;
  for (int k = 0; k <= 5; ++k)
    pts.push_back({-0.7 + 0.25 * k, 0.55 + 0.06 * k + st.rng.Uniform(-0.02, 0.02)});
  HangingPod(st, pts[1], 1.0, -0.1, Mix(Hex("5a7a3a"), kPod, 0.35));
  HangingPod(st, {pts[3].x + 0.02, pts[3].y}, 1.15, 0.08, kPod);
  Wood(st, pts, 0.06, st.s.bark);
  FernLeaf(st, pts[0], 0.75, 0.45, st.green);
  FernLeaf(st, pts[2], 0.3, 0.6, Mix(st.green, kSun, 0.1));
  FernLeaf(st, pts.back(), -0.6, 0.55, st.green);
}

/// The taiwania in autumn: a small brown cone of thin scales at the tip of each shoot.
void TaiwaniaRipe(const Study& st) {
  for (const auto& shoot : TaiwaniaSprig(st))
    SeedCone(st, shoot.back(), Heading(shoot, shoot.size() - 1), 0.2, 0.15, Hex("8a6a4a"));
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
      {"diospyros", Persimmon},
      {"jacaranda", Jacaranda},
      {"delonix", FlameTree}};
  auto study = studies.find(s.name);
  if (study == studies.end()) return false;
  study->second(Study{canvas, rng, s, Evergreen(s)});
  return true;
}

bool PaintLeafStudy(const Canvas& canvas, Rng& rng, const Species& s) {
  static const std::map<std::string, std::function<void(const Study&)>> studies = {
      {"pinus", PineNeedles},
      {"cedrus", DeodarNeedles},
      {"juniperus", JuniperScales},
      {"platycladus", ArborvitaeScales},
      {"taiwania", TaiwaniaNeedles}};
  auto study = studies.find(s.name);
  if (study == studies.end()) return false;
  study->second(Study{canvas, rng, s, s.foliage[kSummer] ? s.foliage[kSummer]->colour : Evergreen(s)});
  return true;
}

bool PaintShootStudy(const Canvas& canvas, Rng& rng, const Species& s, bool ripe) {
  using Studies = std::map<std::string, std::function<void(const Study&)>>;
  static const Studies flowering = {{"pinus", PineCones},
                                    {"cedrus", DeodarCones},
                                    {"juniperus", JuniperCones},
                                    {"platycladus", ArborvitaeCones},
                                    {"taiwania", TaiwaniaCones}};
  static const Studies fruiting = {{"pinus", PineRipe},        {"cedrus", DeodarRipe},
                                   {"juniperus", JuniperRipe}, {"platycladus", ArborvitaeRipe},
                                   {"taiwania", TaiwaniaRipe}, {"delonix", FlameTreeRipe}};
  const Studies& studies = ripe ? fruiting : flowering;
  auto study = studies.find(s.name);
  if (study == studies.end()) return false;
  const auto& leaves = s.foliage[ripe ? s.fruitSeason : kSpring];
  study->second(Study{canvas, rng, s, leaves ? leaves->colour : Evergreen(s)});
  return true;
}

}  // namespace painter
