#include "tree.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "forms.h"

namespace painter {

namespace {

// The deodar's leader: the angles from upright of its last five short runs, bending over to a nodding tip.
constexpr double kNod[5] = {0.1, 0.3, 0.6, 1.0, 1.5};
// How far each of the two runs of a deodar's branch end turns toward the ground.
constexpr double kDroop = 0.55;

/// The space a crown may fill; branches are cut to end inside it.
struct Envelope {
  enum Kind { Ellipse, Cone } kind = Ellipse;
  double cy = 0, rx = 1, ry = 1;  // an ellipse's centre height and radii
  double base = 0, top = 1;       // a cone's foot and tip heights; rx is its half width at the foot

  bool Inside(Point p) const {
    if (kind == Ellipse) return std::pow(p.x / rx, 2) + std::pow((p.y - cy) / ry, 2) <= 1;
    if (p.y < base - 0.1 || p.y > top) return false;
    double t = std::clamp((p.y - base) / (top - base), 0.0, 1.0);
    return std::abs(p.x) <= rx * (1 - t) * std::min(1.0, 0.55 + t * 3);
  }
  /// How far one can go from p at the angle (from upright, clockwise) before leaving.
  double Reach(Point p, double angle) const {
    // A limb that starts below the crown first grows into it, then on to its far side.
    const double step = 0.02;
    bool entered = Inside(p);
    for (double d = step; d < 4; d += step) {
      bool inside = Inside({p.x + std::sin(angle) * d, p.y + std::cos(angle) * d});
      if (entered && !inside) return d - step;
      entered = entered || inside;
    }
    return 0;
  }
};

/// How a habit builds its tree: the trunk, its limbs and the space they fill.
struct Plan {
  double fork = 0.35;       // height of the first fork, as a share of the tree's height
  bool leader = false;      // the trunk runs to the top and carries tiers of side branches
  int limbs = 3;            // limbs at the fork, or tiers along the leader
  double limbAngle = 0.6;   // limbs' angle from upright
  double childAngle = 0.5;  // angle between a branch and its children
  double ratio = 0.72;      // a child's length against its parent's
  int depth = 4;
  double bend = 0.02;    // per step: toward the ground when positive, toward the sky when negative
  double wiggle = 0.15;  // crookedness
  double squash = 1;     // clumps' height against their width
  double trunk = 1;      // trunk thickness factor
  Envelope env;
};

Plan PlanFor(const Species& s) {
  double h = s.height, w = s.width / 2;
  Plan p;
  auto ellipse = [&](double cy, double ry) {
    p.env.kind = Envelope::Ellipse;
    p.env.cy = cy * h;
    p.env.ry = ry * h;
    p.env.rx = w;
  };
  auto cone = [&](double base) {
    p.env.kind = Envelope::Cone;
    p.env.base = base * h;
    p.env.top = h;
    p.env.rx = w;
  };
  const std::string& k = s.habit;
  if (k == "round") {
    p = {0.34, false, 4, 0.6, 0.5, 0.74, 5, 0.02, 0.16, 0.9, 1, {}};
    ellipse(0.62, 0.38);
  } else if (k == "spreading") {
    p = {0.26, false, 3, 0.85, 0.55, 0.72, 5, 0.05, 0.2, 0.8, 1, {}};
    ellipse(0.58, 0.4);
  } else if (k == "crooked") {
    p = {0.18, false, 3, 0.9, 0.85, 0.7, 5, 0.04, 0.7, 0.8, 1.1, {}};
    ellipse(0.56, 0.42);
  } else if (k == "ovoid") {
    p = {0.28, false, 4, 0.36, 0.42, 0.74, 5, 0.0, 0.12, 1, 1, {}};
    ellipse(0.6, 0.4);
  } else if (k == "column") {
    p = {0.24, false, 5, 0.28, 0.32, 0.76, 5, -0.01, 0.1, 1.1, 1.1, {}};
    ellipse(0.62, 0.38);
  } else if (k == "poplar") {
    // A straight trunk to the top, with steep branches all the way up that make a broad, tall crown.
    p = {0.32, true, 10, 0.85, 0.45, 0.62, 2, -0.02, 0.1, 1, 1.15, {}};
    ellipse(0.6, 0.4);
  } else if (k == "dense") {
    p = {0.16, false, 4, 0.62, 0.55, 0.72, 5, 0.02, 0.15, 0.9, 0.85, {}};
    ellipse(0.56, 0.44);
  } else if (k == "umbrella") {
    p = {0.3, false, 4, 0.72, 0.42, 0.76, 5, 0.0, 0.14, 0.7, 0.95, {}};
    ellipse(0.72, 0.28);
  } else if (k == "flat") {
    p = {0.26, false, 5, 1.0, 0.45, 0.76, 5, 0.0, 0.14, 0.6, 1, {}};
    ellipse(0.74, 0.24);
  } else if (k == "layered") {
    p = {0.18, false, 4, 0.95, 0.7, 0.72, 5, 0.07, 0.2, 0.55, 0.9, {}};
    ellipse(0.56, 0.4);
  } else if (k == "tiers") {
    p = {0.34, true, 5, 1.42, 0.5, 0.62, 2, -0.02, 0.08, 0.75, 1.05, {}};
    ellipse(0.62, 0.38);
  } else if (k == "banyan") {
    p = {0.3, false, 5, 0.98, 0.5, 0.74, 5, 0.02, 0.18, 0.72, 1.5, {}};
    ellipse(0.64, 0.34);
  } else if (k == "ginkgo") {
    p = {0.22, true, 6, 0.85, 0.4, 0.6, 2, -0.03, 0.18, 1, 1, {}};
    cone(0.22);
  } else if (k == "cone") {
    p = {0.1, true, 15, 1.25, 0.35, 0.5, 1, 0.0, 0.06, 0.7, 1, {}};
    cone(0.1);
  } else if (k == "columnar") {
    // One trunk under a dense, narrow pyramid that ends in a point.
    p = {0.06, true, 16, 0.55, 0.35, 0.5, 1, -0.02, 0.1, 1.1, 0.9, {}};
    cone(0.04);
    p.env.rx = w * 1.1;
  } else if (k == "sprays") {
    // Several steep stems from near the ground under one dense crown, broad low down and blunt on top.
    p = {0.06, false, 3, 0.32, 0.5, 0.74, 4, -0.03, 0.1, 1.25, 0.75, {}};
    cone(0.03);
  } else if (k == "deodar") {
    // Many level tiers from near the ground, their tips drooping, to a nodding leader.
    p = {0.06, true, 14, 1.5, 0.32, 0.55, 2, 0.09, 0.06, 0.5, 1.05, {}};
    cone(0.04);
  } else if (k == "pine") {
    p = {0.52, false, 4, 1.05, 0.55, 0.7, 3, 0.03, 0.3, 0.45, 1.1, {}};
    ellipse(0.74, 0.27);
  } else if (k == "taiwania") {
    // A tall clean trunk under a crown raised high, rounded on top, its branches hanging at their ends.
    p = {0.34, true, 13, 1.4, 0.4, 0.6, 2, 0.1, 0.08, 0.6, 1.1, {}};
    ellipse(0.67, 0.33);
  } else if (k == "katsura") {
    // Several trunks from near the ground, rising steeply into one broad cone.
    p = {0.05, false, 4, 0.42, 0.5, 0.74, 5, -0.01, 0.12, 1, 0.75, {}};
    cone(0.2);
  } else if (k == "tulip") {
    // A straight trunk to the top, its branches held out and up in an oval, pointed crown.
    p = {0.3, true, 8, 1.0, 0.55, 0.62, 3, 0.0, 0.22, 1, 1.1, {}};
    ellipse(0.62, 0.4);
  } else if (k == "bole") {
    // A tall clean trunk carries a rounded crown on its top.
    p = {0.46, false, 4, 0.5, 0.5, 0.74, 5, 0.01, 0.12, 0.95, 1.15, {}};
    ellipse(0.72, 0.28);
  } else if (k == "persimmon") {
    // A short dark trunk under a broad rounded crown of crooked limbs whose tips droop.
    p = {0.24, false, 5, 0.8, 0.55, 0.74, 5, 0.035, 0.3, 0.9, 1.1, {}};
    ellipse(0.56, 0.42);
  } else if (k == "camphor") {
    // A massive trunk that forks low into great limbs under a dome far wider than tall.
    p = {0.22, false, 6, 0.95, 0.5, 0.74, 5, 0.02, 0.18, 0.85, 1.55, {}};
    ellipse(0.56, 0.44);
  } else {
    throw std::runtime_error(s.name + ": unknown habit '" + k + "'");
  }
  return p;
}

/// The order of the thinnest wood that a crown's foliage gathers round. The dense conifers clothe their
/// limbs from the trunk outward (the deodar's tiers, the juniper's short limbs, the arborvitae's stems), the
/// tulip tree its side branches up to the leader, and the taiwania's raised crown its trunk as well; other
/// crowns gather round their smaller wood.
int ClothedFrom(const std::string& habit) {
  if (habit == "taiwania") return 0;
  return habit == "deodar" || habit == "columnar" || habit == "sprays" || habit == "tulip" ? 1 : 2;
}

struct Segment {
  Point a, b;
  double wa, wb;
  int order;  // 0 is the trunk
};

/// A place that carries a clump of leaves, flowers or fruit.
struct Tuft {
  Point p;
  double r;
  double z;      // drawing order: low values are behind the branches
  double angle;  // the direction of the twig that carries it
  // Where a clump that fills the crown between the branches meets the nearest wood; its twig starts there.
  std::optional<Point> wood;
};

struct Skeleton {
  std::vector<Segment> segments;
  std::vector<Tuft> tufts;
  std::vector<Segment> roots;  // a banyan's hanging roots
};

class Grower {
 public:
  Grower(const Species& s, const Plan& plan, Rng& rng) : s_(s), plan_(plan), rng_(rng) {}

