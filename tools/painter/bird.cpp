/*
 * Paints a bird in profile, facing left, perched or in flight, from a BirdLook that BirdFromRow
 * fills out of a table row. PaintBird sets up a Body, the bird's own tilted frame, raises it to
 * its height above the ground at y = 0, and then passes it to a function for each part. The body,
 * wings and tail are placed through Body::At, while the head is placed once by HeadOf and shared
 * by neck, crest, face and beak. Parts are painted from back to front, so each hides the joins of
 * those before it. Optional patches and colours come from the map of marks.
 */
#include "bird.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "brush.h"
#include "figure.h"

namespace painter {

namespace {

// The body's half-length and half-height, in units of size.
constexpr double kA = 0.3, kB = 0.15;
// The tilt of an upright bird's body.
constexpr double kUprightTilt = 1.15;
// The width of the ink edge on each side of an inked stroke, in pixels.
constexpr double kInkPixels = 1.3;
// In units of size: how far below the ground a tail's tip may hang before PaintBird raises the
// body for it.
constexpr double kTailInGrass = 0.25;

/// The bird's own frame: u along the body toward the tail, v across it toward the back, in units of size.
struct Body {
  // World position of the body's middle. PaintBird measures the shape with it at the origin and
  // then sets its height, so points taken from At before that are relative to the centre.
  Point centre;
  double size, cosT, sinT;
  Point At(double u, double v) const {
    // A positive tilt lifts the breast, at negative u, and lowers the tail. At size 1 and a tilt
    // of 1.15, the point u = -0.3, v = 0 lies about 0.12 to the left of the centre and 0.27 above
    // it.
    return {centre.x + size * (u * cosT + v * sinT), centre.y + size * (-u * sinT + v * cosT)};
  }
};

Point Plus(Point p, double dx, double dy) {
  return {p.x + dx, p.y + dy};
}
Point Lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Colour MarkOr(const BirdLook& b, const std::string& name, Colour otherwise) {
  auto found = b.marks.find(name);
  return found == b.marks.end() ? otherwise : found->second;
}
// Guards marks.at, which throws for a name that is absent.
bool Has(const BirdLook& b, const std::string& name) {
  return b.marks.count(name) > 0;
}

// Kept in the bird's own units because it serves twice: PaintBody draws it, and PaintBird searches
// it for the lowest point.
std::vector<Point> BodyOutline() {
  std::vector<Point> points;
  for (int k = 0; k < 24; ++k) {
    // The cosine is negative on the breast side, so the first factor widens it and both factors
    // narrow the tail side. At c = -0.5 the height is multiplied by 1.09, at c = 0.5 by about
    // 0.82.
    const double t = 2 * kPi * k / 24, c = std::cos(t);
    // Fuller at the breast, narrowing to the tail.
    points.push_back({kA * c, kB * std::sin(t) * (1 - 0.18 * c) * (1 - 0.2 * std::max(0.0, c))});
  }
  return points;
}

// Builds the path and leaves the filling to the caller. The points are turned into the world
// before smoothing.
void LocalShape(cairo_t* cr, const Body& f, const std::vector<Point>& local) {
  std::vector<Point> world;
  for (Point p : local) world.push_back(f.At(p.x, p.y));
  SmoothClosed(cr, world);
}

/// An ellipse of the bird's own frame, for a patch of colour on the body or the wing.
void LocalEllipse(cairo_t* cr, const Body& f, double u, double v, double ru, double rv) {
  std::vector<Point> local;
  // Sixteen points set 8 percent outside the radii asked for: ru = 0.1 puts the farthest at 0.108.
  for (int k = 0; k < 16; ++k)
    local.push_back({u + ru * std::cos(k * kPi / 8) * 1.08, v + rv * std::sin(k * kPi / 8) * 1.08});
  LocalShape(cr, f, local);
}

/// One feather, a pointed blade from its base to its tip.
void Quill(cairo_t* cr, Point base, Point tip, double width) {
  // The width is how far the control points stand off the shaft, not the breadth of the feather:
  // each side bulges by about 0.6 of it. The path is left unfilled, so several quills can be
  // gathered and filled together.
  const double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
  // A feather without length adds no path, which also avoids dividing by zero.
  if (len <= 0) return;
  const double nx = -dy / len * width, ny = dx / len * width;
  cairo_move_to(cr, base.x, base.y);
  cairo_curve_to(cr, base.x + dx * 0.3 + nx, base.y + dy * 0.3 + ny, base.x + dx * 0.75 + nx * 0.6,
                 base.y + dy * 0.75 + ny * 0.6, tip.x, tip.y);
  cairo_curve_to(cr, base.x + dx * 0.75 - nx * 0.6, base.y + dy * 0.75 - ny * 0.6, base.x + dx * 0.3 - nx,
                 base.y + dy * 0.3 - ny, base.x, base.y);
  cairo_close_path(cr);
}

/// A stroke with an ink edge: the ink a little wider underneath, then the colour.
void InkedStroke(const Canvas& canvas, double width, Colour c) {
  cairo_t* cr = canvas.cr();
  // The ink shows on both sides of the colour, so its width is added twice.
  cairo_set_line_width(cr, width + 2 * kInkPixels * canvas.Pixel());
  SetColour(cr, kInk, 0.5);
  // The path must survive this stroke, because the coloured one runs along it again.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColour(cr, c);
  cairo_stroke(cr);
}

// ---- tail ----

/// The angle below the body's line at which each kind of tail is held.
double Droop(Tail tail) {
  // In radians from the body's axis, positive downward: the stub's negative angle cocks it up. The
  // body's own tilt comes on top of this.
  switch (tail) {
    case Tail::Stub:
      return -0.4;
    case Tail::Stiff:
      return 0.4;
    case Tail::Bustle:
      return 0.5;
    case Tail::Forked:
      return 0.05;
    default:
      return 0.15;
  }
}

/// A point of the tail: `along` it from its root and `across` it, in units of size.
Point OnTail(const Body& f, const BirdLook& b, double along, double across) {
  // The tail's direction in the bird's frame; dv is negated because v grows toward the back.
  // Positive `across` is the tail's upper side. The root lies inside the body, which is painted
  // later and covers it.
  const double du = std::cos(Droop(b.tail)), dv = -std::sin(Droop(b.tail));
  const Point root{0.8 * kA, 0.1 * kB};
  return f.At(root.x + along * du - across * dv, root.y + along * dv + across * du);
}

Point TailTip(const Body& f, const BirdLook& b) {
  // Taken at 1.1 tail lengths, just short of the streamers' farthest point at 1.12 and beyond the
  // ends of the other shapes, so that PaintBird can judge how low the tail hangs.
  return OnTail(f, b, b.tailLength * 1.1, 0);
}

void PaintTail(const Canvas& canvas, const Body& f, const BirdLook& b) {
  cairo_t* cr = canvas.cr();
  const double L = b.tailLength;
  // The shapes below are lists of points given as along and across. Many start at -0.05, a little
  // before the root, so that no gap opens at the body.
  auto at = [&](double along, double across) { return OnTail(f, b, along, across); };
  const Colour colour = MarkOr(b, "tail", b.wing);
  // Joins the points with straight lines, in the order given, and closes the shape. The filling
  // waits until after the switch.
  auto blade = [&](const std::vector<Point>& shape) {
    cairo_move_to(cr, at(shape[0].x, shape[0].y).x, at(shape[0].x, shape[0].y).y);
    for (size_t i = 1; i < shape.size(); ++i)
      cairo_line_to(cr, at(shape[i].x, shape[i].y).x, at(shape[i].x, shape[i].y).y);
    cairo_close_path(cr);
  };
  switch (b.tail) {
    case Tail::Stub:
      blade({{-0.05, 0.05}, {L, 0.035}, {L * 1.05, 0}, {L, -0.03}, {-0.05, -0.05}});
      break;
    case Tail::Wedge:
      blade({{-0.05, 0.06}, {L, 0.045}, {L * 1.04, 0}, {L, -0.045}, {-0.05, -0.06}});
      break;
    case Tail::Long:
      blade({{-0.05, 0.05}, {L * 0.6, 0.045}, {L, 0.03}, {L * 1.03, 0}, {L, -0.03}, {-0.05, -0.05}});
      break;
    case Tail::Stiff:
      blade({{-0.05, 0.05}, {L, 0.025}, {L * 1.08, -0.01}, {L, -0.03}, {-0.05, -0.05}});
      break;
    case Tail::Fan:
      blade({{-0.05, 0.05}, {L, 0.1}, {L * 1.06, 0}, {L, -0.1}, {-0.05, -0.05}});
      break;
    case Tail::Forked:
      // The point at half the length, close to the middle line, cuts the notch between the two
      // tips.
      blade({{-0.05, 0.04}, {L, 0.06}, {L * 0.5, 0.005}, {L * 0.95, -0.05}, {-0.05, -0.05}});
      break;
    case Tail::Streamers:
      // Broad for the first half, then pinched to 0.008 on either side, so that a thin wire runs
      // on to the end.
      blade({{-0.05, 0.05},
             {L * 0.5, 0.04},
             {L * 0.55, 0.008},
             {L * 1.1, 0.004},
             {L * 1.12, -0.004},
             {L * 0.55, -0.008},
             {L * 0.5, -0.04},
             {-0.05, -0.05}});
      break;
    case Tail::Pheasant: {
      // A long tail curving a little down, narrowing to its tip.
      std::vector<Point> shape;
      // The upper edge is traced out to the tip and the lower edge back, which keeps the points in
      // order round the outline. The shared squared term bends the tail down, by a tenth of its
      // length at the tip, while the half-width shrinks from about 0.06 to 0.01.
      for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        shape.push_back({L * t, -0.1 * L * t * t + (0.055 * (1 - t) + 0.01)});
      }
      for (int i = 10; i >= 0; --i) {
        const double t = i / 10.0;
        shape.push_back({L * t, -0.1 * L * t * t - (0.05 * (1 - t) + 0.01)});
      }
      blade(shape);
      break;
    }
    case Tail::Bustle:
      // The crane's drooping plumes over its tail, with the short tail beneath.
      for (int k = 0; k < 5; ++k) {
        // The plumes spring from the back, not from the tail's root. All five join one path, so
        // the fill below paints them as a single mass with a common edge.
        const Point base = f.At(0.55 * kA + k * 0.03, 0.3 * kB);
        const Point tip = at(L * (0.8 + 0.06 * k), -0.05 - 0.04 * k);
        Quill(cr, base, tip, 0.045 * b.size);
      }
      break;
  }
  // Fills whatever path the chosen case has left, so every case must leave one unfilled.
  FillWithin(canvas, colour, 0.45, [&] {
    // The step between bars is 0.05 at least, which keeps them apart on a short tail: a length of
    // 0.3 would otherwise give 0.036.
    if (Has(b, "tailbars")) {
      // Bars across the tail, kept inside it.
      for (double along = L * 0.2; along < L * 1.1; along += std::max(0.05, L * 0.12)) {
        // The bars reach farther out than the widest blade, the fan at 0.1, and are trimmed by the
        // clip.
        Point p = at(along, 0.12), q = at(along, -0.12);
        Stroke(canvas, p, q, 0.022 * b.size, b.marks.at("tailbars"));
      }
    }
  });
}

// ---- legs ----

void PaintLegs(const Canvas& canvas, const Body& f, const BirdLook& b, bool flying) {
  // Two pixels is the least width, so that the legs of a small bird do not fade away.
  const double s = b.size, width = std::max(0.022 * s, 2 * canvas.Pixel());
  for (int far = 1; far >= 0; --far) {
    const Colour c = far ? Mix(b.feet, kShade, 0.3) : b.feet;
    // The hip lies within the body, which is painted after the legs and hides their upper ends.
    // The far leg starts a little nearer the tail.
    const Point hip = f.At(0.02 + far * 0.05, -0.8 * kB);
    if (flying) {
      // Long legs trail behind in flight.
      const Point foot = f.At(kA + 0.2, -0.6 * kB + far * 0.02);
      Stroke(canvas, hip, foot, width, c);
      continue;
    }
    // The foot stands at height zero whatever the hip's height, so the leg's drawn length follows
    // from where PaintBird has put the body.
    const Point foot{hip.x + 0.02 * s + far * 0.03 * s, 0};
    // A toes mark applies to both feet; without one, the toes keep the leg's colour, including the
    // far leg's shade.
    const Colour toes = MarkOr(b, "toes", c);
    Stroke(canvas, hip, foot, width, c);
    // The long toe points forward, to the left, and the short one back.
    Stroke(canvas, foot, Plus(foot, -0.09 * s, 0.004 * s), width * 0.8, toes);
    Stroke(canvas, foot, Plus(foot, 0.04 * s, 0.01 * s), width * 0.7, toes);
  }
}

// ---- neck and head ----

struct Head {
  // In world units, as is the radius: the bird's size is already multiplied in.
  Point centre;
  double r;
};

Head HeadOf(const Body& f, const BirdLook& b, bool flying) {
  // The neck's base turns with the body, but the offsets from it are taken level and upright, so
  // the head stays up and forward however the body leans.
  const double s = b.size, r = b.head * s;
  const Point base = f.At(-0.65 * kA, 0.3 * kB);
  // In flight a long neck is drawn in.
  if (flying) return {Plus(base, -s * (0.06 + b.neck * 0.12), s * (b.head * 0.5 + b.neck * 0.05)), r};
  // At size 1, with a neck of 0.2 and a head of 0.1, the head stands 0.09 forward and 0.26 up from
  // the base; in flight the same bird has it 0.084 forward and 0.06 up.
  return {Plus(base, -s * (0.05 + b.neck * 0.2), s * (b.head * 0.6 + b.neck)), r};
}

void PaintNeck(const Canvas& canvas, const Body& f, const BirdLook& b, const Head& h) {
  // A neck this short is not drawn at all, and its foreneck stripes go with it; the nape mark
  // still shows on the head.
  if (b.neck <= 0.06) return;
  cairo_t* cr = canvas.cr();
  // The neck is wider than the head's radius but narrower than the whole head, with a floor for
  // birds with small heads.
  const double s = b.size, width = std::max(0.05 * s, h.r * 1.25);
  const Point base = f.At(-0.6 * kA, 0.2 * kB);
  // The same curve serves the neck and the stripes along it: a positive offset moves it toward the
  // back, a negative one toward the front. The shift is less at the head, so the stripes draw in
  // there. The curve ends inside the head, which is painted over it.
  auto path = [&](double offset) {
    const Point a = Plus(base, offset, 0), e = Plus(h.centre, offset * 0.6, -h.r * 0.3);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + 0.07 * s + offset, a.y + (e.y - a.y) * 0.45, e.x + 0.08 * s,
                   e.y - (e.y - a.y) * 0.4, e.x, e.y);
  };
  path(0);
  InkedStroke(canvas, width, MarkOr(b, "neck", b.face));
  if (Has(b, "nape")) {
    path(width * 0.3);
    cairo_set_line_width(cr, width * 0.4);
    SetColour(cr, b.marks.at("nape"));
    cairo_stroke(cr);
  }
  if (Has(b, "foreneck")) {
    path(-width * 0.3);
    // Dashes turn the line down the front of the neck into a row of spots.
    const double dash[] = {width * 0.35, width * 0.3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width * 0.22);
    SetColour(cr, b.marks.at("foreneck"));
    cairo_stroke(cr);
    // The dash pattern belongs to the cairo context and would otherwise carry over to the strokes
    // of the parts painted next.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void PaintCrest(const Canvas& canvas, const BirdLook& b, const Head& h) {
  cairo_t* cr = canvas.cr();
  const Point c = h.centre;
  const double r = h.r;
  // The crest takes the face's colour unless a mark gives it its own.
  const Colour colour = MarkOr(b, "crest", b.face);
  switch (b.crest) {
    // Sails are painted by PaintSails, so nothing is due here; PaintBird asks for this bird's
    // crest by passing the shaggy kind.
    case Crest::None:
    case Crest::Sails:
      break;
    case Crest::Fan:
      // A fan of feathers over the crown, each tipped dark.
      for (int k = 0; k < 7; ++k) {
        // The feathers turn from about 115 degrees, a little forward of upright, to 18 degrees,
        // nearly level behind the head. The sine makes those in the middle and toward the back
        // longer than the first.
        const double angle = kPi * (0.64 - k * 0.09), len = r * (1.8 + 0.3 * std::sin(k * 0.45));
        const Point base = Plus(c, r * (0.1 - k * 0.05), r * 0.4);
        const Point tip = Plus(base, std::cos(angle) * len, std::sin(angle) * len);
        Quill(cr, base, tip, r * 0.2);
        FillInked(canvas, colour, 0.35);
        // A second, narrower quill over the last 28 percent of the feather makes the dark tip.
        Quill(cr, Lerp(base, tip, 0.72), tip, r * 0.12);
        FillInked(canvas, MarkOr(b, "cresttip", kInk), 0);
      }
      break;
    case Crest::Cape:
      // A golden crest laid back over the crown and a barred cape over the nape.
      for (int k = 0; k < 6; ++k) {
        // Each plume starts farther back and lower than the one before and is painted over it, so
        // the cape builds up in overlapping layers.
        const Point base = Plus(c, r * (0.2 + k * 0.14), -r * (0.1 + k * 0.08));
        const Point tip = Plus(base, r * (1.5 + k * 0.2), -r * (2.0 + k * 0.2));
        Quill(cr, base, tip, r * 0.7);
        FillInked(canvas, MarkOr(b, "cape", colour), 0.4);
        for (double t : {0.55, 0.85})
          Stroke(canvas, Plus(Lerp(base, tip, t), -r * 0.14, -r * 0.05),
                 Plus(Lerp(base, tip, t), r * 0.14, r * 0.05), r * 0.09, MarkOr(b, "capebars", kInk), 0.9);
      }
      // Painted after the cape, so the crest lies on top of it.
      for (int k = 0; k < 4; ++k) {
        Quill(cr, Plus(c, -r * 0.5 + k * r * 0.2, r * 0.6),
              Plus(c, r * (1.5 + k * 0.1), r * (0.5 - k * 0.12)), r * 0.22);
        FillInked(canvas, colour, 0.3);
      }
      break;
    case Crest::Ears:
      for (double x : {-0.45, 0.35}) {
        // The tips are spread wider than the bases, from -0.45 to -0.625 and from 0.35 to 0.575,
        // so the two tufts lean apart.
        Quill(cr, Plus(c, r * x, r * 0.6), Plus(c, r * (x * 1.5 + 0.05), r * 1.55), r * 0.22);
        FillInked(canvas, colour, 0.45);
      }
      break;
    case Crest::Shaggy:
      for (int k = 0; k < 6; ++k) {
        const Point base = Plus(c, r * (0.1 + k * 0.08), r * (0.75 - k * 0.12));
        // The remainder gives lengths of 1, 1.15 and 1.3 radii in turn, which makes the edge
        // uneven, and later feathers droop more.
        Quill(cr, base, Plus(base, r * (1.0 + 0.15 * (k % 3)), -r * (0.05 + k * 0.12)), r * 0.2);
        FillInked(canvas, colour, 0.35);
      }
      break;
    case Crest::Plumes:
      for (int k = 0; k < 2; ++k) {
        // Two thin plumes trail back from the nape by 2.6 and 3 radii, sinking as they go.
        const Point base = Plus(c, r * 0.6, r * (0.4 - k * 0.1));
        Quill(cr, base, Plus(base, r * (2.6 + k * 0.4), -r * (1.1 + k * 0.5)), r * 0.07);
        FillInked(canvas, colour, 0.35);
      }
      break;
  }
}

/// The mandarin drake's orange sails, raised over the back.
void PaintSails(const Canvas& canvas, const Body& f, const BirdLook& b) {
  cairo_t* cr = canvas.cr();
  // The sail stands on two points of the back, so its foot turns with the body, but its top is
  // raised straight up by 0.13 of the bird's size.
  const Point a = f.At(0.15 * kA, 0.7 * kB), e = f.At(0.75 * kA, 0.45 * kB);
  const Point top = Plus(f.At(0.35 * kA, 0.8 * kB), 0.02 * b.size, 0.13 * b.size);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x - 0.02 * b.size, top.y, top.x - 0.04 * b.size, top.y, top.x, top.y);
  cairo_curve_to(cr, top.x + 0.06 * b.size, top.y - 0.02 * b.size, e.x, e.y + 0.06 * b.size, e.x, e.y);
  cairo_close_path(cr);
  FillInked(canvas, MarkOr(b, "sail", Hex("e08a3a")), 0.5);
  Stroke(canvas, a, top, canvas.Pixel() * 1.5, kInk, 0.5);
}