  Skeleton Grow() {
    double h = s_.height, base = (0.05 + 0.032 * h) * plan_.trunk;
    if (plan_.leader) {
      Leader(base);
    } else {
      double lean = rng_.Uniform(-0.08, 0.08);
      Point top = Shaft({0, 0}, lean, plan_.fork * h, base, base * 0.8, 0);
      for (int i = 0; i < plan_.limbs; ++i) {
        double t = plan_.limbs == 1 ? 0 : -1 + 2.0 * i / (plan_.limbs - 1);
        double angle = lean + t * plan_.limbAngle + rng_.Uniform(-0.12, 0.12);
        double reach = plan_.env.Reach(top, angle);
        Branch(top, angle, reach * rng_.Uniform(0.45, 0.6), base * 0.62, plan_.depth, 1);
      }
    }
    // The taiwania's raised crown, the tulip tree's oval, the deodar's skirts and the juniper's column are
    // full between their tiers, where a young conifer's shows its wood.
    if (!plan_.leader || s_.habit == "taiwania" || s_.habit == "tulip" || s_.habit == "deodar" ||
        s_.habit == "columnar")
      FillCrown();
    if (s_.habit == "banyan") AerialRoots();
    return std::move(sk_);
  }

 private:
  /// A nearly straight run of the trunk; returns its end.
  Point Shaft(Point from, double angle, double length, double wa, double wb, int order) {
    const int steps = 4;
    Point p = from;
    for (int i = 0; i < steps; ++i) {
      angle += rng_.Uniform(-0.06, 0.06) * (1 + plan_.wiggle * 2);
      Point q{p.x + std::sin(angle) * length / steps, p.y + std::cos(angle) * length / steps};
      double t0 = static_cast<double>(i) / steps, t1 = static_cast<double>(i + 1) / steps;
      sk_.segments.push_back({p, q, wa + (wb - wa) * t0, wa + (wb - wa) * t1, order});
      p = q;
    }
    return p;
  }

  /// The trunk of an excurrent tree and its tiers of side branches.
  void Leader(double base) {
    double h = s_.height, top = h * (s_.habit == "deodar" ? 0.86 : 0.99);
    double lean = rng_.Uniform(-0.03, 0.03);
    std::vector<Point> spine;
    const int steps = 12;
    Point p{0, 0};
    for (int i = 0; i < steps; ++i) {
      double t = static_cast<double>(i + 1) / steps;
      double angle = lean + rng_.Uniform(-0.05, 0.05);
      Point q{p.x + std::sin(angle) * top / steps, p.y + std::cos(angle) * top / steps};
      sk_.segments.push_back({p, q, base * (1 - 0.92 * (t - 1.0 / steps)), base * (1 - 0.92 * t), 0});
      spine.push_back(q);
      p = q;
    }
    for (int k = 0; k < plan_.limbs; ++k) {
      double t = plan_.fork + (0.96 - plan_.fork) * (k + rng_.Uniform(0.3, 0.7)) / plan_.limbs;
      Point at = spine[std::min(steps - 1, static_cast<int>(t * steps))];
      at.y = t * top;
      double width = base * (1 - 0.92 * t) * 0.7;
      int sides = rng_.Chance(0.35) ? 3 : 2;
      for (int j = 0; j < sides; ++j) {
        double side = j == 2 ? (rng_.Chance(0.5) ? -1 : 1) : (j == 0 ? -1 : 1);
        double angle = side * (plan_.limbAngle + rng_.Uniform(-0.12, 0.12));
        double reach = plan_.env.Reach(at, angle) * (j == 2 ? 0.55 : rng_.Uniform(0.78, 1.0));
        if (s_.habit == "ginkgo") reach *= rng_.Uniform(0.5, 1.0);
        // The tulip tree's limbs fork part way out, so that its crown is full to the trunk.
        if (s_.habit == "tulip") reach *= rng_.Uniform(0.45, 0.65);
        if (reach > 0.04) Branch(at, angle, reach, std::max(width, 0.012), plan_.depth, 1);
      }
    }
    if (s_.habit == "deodar") {
      // The leader bends over and nods at its tip, as the tree's young shoots do; small tufts along it
      // keep its curve readable instead of hiding it in one clump.
      Point q = spine.back();
      for (double angle : kNod) {
        Point next{q.x + std::sin(angle) * h * 0.032, q.y + std::cos(angle) * h * 0.032};
        sk_.segments.push_back({q, next, base * 0.1, base * 0.07, 1});
        AddTuft(next, angle, 0.85);
        q = next;
      }
    } else {
      sk_.tufts.push_back({{spine.back().x, spine.back().y - s_.clump * 0.3}, s_.clump * 0.8, 0.9, 0, {}});
    }
  }

  void Branch(Point from, double angle, double length, double width, int depth, int order) {
    const int steps = 3;
    Point p = from;
    for (int i = 0; i < steps; ++i) {
      angle += rng_.Uniform(-plan_.wiggle, plan_.wiggle) * 0.5;
      angle += plan_.bend * (angle >= 0 ? 1 : -1);
      Point q{p.x + std::sin(angle) * length / steps, p.y + std::cos(angle) * length / steps};
      sk_.segments.push_back({p, q, width * (1 - 0.1 * i), width * (0.9 - 0.1 * i), order});
      // Conifers and fine-leaved trees carry foliage all along their branches.
      if (depth <= 2 && (plan_.leader || rng_.Chance(0.45))) AddTuft(q, angle, 0.75);
      p = q;
    }
    if (depth == 0 || length < s_.clump * 0.5) {
      if (s_.habit == "deodar") p = Droop(p, angle, length, width * 0.6, order);
      AddTuft(p, angle, 1);
      return;
    }
    int children = 2 + (rng_.Chance(0.35) ? 1 : 0);
    for (int c = 0; c < children; ++c) {
      double side = children == 2 ? (c == 0 ? -1 : 1) : c - 1;
      double a = angle + side * plan_.childAngle * rng_.Uniform(0.55, 1.1) + rng_.Uniform(-0.1, 0.1);
      double reach = plan_.env.Reach(p, a);
      double l = std::min(length * plan_.ratio * rng_.Uniform(0.85, 1.12), reach * 0.95);
      if (l < 0.04) {
        AddTuft(p, angle, 0.9);
        continue;
      }
      Branch(p, a, l, width * 0.68, depth - 1, order + 1);
    }
  }

  /// A branch end that hangs toward the ground, carrying foliage along it; returns its tip.
  Point Droop(Point from, double angle, double length, double width, int order) {
    const double hang = angle >= 0 ? 1 : -1;
    Point p = from;
    for (int i = 0; i < 2; ++i) {
      angle += hang * kDroop;
      Point q{p.x + std::sin(angle) * length * 0.3, p.y + std::cos(angle) * length * 0.3};
      sk_.segments.push_back({p, q, width, width * 0.7, order + 1});
      AddTuft(q, angle, 0.7);
      p = q;
    }
    return p;
  }

  /// Clumps through the inside of the crown wherever a branch runs near, so that it reads full but still
  /// shows the wood in its gaps.
  void FillCrown() {
    const Envelope& e = plan_.env;
    // Points are tried over the box round the crown: an ellipse's, or a cone's from its foot to its tip.
    const bool cone = e.kind == Envelope::Cone;
    const double low = cone ? e.base : e.cy - e.ry, high = cone ? e.top : e.cy + e.ry;
    double area = cone ? e.rx * (high - low) : kPi * e.rx * e.ry, r = s_.clump;
    const bool sprays = s_.habit == "sprays";
    int tries = static_cast<int>(area / (r * r) * (sprays ? 4 : 1.6));
    for (int i = 0; i < tries; ++i) {
      Point p{rng_.Uniform(-e.rx, e.rx), rng_.Uniform(low, high)};
      if (!e.Inside(p)) continue;
      double best = 1e9, angle = 0;
      Point near;
      for (const auto& seg : sk_.segments) {
        if (seg.order < ClothedFrom(s_.habit)) continue;
        double dx = seg.b.x - seg.a.x, dy = seg.b.y - seg.a.y;
        double t =
            std::clamp(((p.x - seg.a.x) * dx + (p.y - seg.a.y) * dy) / (dx * dx + dy * dy + 1e-12), 0.0, 1.0);
        double d = std::hypot(seg.a.x + dx * t - p.x, seg.a.y + dy * t - p.y);
        if (d < best) best = d, angle = std::atan2(dx, dy), near = {seg.a.x + dx * t, seg.a.y + dy * t};
      }
      // The arborvitae's sprays fill its whole crown, far from any wood that shows.
      if (best < r * (sprays ? 1.7 : 0.9)) {
        AddTuft(p, angle, 0.85);
        sk_.tufts.back().wood = near;
      }
    }
  }

  void AddTuft(Point p, double angle, double size) {
    sk_.tufts.push_back({p, s_.clump * size * rng_.Uniform(0.6, 1.0), rng_.Unit(), angle, {}});
  }

  /// Roots that hang from a banyan's limbs; the longest reach the ground as pillars.
  void AerialRoots() {
    std::vector<Segment> limbs;
    for (const auto& seg : sk_.segments)
      if (seg.order >= 1 && seg.order <= 2 && seg.b.y > 0.7) limbs.push_back(seg);
    for (size_t i = 0; i < limbs.size(); i += 2) {
      Point top = limbs[i].b;
      bool pillar = rng_.Chance(0.3);
      double bottom = pillar ? 0 : top.y * rng_.Uniform(0.35, 0.7);
      double wTop = pillar ? 0.03 : 0.008, wBottom = pillar ? 0.05 : 0.004;
      // A root hangs in a few gentle bends, not as a ruled line.
      const int bends = 3;
      Point from = top;
      for (int k = 1; k <= bends; ++k) {
        double t = static_cast<double>(k) / bends;
        Point to{top.x + rng_.Uniform(-0.035, 0.035), top.y + (bottom - top.y) * t};
        sk_.roots.push_back(
            {from, to, wTop + (wBottom - wTop) * (t - 1.0 / bends), wTop + (wBottom - wTop) * t, 9});
        from = to;
      }
    }
  }

  const Species& s_;
  const Plan& plan_;
  Rng& rng_;
  Skeleton sk_;
};

/// Bark marks of the trunk, read from the traits' words.
void BarkMarks(const Canvas& canvas, const Species& s, const std::vector<Segment>& trunk, Rng& rng) {
  const std::string& bark = s.barkWords;
  cairo_t* cr = canvas.cr();
  auto has = [&](const char* word) { return bark.find(word) != std::string::npos; };
  for (const auto& seg : trunk) {
    if (seg.order != 0 || seg.wa < 0.04) continue;
    for (int i = 0; i < 4; ++i) {
      double t = rng.Unit(), w = seg.wa + (seg.wb - seg.wa) * t;
      Point c{seg.a.x + (seg.b.x - seg.a.x) * t + rng.Uniform(-0.3, 0.3) * w,
              seg.a.y + (seg.b.y - seg.a.y) * t};
      if (has("diamond") || has("lenticel")) {
        cairo_move_to(cr, c.x - w * 0.12, c.y);
        cairo_line_to(cr, c.x, c.y + w * 0.08);
        cairo_line_to(cr, c.x + w * 0.12, c.y);
        cairo_line_to(cr, c.x, c.y - w * 0.08);
        cairo_close_path(cr);
        SetColour(cr, Mix(s.bark, kShade, 0.55), 0.7);
        cairo_fill(cr);
      } else if (has("prickle")) {
        double side = rng.Chance(0.5) ? -1 : 1;
        Point e{c.x + side * w * 0.5, c.y};
        cairo_move_to(cr, e.x, e.y + 0.012);
        cairo_line_to(cr, e.x + side * 0.022, e.y);
        cairo_line_to(cr, e.x, e.y - 0.012);
        SetColour(cr, Mix(s.bark, kShade, 0.3));
        cairo_fill(cr);
      } else if (has("peeling")) {
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + rng.Uniform(-0.01, 0.01), c.y + 0.09);
        SetColour(cr, Mix(s.bark, kSun, 0.35), 0.7);
        cairo_set_line_width(cr, canvas.Pixel() * 1.6);
        cairo_stroke(cr);
      } else if (has("square") || has("plate") || has("scale")) {
        cairo_rectangle(cr, c.x - w * 0.12, c.y, w * 0.24, 0.025);
        SetColour(cr, Mix(s.bark, kShade, 0.4), 0.6);
        cairo_set_line_width(cr, canvas.Pixel());
        cairo_stroke(cr);
      } else if (has("fissured") || has("furrowed") || has("rough")) {
        cairo_move_to(cr, c.x, c.y);
        cairo_line_to(cr, c.x + rng.Uniform(-0.01, 0.01), c.y + 0.07);
        SetColour(cr, Mix(s.bark, kShade, 0.5), 0.6);
        cairo_set_line_width(cr, canvas.Pixel() * 1.2);
        cairo_stroke(cr);
      }
    }
  }
}

void PaintSegments(const Canvas& canvas, const Species& s, const std::vector<Segment>& segments,
                   int maxOrder) {
  cairo_t* cr = canvas.cr();
  double px = canvas.Pixel();
  for (const auto& seg : segments) {
    if (seg.order > maxOrder) continue;
    Limb(cr, seg.a, seg.b, std::max(seg.wa, px * 1.2), std::max(seg.wb, px * 1.1), s.bark);
  }
  // Thin brown ink on the shaded side of the thicker wood.
  SetColour(cr, kInk, 0.4);
  cairo_set_line_width(cr, px);
  for (const auto& seg : segments) {
    if (seg.order > maxOrder || seg.wa < px * 5) continue;
    double dx = seg.b.x - seg.a.x, dy = seg.b.y - seg.a.y, len = std::hypot(dx, dy);
    double nx = dy / len, ny = -dx / len;  // the right-hand side, away from the light
    if (nx - ny < 0) nx = -nx, ny = -ny;
    cairo_move_to(cr, seg.a.x + nx * seg.wa / 2, seg.a.y + ny * seg.wa / 2);
    cairo_line_to(cr, seg.b.x + nx * seg.wb / 2, seg.b.y + ny * seg.wb / 2);
  }
  cairo_stroke(cr);
}

/// Fine bare twigs at the ends of the branches: each species' winter lace.
void Twigs(const Canvas& canvas, const Species& s, const Skeleton& sk, Rng& rng) {
  cairo_t* cr = canvas.cr();
  SetColour(cr, Mix(s.bark, kPaper, 0.1), 0.9);
  cairo_set_line_width(cr, canvas.Pixel() * 1.1);
  bool upright = s.habit == "column" || s.habit == "ginkgo";
  for (const auto& tuft : sk.tufts) {
    if (tuft.wood) {
      cairo_move_to(cr, tuft.wood->x, tuft.wood->y);
      cairo_line_to(cr, tuft.p.x, tuft.p.y);
    }
    int n = s.habit == "crooked" ? 2 : 4;
    for (int i = 0; i < n; ++i) {
      double a = tuft.angle + rng.Uniform(-0.7, 0.7) * (upright ? 0.5 : 1),
             l = tuft.r * rng.Uniform(0.4, 0.9);
      Point p = tuft.p;
      cairo_move_to(cr, p.x, p.y);
      for (int k = 0; k < 2; ++k) {
        a += rng.Uniform(-0.35, 0.35);
        p = {p.x + std::sin(a) * l / 2, p.y + std::cos(a) * l / 2};
        cairo_line_to(cr, p.x, p.y);
      }
    }
  }
  cairo_stroke(cr);
}

/// One clump of foliage where it stands in the crown, in its own tone.
struct ClumpPlace {
  Point c;
  double r;
  Colour base;
};

/// Where the sun falls on a crown as a whole. Each clump is shaded partly by its place in the crown, so
/// that the crown reads as one leafy mass lit from the upper left, and partly by its own, which gives it
/// depth.
struct CrownLight {
  Point centre;
  double reach = 1;