void PaintHead(const Canvas& canvas, const BirdLook& b, const Head& h) {
  cairo_t* cr = canvas.cr();
  const Point c = h.centre;
  const double r = h.r;
  Oval(cr, c, r, r);
  FillWithin(canvas, b.face, 0.5, [&] {
    // Both helpers skip a mark the bird does not have, so the list below can name them all.
    auto patch = [&](const char* name, Point at, double rx, double ry) {
      if (!Has(b, name)) return;
      Oval(cr, at, rx, ry);
      FillInked(canvas, b.marks.at(name), 0);
    };
    auto band = [&](const char* name, Point from, Point to, double width) {
      if (Has(b, name)) Stroke(canvas, from, to, width, b.marks.at(name));
    };
    // The order decides what shows where marks overlap: the face covers the disc, the cap covers
    // both, and the bands lie over the patches.
    patch("disc", Plus(c, -r * 0.3, -r * 0.05), r * 0.62, r * 0.72);
    patch("face", Plus(c, -r * 0.2, -r * 0.35), r * 0.7, r * 0.5);
    if (Has(b, "cap")) {
      // A plain rectangle from a quarter radius above the centre upward; the clip to the head
      // gives the cap its round crown.
      cairo_rectangle(cr, c.x - r, c.y + r * 0.25, 2 * r, r);
      FillInked(canvas, b.marks.at("cap"), 0);
    }
    patch("ear", Plus(c, r * 0.25, -r * 0.05), r * 0.38, r * 0.3);
    patch("throat", Plus(c, -r * 0.4, -r * 0.9), r * 0.65, r * 0.45);
    patch("blaze", Plus(c, -r * 0.98, r * 0.1), r * 0.32, r * 0.34);
    patch("gape", Plus(c, -r * 0.85, -r * 0.2), r * 0.2, r * 0.16);
    patch("nape", Plus(c, r * 0.8, r * 0.25), r * 0.4, r * 0.45);
    band("eyestripe", Plus(c, -r, 0.1 * r), Plus(c, r, 0.2 * r), r * 0.28);
    band("brow", Plus(c, -r * 0.3, 0.22 * r), Plus(c, r, 0.32 * r), r * 0.14);
    band("moustache", Plus(c, -r * 0.75, -r * 0.2), Plus(c, -r * 0.15, -r * 0.85), r * 0.24);
    band("collar", Plus(c, -r, -r * 0.9), Plus(c, r, -r * 0.8), r * 0.22);
    if (Has(b, "crescent")) {
      // The stroke runs from above the eye back and down, ending outside the head so that the clip
      // hides its blunt end.
      const Point a = Plus(c, -r * 0.3, r * 0.25);
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, c.x + r * 0.3, c.y + r * 0.45, c.x + r * 0.8, c.y + r * 0.3, c.x + r * 1.1,
                     c.y - r * 0.2);
      cairo_set_line_width(cr, r * 0.36);
      SetColour(cr, b.marks.at("crescent"));
      cairo_stroke(cr);
    }
  });
  // The eye, with its ring and iris where the bird shows them.
  const Point eye = Plus(c, -r * 0.35, r * 0.15);
  // An eye with a coloured iris is drawn larger, to leave room for the pupil: 0.21 of the radius
  // instead of 0.15. The pixel floor keeps a small bird's eye from vanishing.
  const double er = std::max(r * (Has(b, "eye") ? 0.21 : 0.15), 1.6 * canvas.Pixel());
  // The ring is a larger disc laid under the eye, so it has to be painted first.
  if (Has(b, "eyering")) Disc(cr, eye.x, eye.y, er * 1.7, b.marks.at("eyering"));
  if (Has(b, "eye")) {
    Disc(cr, eye.x, eye.y, er, b.marks.at("eye"));
    Disc(cr, eye.x - er * 0.1, eye.y, er * 0.5, kInk);
  } else {
    Disc(cr, eye.x, eye.y, er, Hex("1e1a18"));
  }
  Disc(cr, eye.x - er * 0.35, eye.y + er * 0.35, er * 0.3, Hex("ffffff"), 0.85);
}