  static CrownLight Of(const std::vector<ClumpPlace>& clumps) {
    if (clumps.empty()) return {};
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& k : clumps) {
      x0 = std::min(x0, k.c.x - k.r), x1 = std::max(x1, k.c.x + k.r);
      y0 = std::min(y0, k.c.y - k.r), y1 = std::max(y1, k.c.y + k.r);
    }
    return {{(x0 + x1) / 2, (y0 + y1) / 2}, std::max(x1 - x0, y1 - y0) / 2};
  }
  /// From about -1 in the shade to 1 toward the sun.
  double At(Point p, const ClumpPlace& k) const {
    auto toward = [&](Point from, double r) { return ((p.x - from.x) * -0.7 + (p.y - from.y) * 0.7) / r; };
    return kCrownShare * toward(centre, reach) + (1 - kCrownShare) * toward(k.c, k.r);
  }
  static constexpr double kCrownShare = 0.55;
};

// How many leaves a clump of broad leaves carries in its middle pass; the dark one has fewer, the light
// one half as many.
constexpr double kLeavesPerClump = 34;

/// The leaves of one clump, in three passes from dark to light.
void ClumpLeaves(cairo_t* cr, Rng& rng, const ClumpPlace& k, double squash, Leaf leaf,
                 const CrownLight& sun) {
  Colour dark = Mix(k.base, kShade, 0.38), light = Mix(k.base, kSun, 0.42);
  bool needles = leaf == Leaf::Needle;
  double size = k.r * (leaf == Leaf::Feather  ? 0.5
                       : leaf == Leaf::Needle ? 0.55
                       : leaf == Leaf::Scale  ? 0.2
                                              : 0.3);
  // The leaves grow with their clump, so a small clump takes as many as a large one to hide its body;
  // needles and narrow leaves cover little each, so it takes more of them.
  double many = needles ? 2 : leaf == Leaf::Lanceolate ? 1.7 : 1;
  int n = static_cast<int>(kLeavesPerClump * many);
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < n / (pass == 2 ? 2 : 1); ++i) {
      double a = rng.Uniform(0, 2 * kPi), d = k.r * std::sqrt(rng.Unit()) * (pass == 0 ? 1.0 : 0.85);
      Point p{k.c.x + std::cos(a) * d, k.c.y + std::sin(a) * d * squash};
      // The light pass keeps to the sunny side, the dark one to the shade.
      double toward = sun.At(p, k);
      if (pass == 2 && toward < -0.1) continue;
      if (pass == 0 && toward > 0.3) continue;
      Colour tone = pass == 0 ? Mix(dark, k.base, 0.3) : pass == 1 ? k.base : light;
      tone = Mix(tone, rng.Chance(0.5) ? kSun : kShade, rng.Uniform(0, 0.1));
      double angle = needles ? a + kPi / 2 + rng.Uniform(-0.4, 0.4) : rng.Uniform(0, 2 * kPi);
      Dab(cr, leaf, p.x, p.y, size * rng.Uniform(0.8, 1.2), angle, tone, 0.93);
    }
  }
}

/// One rank of clumps: all their dark bodies first, as one mass, then their leaves, so that no clump's body
/// lies over its neighbour's leaves as a dark ball. The front rank is inked along its outer edge only: the
/// bodies are filled over the ink where they overlap.
void Clumps(const Canvas& canvas, Rng& rng, const std::vector<ClumpPlace>& clumps, const CrownLight& sun,
            double squash, Leaf leaf, bool ink) {
  cairo_t* cr = canvas.cr();
  bool needles = leaf == Leaf::Needle;
  std::vector<std::vector<Point>> bodies;
  for (const auto& k : clumps)
    bodies.push_back(
        Blob(rng, k.c.x + k.r * 0.06, k.c.y - k.r * 0.08, k.r * 0.7, k.r * 0.7 * squash, 0.25, 9));
  if (ink) {
    for (const auto& body : bodies) SmoothClosed(cr, body);
    Ink(canvas, 2, 0.22);
    cairo_new_path(cr);
  }
  for (size_t i = 0; i < clumps.size(); ++i) {
    SmoothClosed(cr, bodies[i]);
    SetColour(cr, Mix(clumps[i].base, kShade, 0.38), needles ? 0.8 : 0.96);
    cairo_fill(cr);
  }
  for (const auto& k : clumps) ClumpLeaves(cr, rng, k, squash, leaf, sun);
}

/// The arborvitae's foliage: flat sprays of scale leaves held upright on edge, each a fan of forking
/// fingers over a faint shadow of its own, laid over the front of its crown.
void UprightSprays(const Canvas& canvas, Rng& rng, const ClumpPlace& t, Colour base) {
  cairo_t* cr = canvas.cr();
  const double turn = rng.Uniform(-0.3, 0.3), height = t.r * rng.Uniform(1.5, 1.9), spread = 0.3;
  const Point foot{t.c.x, t.c.y - t.r * 0.7};
  Dab(cr, Leaf::Ovate, foot.x + t.r * 0.08, foot.y - t.r * 0.05, height, turn, Mix(base, kShade, 0.35), 0.55);
  // A rope of tiny scales from p along the angle, thinning toward its tip.
  auto rope = [&](Point p, double a, double length, double size, Colour tone) {
    const double step = size * 0.4;
    for (double along = 0; along < length; along += step) {
      double side = std::fmod(along / step, 2.0) < 1 ? -1 : 1;
      Point q{p.x - std::sin(a) * along, p.y + std::cos(a) * along};
      Dab(cr, Leaf::Scale, q.x, q.y, size * (1 - 0.45 * along / length), a + side * 0.6, tone, 0.95);
    }
  };
  for (int finger = -2; finger <= 2; ++finger) {
    double a = turn + finger * spread + rng.Uniform(-0.06, 0.06);
    double length = height * (1 - 0.1 * std::abs(finger));
    Colour tone = Mix(base, finger < 0 ? kSun : kShade, 0.12 + 0.06 * std::abs(finger));
    rope(foot, a, length, 0.036, tone);
    // Each finger forks again in the same flat plane, its branchlets alternating.
    for (int fork = 1; fork <= 3; ++fork) {
      double along = length * (0.25 + 0.2 * fork), side = (fork + finger) % 2 ? 1 : -1;
      Point from{foot.x - std::sin(a) * along, foot.y + std::cos(a) * along};
      rope(from, a + side * 0.55, length * 0.28, 0.026, Mix(tone, kSun, 0.1));
    }
  }
}

/// The juniper's foliage seen close: rough tufts of scale cords with prickly young needles standing out,
/// each lit on top over a shadow of its own, laid over the front of its clumps.
void PricklyTufts(const Canvas& canvas, Rng& rng, const ClumpPlace& t) {
  const Colour base = t.base;
  cairo_t* cr = canvas.cr();
  cairo_set_line_width(cr, canvas.Pixel() * 1.3);
  for (int k = 0; k < 3; ++k) {
    double a = rng.Uniform(0, 2 * kPi), d = t.r * 0.7 * std::sqrt(rng.Unit());
    Point c{t.c.x + std::cos(a) * d, t.c.y + std::sin(a) * d};
    Dab(cr, Leaf::Ovate, c.x + t.r * 0.05, c.y - t.r * 0.12, t.r * 0.4, kPi / 2 + 0.3,
        Mix(base, kShade, 0.45), 0.8);
    Colour lit = Mix(base, kSun, rng.Uniform(0.25, 0.4));
    for (int needle = 0; needle < 8; ++needle) {
      double turn = rng.Uniform(-1.3, 1.3), l = t.r * rng.Uniform(0.2, 0.4);
      cairo_move_to(cr, c.x, c.y);
      cairo_line_to(cr, c.x - std::sin(turn) * l, c.y + std::cos(turn) * l);
    }
    SetColour(cr, lit, 0.9);
    cairo_stroke(cr);
  }
}

/// Whether the tree bears its flowers one by one among its leaves, as the tulip tree does, rather than in
/// a show over the whole crown.
bool FlowersSingly(const Species& s) {
  return s.flowerWords.find("single") != std::string::npos && !s.bloomsBare;
}

void Blossom(cairo_t* cr, Rng& rng, Point p, double size, Colour colour, std::optional<Colour> calyx = {}) {
  Colour petal = Mix(colour, kSun, rng.Uniform(0, 0.3));
  double turn = rng.Uniform(0, 2 * kPi);
  // A calyx bent back shows its sepals between the petals.
  if (calyx)
    for (int i = 0; i < 5; ++i) {
      double a = turn + (i + 0.5) * 2 * kPi / 5;
      Dab(cr, Leaf::Lanceolate, p.x + std::cos(a) * size * 0.45, p.y + std::sin(a) * size * 0.45, size * 0.7,
          a - kPi / 2, *calyx, 0.95);
    }
  // Each petal sits on a slightly deeper rim, so that white flowers still read against pale paper.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 5; ++i) {
      double a = turn + i * 2 * kPi / 5;
      Disc(cr, p.x + std::cos(a) * size * 0.55, p.y + std::sin(a) * size * 0.55, size * (pass ? 0.44 : 0.52),
           pass ? petal : Mix(colour, kShade, 0.3), pass ? 0.97 : 0.8);
    }
  Disc(cr, p.x, p.y, size * 0.28, Mix(colour, Hex("c8603c"), 0.5));
}

/// Flowers for one tuft, in the form the traits describe.
void Flowers(const Canvas& canvas, Rng& rng, const Species& s, const Tuft& t) {
  cairo_t* cr = canvas.cr();
  Colour c = *s.bloom;
  const std::string& k = s.bloomKind;
  if (PaintFlowerForm(canvas, rng, s, t.p, t.r)) return;
  auto around = [&](double spread) {
    double a = rng.Uniform(0, 2 * kPi), d = t.r * spread * std::sqrt(rng.Unit());
    return Point{t.p.x + std::cos(a) * d, t.p.y + std::sin(a) * d * 0.85};
  };
  if (k == "blossom") {
    // A loose cloud of petals, then single flowers on top of it.
    for (int i = 0; i < 22; ++i) {
      Point p = around(0.95);
      Dab(cr, Leaf::Petal, p.x, p.y, 0.038, rng.Uniform(0, 2 * kPi),
          rng.Chance(0.4) ? Mix(c, kShade, 0.07) : Mix(c, kSun, 0.15), 0.9);
    }
    std::optional<Colour> calyx;
    if (s.flowerWords.find("red calyx") != std::string::npos) calyx = Hex("b8383a");
    for (int i = 0; i < 14; ++i) Blossom(cr, rng, around(0.85), 0.028, c, calyx);
  } else if (k == "cup" || k == "goblet") {
    // A tree that flowers on bare wood is covered in cups; one that bears them singly among its leaves
    // holds one upright at the end of the shoot.
    bool single = FlowersSingly(s);
    int n = single ? 1 : k == "cup" ? 4 : 5;
    for (int i = 0; i < n; ++i) {
      Point p = single ? t.p : around(0.8);
      double size = (k == "goblet" ? 0.075 : 0.055) * (single ? 1.3 : 1);
      // Each tepal on a deeper rim, from the back of the cup to its front, so the cup shows its form.
      auto tepal = [&](double angle, double scale, double narrow, Colour colour) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, narrow, 1);
        Dab(cr, Leaf::Petal, 0, -size * 0.04, size * scale * 1.08, 0, Mix(c, kShade, 0.45), 0.85);
        Dab(cr, Leaf::Petal, 0, 0, size * scale, 0, colour, 0.97);
        cairo_restore(cr);
      };
      auto tone = [&](int side) { return Mix(c, side > 0 ? kShade : kSun, side == 0 ? 0.25 : 0.12); };
      if (s.flowerWords.find("nine tepals") != std::string::npos) {
        // Three whorls of three, seen from the side: the tips of two tepals at the back, the outer whorl
        // spread widest and a little narrower, the middle and inner ones more upright, and one outer tepal
        // in front.
        for (int side : {-1, 1}) tepal(side * 0.1, 1.12, 0.85, Mix(c, kShade, 0.18));
        for (int side : {-1, 1}) tepal(side * 0.72, 0.92, 0.72, Mix(tone(side), kShade, 0.08));
        for (int side : {-1, 1}) tepal(side * 0.45, 1.02, 0.9, tone(side));
        for (int side : {-1, 1}) tepal(side * 0.2, 1, 0.85, tone(side));
        tepal(0, 0.96, 0.72, tone(0));
      } else {
        for (int side : {-1, 1, 0}) tepal(side * 0.4, 1, 1, tone(side));
      }
      // The tulip tree's petals are banded orange low down, each band showing through the pale cup.
      if (s.flowerWords.find("tulip") != std::string::npos)
        for (int j : {-1, 1, 0})
          Dab(cr, Leaf::Petal, p.x, p.y + size * 0.06, size * 0.4, j * 0.45, Hex("e07a32"),
              j == 0 ? 0.8 : 0.6);
    }
  } else if (k == "pompom") {
    cairo_set_line_width(cr, canvas.Pixel() * 1.2);
    for (int i = 0; i < 6; ++i) {
      Point p = around(0.8);
      if (p.y < t.p.y - t.r * 0.2) continue;
      for (int j = 0; j < 14; ++j) {
        double a = -kPi * 0.1 + kPi * 1.2 * j / 13;
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + std::cos(a) * 0.055, p.y + std::sin(a) * 0.055);
        SetColour(cr, Mix(c, kSun, j % 3 == 0 ? 0.5 : 0), 0.9);
        cairo_stroke(cr);
      }
    }
  } else if (k == "spray") {
    for (int i = 0; i < 3; ++i) {
      Point p = around(0.7);
      // Each floret on a faint deeper rim, so that pale sprays keep their shape on pale paper.
      std::vector<Point> florets;
      for (int j = 0; j < 12; ++j) {
        double up = rng.Unit();
        florets.push_back({p.x + rng.Uniform(-0.04, 0.04) * (1 - up), p.y + up * 0.11});
      }
      for (const auto& f : florets) Disc(cr, f.x, f.y, 0.0145, Mix(c, kShade, 0.3), 0.6);
      for (const auto& f : florets) Disc(cr, f.x, f.y, 0.012, Mix(c, kSun, rng.Uniform(0, 0.3)));
    }
  } else if (k == "catkin") {
    // Catkins hang; the chestnut's stand up and out from the leaves, in plumes.
    bool upright = s.flowerWords.find("upright") != std::string::npos;
    cairo_set_line_width(cr, canvas.Pixel() * 2.2);
    for (int i = 0; i < 6; ++i) {
      Point p = around(0.9);
      double out = p.x < 0 ? -1 : 1;
      cairo_move_to(cr, p.x, p.y);
      if (upright)
        cairo_curve_to(cr, p.x + out * 0.02, p.y + 0.02, p.x + out * 0.045, p.y + 0.04, p.x + out * 0.07,
                       p.y + 0.035);
      else
        cairo_curve_to(cr, p.x + 0.01, p.y - 0.02, p.x - 0.01, p.y - 0.05, p.x + 0.005, p.y - 0.075);
      SetColour(cr, c, 0.95);
      cairo_stroke(cr);
    }
  } else if (k == "tufts") {
    // Dense round tufts of tiny flowers on the bare twigs, their dark anthers standing out.
    for (int i = 0; i < 4; ++i) {
      Point p = around(0.8);
      for (int j = 0; j < 9; ++j) {
        double a = rng.Uniform(0, 2 * kPi), d = 0.022 * std::sqrt(rng.Unit());
        Point f{p.x + std::cos(a) * d, p.y + std::sin(a) * d};
        Disc(cr, f.x, f.y, 0.009, Mix(c, kSun, rng.Uniform(0, 0.25)));
        Disc(cr, f.x, f.y + 0.004, 0.004, Mix(c, kShade, 0.5));
      }
    }
  } else if (k == "sprig") {
    // Little flowers of five petals, a few together in the leaf axils.
    for (int i = 0; i < 8; ++i) Blossom(cr, rng, around(0.85), 0.016, c);
  } else {  // specks: small flowers scattered through the leaves
    for (int i = 0; i < 10; ++i) {
      Point p = around(0.85);
      Disc(cr, p.x, p.y, 0.014, Mix(c, kSun, rng.Uniform(0, 0.3)));
    }
  }
}