void PaintBeak(const Canvas& canvas, const BirdLook& b, const Head& h) {
  cairo_t* cr = canvas.cr();
  // The bill's length follows the bird's size and its thickness mostly the head's radius, so the
  // two can vary separately.
  const double r = h.r, L = b.beakLength * b.size;
  // The base lies inside the face's edge, about 0.86 of a radius from the centre. The beak is
  // painted after the head, so its root overlaps the face.
  const Point a = Plus(h.centre, -r * 0.85, -r * 0.1);
  // These two helpers take their points relative to the beak's base.
  auto to = [&](double dx, double dy) { cairo_line_to(cr, a.x + dx, a.y + dy); };
  auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr, a.x + x1, a.y + y1, a.x + x2, a.y + y2, a.x + x3, a.y + y3);
  };
  // The starting point at the top of the base. The parrot, curved and thick bills move it again
  // before drawing anything, which replaces it.
  cairo_move_to(cr, a.x + r * 0.1, a.y + r * 0.28);
  switch (b.beak) {
    case Beak::Cone:
      curve(-L * 0.4, r * 0.25, -L * 0.8, r * 0.08, -L, -r * 0.02);
      to(r * 0.1, -r * 0.26);
      break;
    case Beak::Dagger:
      to(-L, -r * 0.02);
      to(r * 0.1, -r * 0.2);
      break;
    case Beak::Flat:
      curve(-L * 0.4, r * 0.12, -L * 0.8, r * 0.1, -L, -r * 0.02);
      curve(-L * 1.03, -r * 0.16, -L * 0.9, -r * 0.24, -L * 0.7, -r * 0.22);
      to(r * 0.1, -r * 0.28);
      break;
    case Beak::Hook:
      // The upper edge arches over and drops to a tip below the bill, and the next point cuts back
      // under it to leave the hook.
      curve(-L * 0.5, r * 0.4, -L, r * 0.25, -L, -r * 0.3);
      to(-L * 0.78, -r * 0.08);
      to(r * 0.1, -r * 0.3);
      break;
    case Beak::Parrot:
      cairo_move_to(cr, a.x + r * 0.1, a.y + r * 0.45);
      curve(-L * 0.6, r * 0.6, -L * 1.05, r * 0.2, -L * 0.85, -r * 0.5);
      curve(-L * 0.7, -r * 0.25, -L * 0.4, -r * 0.3, -L * 0.2, -r * 0.42);
      to(r * 0.1, -r * 0.4);
      break;
    case Beak::Curved:
      cairo_move_to(cr, a.x + r * 0.1, a.y + r * 0.18);
      // The droop is a share of the bill's length, not of the head, so a longer bill also hangs
      // lower: its tip is 0.3 L below the base.
      curve(-L * 0.45, r * 0.18, -L * 0.85, -L * 0.08, -L, -L * 0.3);
      curve(-L * 0.8, -L * 0.14, -L * 0.45, -r * 0.1, r * 0.1, -r * 0.18);
      break;
    case Beak::Thick:
      cairo_move_to(cr, a.x + r * 0.1, a.y + r * 0.45);
      curve(-L * 0.5, r * 0.45, -L * 0.9, r * 0.15, -L, -r * 0.05);
      curve(-L * 0.7, -r * 0.3, -L * 0.3, -r * 0.4, r * 0.1, -r * 0.4);
      break;
  }
  cairo_close_path(cr);
  FillWithin(canvas, b.bill, 0.5, [&] {
    if (Has(b, "billtip")) {
      // The rectangle covers the outer half of the bill, from 0.5 L to beyond the tip, and the
      // clip trims it.
      cairo_rectangle(cr, a.x - L * 1.2, a.y - r, L * 0.7, 2 * r);
      FillInked(canvas, b.marks.at("billtip"), 0);
    }
  });
  // The parting of the bill, and a raptor's cere.
  Stroke(canvas, a, Plus(a, -L * 0.6, -r * 0.04), canvas.Pixel(), kInk, 0.5);
  // Painted outside the clip, since the cere spreads over the join between bill and face.
  if (Has(b, "cere")) Disc(cr, a.x + r * 0.05, a.y + r * 0.12, r * 0.2, b.marks.at("cere"));
}