// The floss of the seeds that the wind carries, whatever the colour of their capsule.
const Colour kFloss = Hex("f6f4ee");

/// Fruit for one tuft, after its kind.
void Fruit(const Canvas& canvas, Rng& rng, const Species& s, const Tuft& t, double share) {
  cairo_t* cr = canvas.cr();
  Colour c = s.fruit;
  const std::string& k = s.fruitKind;
  if (PaintFruitForm(canvas, rng, s, t.p, t.r, share)) return;
  auto around = [&]() {
    double a = rng.Uniform(0, 2 * kPi), d = t.r * 0.8 * std::sqrt(rng.Unit());
    return Point{t.p.x + std::cos(a) * d, t.p.y + std::sin(a) * d * 0.8};
  };
  auto count = [&](int n) {
    return std::max(1, static_cast<int>(std::round(n * share * rng.Uniform(0.6, 1.3))));
  };
  static const std::map<std::string, double> balls = {
      {"plum", 0.042},     {"apricot", 0.045}, {"mume", 0.036},     {"peach", 0.055}, {"apple", 0.055},
      {"orange", 0.055},   {"ginkgo", 0.028},  {"persimmon", 0.06}, {"figs", 0.02},   {"berries", 0.022},
      {"mulberry", 0.022}, {"cherry", 0.022},  {"pear", 0.05}};
  if (auto ball = balls.find(k); ball != balls.end()) {
    double r = ball->second;
    // The ginkgo's seeds hang singly or in pairs from its spurs, and persimmons one or two to a shoot, not
    // in bunches.
    int n = count(k == "ginkgo" || k == "persimmon" ? 2 : r > 0.04 ? 3 : r > 0.025 ? 5 : 8);
    // Cherries hang a few together and ginkgo seeds one or two, each at the end of a long stalk from a spur
    // on the shoot.
    const bool stalked = k == "cherry" || k == "ginkgo";
    Point spur = t.p;
    for (int i = 0; i < n; ++i) {
      Point p = k == "mulberry" || !(stalked || k == "figs") ? around() : OnFruitingShoot(rng, t.p, t.r);
      if (stalked) {
        if (i % (k == "cherry" ? 3 : 2) == 0) spur = p;
        p = {spur.x + rng.Uniform(-0.6, 0.6) * r * 1.6, spur.y - rng.Uniform(0.045, 0.06)};
        Stalk(cr, canvas, spur, {p.x, p.y + r * 0.85}, Hex("6a5a3a"));
      } else if (k == "figs") {
        // Figs sit in pairs in the leaf axils, one each side of the shoot.
        p.y += (i % 2 ? 1 : -1) * r * 0.9;
      }
      if (k == "mulberry") {
        // A short cylinder of little drupes, each catching its own light; some are still red, not yet ripe.
        Colour tone = rng.Chance(0.3) ? Hex("b8323e") : Mix(c, kShade, rng.Uniform(0, 0.12));
        Disc(cr, p.x, p.y, r * 0.95, Mix(tone, kShade, 0.3), 1, 1.45);
        for (int j = 0; j < 11; ++j) {
          Point d{p.x + (j % 3 - 1) * r * 0.5 + rng.Uniform(-0.1, 0.1) * r, p.y + (j / 3 - 1.5) * r * 0.55};
          Disc(cr, d.x, d.y, r * 0.36, tone);
          Disc(cr, d.x - r * 0.1, d.y + r * 0.1, r * 0.1, Mix(tone, kSun, 0.5), 0.8);
        }
        continue;
      }
      // A pear stands tall; a mandarin is a flattened globe with a little green star where its stalk was.
      Ball(cr, p, r, Mix(c, kShade, rng.Uniform(0, 0.12)),
           k == "pear"        ? 1.3
           : k == "orange"    ? 0.86
           : k == "persimmon" ? 0.9
                              : 1);
      if (k == "orange")
        for (int j = 0; j < 5; ++j)
          Dab(cr, Leaf::Ovate, p.x, p.y + r * 0.76, r * 0.17, j * 2 * kPi / 5, Hex("5a7a3a"), 0.95);
      if (k == "apple" || k == "pear") {
        // A pome's short stalk rises from the hollow at its top; the pear's skin is freckled.
        double tall = k == "pear" ? 1.3 : 1;
        Disc(cr, p.x, p.y + r * 0.78 * tall, r * 0.18, Mix(c, kShade, 0.45), 0.8);
        cairo_move_to(cr, p.x, p.y + r * 0.78 * tall);
        cairo_line_to(cr, p.x + r * 0.2, p.y + r * 1.35 * tall);
        SetColour(cr, Hex("6a5232"));
        cairo_set_line_width(cr, std::max(canvas.Pixel(), r * 0.1));
        cairo_stroke(cr);
        if (k == "pear")
          for (int j = 0; j < 9; ++j)
            Disc(cr, p.x + rng.Uniform(-0.7, 0.7) * r, p.y + rng.Uniform(-0.8, 0.8) * r * tall, r * 0.05,
                 Mix(c, kShade, 0.35), 0.7);
      }
      // A waxy bloom dusts the skin with a pale, cool haze.
      if (s.fruitForm.find("waxy bloom") != std::string::npos)
        Disc(cr, p.x + r * 0.15, p.y - r * 0.1, r * 0.75, Hex("d8d4e8"), 0.22);
      if (k == "peach" || k == "apricot" || k == "plum") {
        // The sunny side's blush, and the groove that runs down one side of a stone fruit.
        if (k != "plum") Disc(cr, p.x - r * 0.25, p.y + r * 0.15, r * 0.6, Hex("d2463c"), 0.32);
        cairo_move_to(cr, p.x + r * 0.1, p.y + r * 0.9);
        cairo_curve_to(cr, p.x + r * 0.45, p.y + r * 0.4, p.x + r * 0.45, p.y - r * 0.3, p.x + r * 0.15,
                       p.y - r * 0.85);
        SetColour(cr, Mix(c, kShade, 0.4), 0.6);
        cairo_set_line_width(cr, std::max(canvas.Pixel(), r * 0.06));
        cairo_stroke(cr);
      }
      if (k == "persimmon") {
        // The cap: four broad, wavy sepals flat on the shoulder of the fruit, round a stub of stalk; the
        // two seen side-on are foreshortened.
        const Point cap{p.x, p.y + r * 0.78};
        const Colour sepal = Hex("4e6a3a");
        for (int j = 0; j < 4; ++j) {
          double a = kPi / 4 + j * kPi / 2;
          Dab(cr, Leaf::Ovate, cap.x, cap.y, r * (j % 2 ? 0.42 : 0.6), a,
              Mix(sepal, j < 2 ? kSun : kShade, 0.15));
        }
        Disc(cr, cap.x, cap.y + r * 0.06, r * 0.12, Hex("5a4a30"));
      }
    }
    return;
  }
  if (k == "floss") {
    for (int i = 0, n = count(4); i < n; ++i) {
      Point p = around();
      // The capsule in the fruit's colour, split open at its top, and the white floss spilling out.
      Dab(cr, Leaf::Ovate, p.x, p.y - 0.01, 0.07, kPi, c);
      for (int j = 0; j < 6; ++j)
        Disc(cr, p.x + rng.Uniform(-0.04, 0.04), p.y + rng.Uniform(-0.01, 0.035), 0.024, kFloss, 0.85);
    }
    return;
  }
  if (k == "woody" || k == "straps") {
    for (int i = 0, n = count(k == "woody" ? 3 : 4); i < n; ++i) {
      Point p = OnFruitingShoot(rng, t.p, t.r);
      Colour rim = Mix(c, kShade, 0.35);
      if (k == "woody") {
        // A thick, lumpy pod with one seed, its skin wrinkled.
        double turn = kPi + rng.Uniform(-0.5, 0.5);
        Dab(cr, Leaf::Ovate, p.x + 0.004, p.y - 0.004, 0.085, turn, rim);
        Dab(cr, Leaf::Ovate, p.x, p.y, 0.08, turn, c);
        SetColour(cr, rim, 0.8);
        cairo_set_line_width(cr, canvas.Pixel() * 1.2);
        for (int j = 0; j < 3; ++j) {
          double y = p.y - 0.02 - j * 0.016;
          cairo_move_to(cr, p.x - 0.012, y);
          cairo_curve_to(cr, p.x - 0.004, y - 0.006, p.x + 0.004, y + 0.006, p.x + 0.012, y);
        }
        cairo_stroke(cr);
      } else {
        // A flat strap that hangs and sways, the beans showing through as bumps.
        double sway = rng.Uniform(-0.03, 0.03), length = 0.17, half = 0.016;
        cairo_move_to(cr, p.x - half, p.y);
        cairo_curve_to(cr, p.x - half + sway, p.y - length * 0.5, p.x - half + sway, p.y - length * 0.8,
                       p.x + sway * 0.6, p.y - length);
        cairo_curve_to(cr, p.x + half + sway, p.y - length * 0.8, p.x + half + sway, p.y - length * 0.5,
                       p.x + half, p.y);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill_preserve(cr);
        SetColour(cr, rim, 0.7);
        cairo_set_line_width(cr, canvas.Pixel());
        cairo_stroke(cr);
        for (double along = 0.2; along < 0.9; along += 0.15)
          Disc(cr, p.x + sway * along, p.y - length * along, half * 0.45, Mix(c, kShade, 0.15), 0.9, 1.3);
      }
    }
    return;
  }
  if (k == "pods" || k == "beads" || k == "strings" || k == "bracts" || k == "samaras" || k == "boats") {
    for (int i = 0, n = count(k == "samaras" ? 4 : 2); i < n; ++i) {
      Point p = OnFruitingShoot(rng, t.p, t.r);
      double len = k == "strings" ? 0.21 : k == "pods" ? 0.14 : k == "beads" ? 0.15 : 0.1;
      if (k == "pods") {
        double bend = rng.Uniform(-0.06, 0.06);
        cairo_move_to(cr, p.x, p.y);
        cairo_curve_to(cr, p.x + bend, p.y - len * 0.4, p.x + bend, p.y - len * 0.7, p.x + bend * 0.5,
                       p.y - len);
        SetColour(cr, c);
        cairo_set_line_width(cr, 0.022);
        cairo_stroke(cr);
      } else if (k == "beads" || k == "strings" || k == "bracts") {
        Stalk(cr, canvas, p, {p.x, p.y - len}, Mix(c, kShade, 0.4));
        // The pagoda tree's pod pinches in between its seeds like a string of beads.
        for (double y = 0.02; y < len; y += k == "beads" ? 0.024 : 0.02) {
          if (k == "beads") {
            Ball(cr, {p.x, p.y - y}, 0.014, c);
          } else {
            Dab(cr, k == "strings" ? Leaf::Lanceolate : Leaf::Ovate, p.x, p.y - y, 0.03, -1.3, c);
            Dab(cr, k == "strings" ? Leaf::Lanceolate : Leaf::Ovate, p.x, p.y - y, 0.03, 1.3,
                Mix(c, kShade, 0.2));
          }
        }
      } else if (k == "samaras") {
        for (int j = 0; j < 4; ++j)
          Disc(cr, p.x + rng.Uniform(-0.03, 0.03), p.y + rng.Uniform(-0.03, 0.03), 0.016,
               Mix(c, kShade, j * 0.05), 0.95);
      } else {  // boats: leaf-like pods open in a star of four or five, the seeds on their edges
        double turn = rng.Uniform(0, 2 * kPi);
        for (int j = 0; j < 4; ++j) {
          double a = turn + j * kPi / 2 + rng.Uniform(-0.2, 0.2);
          Dab(cr, Leaf::Ovate, p.x, p.y, 0.075, a, Mix(c, kShade, 0.3));
          Dab(cr, Leaf::Ovate, p.x, p.y, 0.068, a, Mix(c, kSun, j * 0.06));
          // Turned by a, a dab runs out along (-sin a, cos a); its seeds sit near its edge.
          for (double along : {0.025, 0.042})
            Disc(cr, p.x - std::sin(a) * along + std::cos(a) * 0.012,
                 p.y + std::cos(a) * along + std::sin(a) * 0.012, 0.007, Hex("5a4a2a"));
        }
      }
    }
    return;
  }
  if (k == "follicle") {
    for (int i = 0, n = count(3); i < n; ++i) {
      Point p = OnFruitingShoot(rng, t.p, t.r);
      for (int j = 0; j < 5; ++j)
        Disc(cr, p.x + (j % 2) * 0.012 - 0.006, p.y + j * 0.014, 0.013, Mix(c, kSun, j * 0.05));
      if (rng.Chance(0.6)) Disc(cr, p.x + 0.012, p.y + 0.03, 0.008, Hex("d0342a"));
    }
    return;
  }
  if (k == "cones") {
    // The cone's form from its words: the tulip tree's tall upright spindle, the cedar's upright barrel, the
    // pine's woody egg, the arborvitae's fleshy cone with hooked scales; small and round otherwise.
    auto says = [&](const char* word) { return s.fruitForm.find(word) != std::string::npos; };
    bool upright = says("spindle") || says("barrel");
    double tall = says("spindle")                      ? 2.3
                  : says("barrel")                     ? 1.5
                  : says("ovoid") || says("ellipsoid") ? 1.35
                                                       : 1;
    double r = says("barrel")                      ? 0.035
               : says("woody")                     ? 0.03
               : says("spindle") || says("hooked") ? 0.022
                                                   : 0.018;
    for (int i = 0, n = count(s.habit == "pine" ? 3 : 4); i < n; ++i) {
      Point p = around();
      // A cone on a long stalk hangs below the shoot that bears it.
      if (s.fruitForm.find("long stalk") != std::string::npos)
        Stalk(cr, canvas, {p.x, p.y + r * 3.5}, p, Hex("6a5a3a"));
      Ball(cr, p, r, c, tall);
      SetColour(cr, Mix(c, kShade, 0.4), 0.7);
      cairo_set_line_width(cr, canvas.Pixel());
      for (double y = -r * 0.7 * tall; y < r * 0.75 * tall; y += r * 0.5) {
        cairo_move_to(cr, p.x - r * 0.7, p.y + y + (upright ? r * 0.2 : 0));
        cairo_line_to(cr, p.x, p.y + y);
        cairo_line_to(cr, p.x + r * 0.7, p.y + y + (upright ? r * 0.2 : -r * 0.2));
      }
      cairo_stroke(cr);
      if (says("hooked"))
        for (int j = 0; j < 4; ++j) {
          double a = -0.9 + j * 0.6;
          Point from{p.x + std::sin(a) * r * 0.8, p.y + std::cos(a) * r * 0.8};
          cairo_move_to(cr, from.x, from.y);
          cairo_curve_to(cr, from.x + std::sin(a) * r * 0.6, from.y + std::cos(a) * r * 0.6,
                         from.x + std::sin(a) * r * 0.9 - r * 0.3, from.y + std::cos(a) * r * 0.4,
                         from.x + std::sin(a) * r * 0.5 - r * 0.4, from.y + std::cos(a) * r * 0.2);
          SetColour(cr, Mix(c, kShade, 0.3));
          cairo_set_line_width(cr, canvas.Pixel() * 1.6);
          cairo_stroke(cr);
        }
    }
    return;
  }
  throw std::runtime_error(s.name + ": unknown fruit kind '" + k + "'");
}

/// Winter buds: the Yulan magnolia's furry buds stand at its twig tips.
void Buds(cairo_t* cr, const Skeleton& sk) {
  for (const auto& t : sk.tufts) Disc(cr, t.p.x, t.p.y + 0.015, 0.016, Hex("b8b4a8"), 1, 1.5);
}

}  // namespace

void PaintBunch(const Canvas& canvas, const Species& s, double x, double y, double radius, bool flowers,
                uint64_t seed) {
  Rng rng(seed);
  Tuft t{{x, y}, radius, 1, 0, {}};
  if (flowers && s.bloom)
    Flowers(canvas, rng, s, t);
  else if (!flowers)
    Fruit(canvas, rng, s, t, 1.6);
}

Frame TreeFrame(const Species& s) {
  Rng shape(Rng::SeedOf(s.name));
  Plan plan = PlanFor(s);
  Skeleton sk = Grower(s, plan, shape).Grow();
  // Leaves, flowers and hanging fruit reach past the wood by about a clump.
  double half = 0, top = 0, margin = s.clump + 0.12;
  for (const auto& seg : sk.segments) {
    half = std::max({half, std::abs(seg.b.x), std::abs(seg.a.x)});
    top = std::max(top, seg.b.y);
  }
  for (const auto& t : sk.tufts) {
    half = std::max(half, std::abs(t.p.x) + t.r);
    top = std::max(top, t.p.y + t.r);
  }
  half += margin;
  return {-half, -0.12, half * 2, top + margin + 0.12, 128};
}