// ---- body and wings ----

/// Rows of small arcs over a stretch of the bird's own frame, each row a half step along from the last:
/// scaled flanks, or the pale edges of feathers.
void Scallops(const Canvas& canvas, const Body& f, Colour c, Point from, Point to, Point step,
              double radius) {
  // The ranges, steps and radius are in units of size. Both steps must be positive, or the loops
  // would not end.
  cairo_t* cr = canvas.cr();
  int row = 0;
  for (double v = from.y; v < to.y; v += step.y, ++row)
    for (double u = from.x + (row % 2) * step.x / 2; u < to.x; u += step.x) {
      const Point p = f.At(u, v);
      // Starts each arc afresh; without it cairo would draw a line from the end of the previous
      // arc.
      cairo_new_sub_path(cr);
      // These angles take the lower part of the circle, so each arc hangs like the rim of a scale.
      // All arcs go into one path and are stroked together.
      cairo_arc(cr, p.x, p.y, radius * f.size, kPi * 1.12, kPi * 1.88);
    }
  cairo_set_line_width(cr, radius * f.size * 0.4);
  SetColour(cr, c, 0.8);
  cairo_stroke(cr);
}

void PaintBody(const Canvas& canvas, const Body& f, const BirdLook& b) {
  cairo_t* cr = canvas.cr();
  const double s = b.size;
  // The back's colour fills the whole body, and the belly and the marks are laid over it inside
  // the clip.
  LocalShape(cr, f, BodyOutline());
  FillWithin(canvas, b.back, 0.5, [&] {
    auto patch = [&](const char* name, double u, double v, double ru, double rv) {
      if (!Has(b, name)) return;
      LocalEllipse(cr, f, u, v, ru, rv);
      FillInked(canvas, b.marks.at(name), 0);
    };
    // The belly's oval is centred low in the body, so its upper edge makes the line between belly
    // and back. The patches after it can cover that line.
    LocalEllipse(cr, f, 0.02, -0.8 * kB, 1.0 * kA, 0.62 * kB);
    FillInked(canvas, b.belly, 0);
    patch("mantle", -0.35 * kA, 0.85 * kB, 0.55 * kA, 0.45 * kB);
    patch("rump", 0.85 * kA, 0.55 * kB, 0.35 * kA, 0.5 * kB);
    patch("breast", -0.8 * kA, -0.15 * kB, 0.5 * kA, 0.95 * kB);
    patch("flank", 0.1 * kA, -0.35 * kB, 0.65 * kA, 0.5 * kB);
    patch("vent", 0.9 * kA, -0.6 * kB, 0.35 * kA, 0.55 * kB);
    // Bars and streaks run level and upright in the world, however the body leans.
    const Point low = f.At(-kA, -kB), high = f.At(kA, kB);
    // The width of the tilted body in the world, with a margin. At size 1 and no tilt it runs from
    // 0.4 left of the centre to 0.4 right of it.
    const double left = std::min(low.x, high.x) - 0.1 * s, right = std::max(low.x, high.x) + 0.1 * s;
    const double bottom = f.centre.y - 0.3 * s, top = f.centre.y + 0.3 * s;
    if (Has(b, "bars") || Has(b, "streaks")) {
      // A clip can only be narrowed until the state is restored, so without this pair the scales
      // and stripes further on would be cut to the underside as well.
      cairo_save(cr);
      LocalEllipse(cr, f, -0.05 * kA, -0.55 * kB, 0.95 * kA, 0.7 * kB);
      cairo_clip(cr);
      const double gap = 0.035 * s;
      if (Has(b, "bars"))
        for (double y = bottom; y < top; y += gap) {
          cairo_move_to(cr, left, y);
          for (double x = left; x < right; x += gap)
            cairo_line_to(cr, x + gap, y + (std::fmod(x / gap, 2) < 1 ? 0.006 : -0.006) * s);
          cairo_set_line_width(cr, 0.011 * s);
          SetColour(cr, b.marks.at("bars"), 0.85);
          cairo_stroke(cr);
        }
      // Each row's start is shifted by an amount worked out from its height, so that the streaks
      // do not stand in columns. No random numbers are involved, and the same look gives the same
      // streaks.
      if (Has(b, "streaks"))
        for (double y = bottom; y < top; y += gap * 1.6)
          for (double x = left + std::fmod(y * 37, gap); x < right; x += gap * 1.3)
            Stroke(canvas, {x, y}, {x + 0.004 * s, y + gap * 0.9}, 0.012 * s, b.marks.at("streaks"), 0.8);
      cairo_restore(cr);
    }
    if (Has(b, "scales"))
      Scallops(canvas, f, b.marks.at("scales"), {-0.4 * kA, -0.7 * kB}, {0.8 * kA, 0.1 * kB}, {0.06, 0.04},
               0.02);
    if (Has(b, "stripes"))
      for (double u : {-0.62 * kA, -0.45 * kA}) {
        // The ink goes down first and wider, leaving an edge of 0.007 of the size on either side
        // of the coloured stripe.
        Stroke(canvas, f.At(u, 0.6 * kB), f.At(u + 0.03, -0.6 * kB), 0.03 * s, kInk, 0.8);
        Stroke(canvas, f.At(u, 0.6 * kB), f.At(u + 0.03, -0.6 * kB), 0.016 * s, b.marks.at("stripes"));
      }
  });
}