void PaintTree(const Canvas& canvas, const Species& s, Season season, Dress dress) {
  Rng shape(Rng::SeedOf(s.name));
  Plan plan = PlanFor(s);
  Skeleton sk = Grower(s, plan, shape).Grow();
  // The dress has its own stream, so that every picture of a species shares one skeleton.
  Rng rng(Rng::SeedOf(s.name + kSeasonFolders[season] + (dress == Dress::Fruit ? "fruit" : "")));
  cairo_t* cr = canvas.cr();

  Season look = dress == Dress::Fruit ? s.fruitSeason : season;
  const std::optional<Foliage>& leaves = s.foliage[look];
  bool blooming = s.bloom && s.bloomIn[look] && dress != Dress::Fruit;
  if (dress == Dress::Template && s.name == "jacaranda") blooming = true;
  bool fruiting = dress == Dress::Fruit ||
                  (look == kWinter && !s.evergreen && s.fruitSeason == kAutumn && s.fruitKind != "cones" &&
                   (s.fruitKind == "persimmon" || s.fruitKind == "tallow" || s.fruitKind == "drupes"));

  // Clumps stand in two ranks, behind and before the wood; a thin crown keeps only some of them.
  std::vector<Tuft> kept;
  if (leaves) {
    for (const auto& t : sk.tufts)
      if (rng.Unit() < leaves->density) kept.push_back(t);
  }
  // Each clump of a mixed crown keeps one tone, taken from where it stands so that every picture agrees.
  std::vector<ClumpPlace> ranks[2];
  for (const auto& t : kept) {
    const auto& tones = leaves->tones;
    Colour tone = tones.empty()
                      ? leaves->colour
                      : tones[static_cast<size_t>(std::abs(t.p.x * 97 + t.p.y * 131)) % tones.size()];
    bool front = t.z >= 0.45;
    ranks[front].push_back(
        {t.p, t.r * (leaves->density < 1 ? 0.75 : 1), Mix(tone, kShade, front ? 0 : 0.12)});
  }
  std::vector<ClumpPlace> all = ranks[0];
  all.insert(all.end(), ranks[1].begin(), ranks[1].end());
  const CrownLight sun = CrownLight::Of(all);
  auto paintClumps = [&](bool front) {
    // The arborvitae's crown is made of its flat sprays alone, those behind the wood in shade.
    if (s.habit == "sprays") {
      for (const auto& k : ranks[front])
        UprightSprays(canvas, rng, k, front ? k.base : Mix(k.base, kShade, 0.12));
      return;
    }
    Clumps(canvas, rng, ranks[front], sun, plan.squash, s.dab, front);
    if (front && s.habit == "columnar")
      for (const auto& k : ranks[front]) PricklyTufts(canvas, rng, k);
  };
  if (!sk.roots.empty()) PaintSegments(canvas, s, sk.roots, 9);
  // The taiwania's dense, raised crown hides its wood: its trunk is painted behind all of it and shows as
  // a clean bole below.
  const bool hidden = leaves && s.habit == "taiwania";
  if (hidden) PaintSegments(canvas, s, sk.segments, 3);
  if (leaves) paintClumps(false);
  if (!hidden) PaintSegments(canvas, s, sk.segments, leaves && leaves->density >= 1 ? 3 : 8);
  BarkMarks(canvas, s, sk.segments, rng);
  if (!leaves || leaves->density < 1) Twigs(canvas, s, sk, rng);
  if (leaves) paintClumps(true);
  if (s.name == "yulania" && look == kWinter) Buds(cr, sk);
  const std::vector<Tuft>& carriers = sk.tufts;
  if (blooming) {
    // A tree that flowers singly shows a couple of dozen cups, however many shoots it has.
    double chance = FlowersSingly(s) ? std::min(0.25, 24.0 / static_cast<double>(carriers.size() + 1))
                    : s.bloomKind == "bells" || s.bloomKind == "flame" ? 0.85
                                                                       : 0.7;
    for (const auto& t : carriers)
      if (rng.Chance(chance)) Flowers(canvas, rng, s, t);
  }
  if (fruiting) {
    // About forty bunches on a tree, however finely its foliage is divided.
    double share = dress == Dress::Fruit ? 1 : 0.5;
    double chance = std::min(0.45, 40.0 / static_cast<double>(carriers.size() + 1));
    for (const auto& t : carriers)
      if (rng.Chance(chance)) Fruit(canvas, rng, s, t, share);
  }
}

void BakeTree(Bake& bake, const Species& s) {
  auto one = [&](const std::string& path, Season season, Dress dress) {
    Canvas canvas(TreeFrame(s));
    PaintTree(canvas, s, season, dress);
    bake.Write(path, canvas, 0, 0);
  };
  // The template shows the tree as it mostly stands: in leaf, or for the jacaranda in bloom.
  one("Trees/" + s.name, kSummer, Dress::Template);
  for (int k = 0; k < 4; ++k)
    one(std::string("TreesImage/") + kSeasonFolders[k] + "/" + s.name, static_cast<Season>(k), Dress::Season);
  if (s.bears) one("TreesImage/fruit/" + s.name, s.fruitSeason, Dress::Fruit);
}

}  // namespace painter