/// The wing folded along the body, with its marks, and a few feather edges at its tip.
void PaintFoldedWing(const Canvas& canvas, const Body& f, const BirdLook& b) {
  cairo_t* cr = canvas.cr();
  const double s = b.size;
  // The points run from the shoulder over the back to the tip at 1.3 kA, beyond the body's end, so
  // the folded wing covers the base of the tail.
  const std::vector<Point> shape = {{-0.55 * kA, 0.35 * kB}, {-0.2 * kA, 0.95 * kB}, {0.4 * kA, 0.85 * kB},
                                    {0.95 * kA, 0.35 * kB},  {1.3 * kA, -0.05 * kB}, {0.7 * kA, -0.35 * kB},
                                    {0.1 * kA, -0.45 * kB},  {-0.4 * kA, -0.15 * kB}};
  LocalShape(cr, f, shape);
  FillWithin(canvas, b.wing, 0.5, [&] {
    auto patch = [&](const char* name, double u, double v, double ru, double rv) {
      if (!Has(b, name)) return;
      LocalEllipse(cr, f, u, v, ru, rv);
      FillInked(canvas, b.marks.at(name), 0);
    };
    // The primaries lie at the wing's tip and the shoulder near its front. The bars, bands and
    // edges come later and run over them.
    patch("primaries", 1.15 * kA, 0.05 * kB, 0.5 * kA, 0.7 * kB);
    patch("shoulder", -0.35 * kA, 0.55 * kB, 0.38 * kA, 0.45 * kB);
    if (Has(b, "speculum")) {
      LocalEllipse(cr, f, 0.45 * kA, -0.05 * kB, 0.26 * kA, 0.24 * kB);
      // A slightly larger pale oval goes under the coloured one, and its rim stays visible as a
      // border.
      FillInked(canvas, Hex("fbf8f0"), 0);
      LocalEllipse(cr, f, 0.45 * kA, -0.05 * kB, 0.2 * kA, 0.17 * kB);
      FillInked(canvas, b.marks.at("speculum"), 0);
    }
    if (Has(b, "wingbars"))
      for (double u : {0.15 * kA, 0.42 * kA})
        Stroke(canvas, f.At(u, 0.9 * kB), f.At(u + 0.03, -0.5 * kB), 0.03 * s, b.marks.at("wingbars"));
    if (Has(b, "bands"))
      for (double u = -0.1 * kA; u < 1.4 * kA; u += 0.24 * kA)
        Stroke(canvas, f.At(u, 0.95 * kB), f.At(u + 0.04, -0.5 * kB), 0.032 * s, b.marks.at("bands"));
    if (Has(b, "edges"))
      Scallops(canvas, f, b.marks.at("edges"), {-0.3 * kA, -0.3 * kB}, {1.1 * kA, 0.8 * kB}, {0.05, 0.045},
               0.018);
    // Three fine lines start one above another and meet near the wing's tip, suggesting the edges
    // of closed feathers.
    for (int k = 0; k < 3; ++k)
      Stroke(canvas, f.At(0.75 * kA + k * 0.02, 0.25 * kB - k * 0.1 * kB), f.At(1.2 * kA, -0.02 * kB),
             canvas.Pixel() * 1.1, kInk, 0.4);
  });
}

/// A wing spread in flight, raised by `lift` (-1 down, 1 up); the far wing is darker and a little behind.
void PaintFlyingWing(const Canvas& canvas, const Body& f, const BirdLook& b, double lift, bool far) {
  cairo_t* cr = canvas.cr();
  // Wings with fingers are a fifth longer, before the fingers themselves are added.
  const double s = b.size, span = 0.8 * s * (Has(b, "fingers") ? 1.2 : 1);
  const double dx = far ? 0.05 * s : 0, dy = far ? 0.03 * s : 0;
  // A broad inner wing: its root runs along most of the back.
  const Point root = Plus(f.At(-0.45 * kA, 0.5 * kB), dx, dy), back = Plus(f.At(0.75 * kA, 0.4 * kB), dx, dy);
  // A lift of 1 raises the wing by 1.05 radians, about 60 degrees, and the far wing a little more,
  // so that it shows behind the near one. At size 1, without fingers, the near tip then lies about
  // 0.69 above the root; at a lift of -1 it lies about 0.52 below.
  const double angle = lift * 1.05 + (far ? 0.14 : 0);
  // Seen from the side, a lowered wing is foreshortened; the tip sweeps back.
  const Point tip = Plus(root, span * 0.5 * std::cos(angle), span * std::sin(angle) * (lift > 0 ? 1 : 0.75));
  const Point along{tip.x - root.x, tip.y - root.y};
  const double len = std::hypot(along.x, along.y);
  // The leading edge bends at the wrist; the trailing edge bows out behind the broad inner wing.
  const Point wrist = Plus(Lerp(root, tip, 0.45), -0.06 * s, 0.02 * s);
  const Point trail = Plus(Lerp(back, tip, 0.55), 0.14 * s, (lift > 0 ? -0.04 : 0.04) * s);
  const Colour colour = far ? Mix(b.wing, kShade, 0.25) : b.wing;
  SmoothClosed(cr, {root, root, wrist, tip, trail, back, back});
  FillWithin(canvas, colour, 0.45, [&] {
    if (Has(b, "primaries") || Has(b, "bands")) {
      // The disc is centred on the tip and sized by the wing's length, so the clip leaves a
      // coloured wing end with a curved inner edge.
      if (Has(b, "primaries")) Disc(cr, tip.x, tip.y, len * 0.42, b.marks.at("primaries"));
      // Each band joins equal fractions of the leading and trailing sides and overshoots both by
      // 0.2 of the size, leaving the clip to end it at the wing's edge.
      if (Has(b, "bands"))
        for (double t = 0.35; t < 1; t += 0.15)
          Stroke(canvas, Plus(Lerp(root, tip, t), -0.2 * s, 0), Plus(Lerp(back, tip, t), 0.2 * s, 0),
                 0.03 * s, b.marks.at("bands"));
    }
  });
  if (Has(b, "fingers")) {
    // Broad soaring wings end in spread primaries like fingers.
    const Colour finger = far ? Mix(b.marks.at("fingers"), kShade, 0.25) : b.marks.at("fingers");
    for (int k = 0; k < 5; ++k) {
      // The five bases are spread evenly across the wing at 85 percent of its length, inside the
      // outline, so that the fingers grow out of it without a gap.
      const Point base = Lerp(Lerp(root, tip, 0.85), Lerp(back, tip, 0.85), k / 4.0);
      // The fingers fan out around the wing's own direction, from -0.32 to 0.32 radians.
      const double turn = std::atan2(along.y, along.x) + (k - 2) * 0.16;
      Quill(cr, base, Plus(base, std::cos(turn) * 0.2 * s, std::sin(turn) * 0.2 * s), 0.03 * s);
      FillInked(canvas, finger, 0.4);
    }
  }
}

}  // namespace

// Reads pairs of name and colour joined by ';'. For "cap=2a2420;ear=d89a8a" the first pair ends at
// index 10 and the next starts at 11. Empty text gives no marks, a closing ';' is accepted, and a
// name given twice keeps its last colour.
std::map<std::string, Colour> ReadMarks(const std::string& text) {
  std::map<std::string, Colour> marks;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t eq = pair.find('=');
    // An empty pair between two semicolons has no '=' either and ends here.
    if (eq == std::string::npos) throw std::runtime_error("a bird's mark needs a colour: '" + pair + "'");
    marks[pair.substr(0, eq)] = Hex(pair.substr(eq + 1));
    start = end + 1;
  }
  return marks;
}

BirdLook BirdFromRow(const Row& row) {
  // The three tables tie the words in the data to the shapes. They are built on the first call and
  // kept, and a new shape needs an entry here as well as a case in its painting function.
  static const std::map<std::string, Beak> beaks = {
      {"cone", Beak::Cone},     {"dagger", Beak::Dagger}, {"flat", Beak::Flat},  {"hook", Beak::Hook},
      {"parrot", Beak::Parrot}, {"curved", Beak::Curved}, {"thick", Beak::Thick}};
  static const std::map<std::string, Tail> tails = {
      {"stub", Tail::Stub},           {"wedge", Tail::Wedge},
      {"long", Tail::Long},           {"forked", Tail::Forked},
      {"streamers", Tail::Streamers}, {"pheasant", Tail::Pheasant},
      {"stiff", Tail::Stiff},         {"fan", Tail::Fan},
      {"bustle", Tail::Bustle}};
  static const std::map<std::string, Crest> crests = {
      {"none", Crest::None},     {"fan", Crest::Fan},     {"cape", Crest::Cape},    {"ears", Crest::Ears},
      {"shaggy", Crest::Shaggy}, {"sails", Crest::Sails}, {"plumes", Crest::Plumes}};
  // Looks up the word in the row's column of that name. An unknown one throws, naming the bird,
  // the column and the word, so no shape is silently replaced by a default.
  auto pick = [&](const auto& names, const std::string& column) {
    auto found = names.find(row[column]);
    if (found == names.end())
      throw std::runtime_error(row["bird"] + ": no " + column + " '" + row[column] + "'");
    return found->second;
  };
  BirdLook b;
  b.size = row.Number("size");
  b.neck = row.Number("neck");
  b.legs = row.Number("legs");
  b.upright = row.Number("upright");
  b.head = row.Number("head");
  b.beak = pick(beaks, "beak");
  b.beakLength = row.Number("beak_length");
  b.tail = pick(tails, "tail");
  b.tailLength = row.Number("tail_length");
  b.crest = pick(crests, "crest");
  b.back = Hex(row["back"]);
  b.belly = Hex(row["belly"]);
  b.wing = Hex(row["wing"]);
  b.face = Hex(row["face"]);
  b.bill = Hex(row["bill"]);
  b.feet = Hex(row["feet"]);
  b.marks = ReadMarks(row["marks"]);
  return b;
}

void PaintBird(const Canvas& canvas, const BirdLook& b, bool flying, double wing) {
  cairo_t* cr = canvas.cr();
  // In flight the body is held almost level and `upright` is ignored; `wing` in turn matters only
  // in flight.
  const double s = b.size, tilt = flying ? 0.05 : b.upright * kUprightTilt;
  // The centre starts at the origin so that the heights measured next are relative to it.
  Body f{{0, 0}, s, std::cos(tilt), std::sin(tilt)};
  // Stand the body on its legs, never below the ground; the tip of a hanging tail may reach a little into
  // the grass, so that a perched bird keeps short legs.
  double lowest = std::min(0.0, TailTip(f, b).y + kTailInGrass * s);
  for (Point p : BodyOutline()) lowest = std::min(lowest, f.At(p.x, p.y).y);
  const double hip = f.At(0.02, -0.8 * kB).y;
  // The body takes the greater of two heights: the one that puts the hip at leg height, and the
  // one that keeps its lowest point on the ground. At size 1 without tilt the hip is 0.12 below
  // the centre, so legs of 0.3 give 0.42; with no legs the body's underside, about 0.15 down,
  // decides instead.
  f.centre.y = flying ? 0.5 * s : std::max(b.legs * s - hip, -lowest);
  if (!flying) Disc(cr, 0.03 * s, 0, 0.3 * s, kShade, 0.15, 0.16);
  // Must follow the line that sets the centre's height, since the head's position is in world
  // units.
  const Head head = HeadOf(f, b, flying);
  if (flying) PaintFlyingWing(canvas, f, b, wing, true);
  PaintTail(canvas, f, b);
  // A flying bird shows its legs only when they are longer than 0.3; shorter ones are left out.
  if (!flying || b.legs > 0.3) PaintLegs(canvas, f, b, flying);
  PaintNeck(canvas, f, b, head);
  PaintBody(canvas, f, b);
  if (flying)
    PaintFlyingWing(canvas, f, b, wing, false);
  else
    PaintFoldedWing(canvas, f, b);
  if (b.crest == Crest::Sails) {
    PaintSails(canvas, f, b);
    // The copy keeps the bird's colours and changes just the crest, because PaintCrest draws
    // nothing for sails. The call after this block then adds nothing for such a bird.
    BirdLook drake = b;
    drake.crest = Crest::Shaggy;
    PaintCrest(canvas, drake, head);
  }
  PaintCrest(canvas, b, head);
  // The head covers the roots of the crest and the top of the neck, and the beak goes over the
  // head.
  PaintHead(canvas, b, head);
  PaintBeak(canvas, b, head);
}

}  // namespace painter
