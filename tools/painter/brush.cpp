/*
 * Builds cairo paths for leaves, outlines and limbs and fills them with colour, working on the one
 * current path and source colour held by the cairo context. LeafPath, SmoothClosed and SmoothOpen
 * only lay a path down; Dab, Disc, Limb and Wash fill and use it up, while Ink strokes it and
 * leaves it in place. Because a fill takes in whatever path is pending, a path kept by Ink must be
 * consumed or cleared before the next dab. Wash runs before Ink on the same outline, or its opaque
 * paint covers the inner half of the line. Grain comes last, as it edits the finished pixels
 * directly.
 */
#include "brush.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace painter {

namespace {

constexpr double kTau = 6.283185307179586;

// Adds a pointed lobe that starts and ends at the local origin. Angle 0 points along +y and a
// positive angle leans towards +x, the opposite sense to the angle given to Dab. The width places
// control points, so the curve bulges only about 0.6 of it to each side.
void Lobe(cairo_t* cr, double angle, double length, double width) {
  auto at = [&](double along, double across) {
    return Point{std::sin(angle) * along + std::cos(angle) * across,
                 std::cos(angle) * along - std::sin(angle) * across};
  };
  Point base = at(0, 0), l1 = at(length * 0.35, -width), l2 = at(length * 0.8, -width * 0.6),
        tip = at(length, 0), r1 = at(length * 0.8, width * 0.6), r2 = at(length * 0.35, width);
  cairo_line_to(cr, base.x, base.y);
  cairo_curve_to(cr, l1.x, l1.y, l2.x, l2.y, tip.x, tip.y);
  cairo_curve_to(cr, r1.x, r1.y, r2.x, r2.y, base.x, base.y);
}

}  // namespace

// Names match exactly, case included; an unknown one throws instead of falling back to a default
// shape.
Leaf LeafNamed(const std::string& name) {
  static const std::map<std::string, Leaf> names = {
      {"ovate", Leaf::Ovate},     {"lanceolate", Leaf::Lanceolate}, {"palmate", Leaf::Palmate},
      {"fan", Leaf::Fan},         {"needle", Leaf::Needle},         {"feather", Leaf::Feather},
      {"scale", Leaf::Scale},     {"heart", Leaf::Heart},           {"large", Leaf::Large},
      {"rhombic", Leaf::Rhombic}, {"petal", Leaf::Petal},           {"round", Leaf::Round},
      {"tulip", Leaf::Tulip}};
  auto found = names.find(name);
  if (found == names.end()) throw std::runtime_error("unknown leaf shape '" + name + "'");
  return found->second;
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Starts at the origin so that Dab can place the stalk end with a translation. Cairo transforms
// points as they are added, so the Feather case may shift the origin between lobes, and Dab's
// restore undoes any change.
void LeafPath(cairo_t* cr, Leaf kind) {
  cairo_move_to(cr, 0, 0);
  switch (kind) {
    case Leaf::Fan:
      cairo_curve_to(cr, 0.03, 0.3, 0.3, 0.45, 0.6, 0.62);
      cairo_curve_to(cr, 0.5, 0.92, 0.2, 1.02, 0.06, 1);
      cairo_line_to(cr, 0, 0.78);
      cairo_line_to(cr, -0.06, 1);
      cairo_curve_to(cr, -0.2, 1.02, -0.5, 0.92, -0.6, 0.62);
      cairo_curve_to(cr, -0.3, 0.45, -0.03, 0.3, 0, 0);
      break;
    case Leaf::Palmate:
      // Seven lobes fan out, the middle one longest: k = 0 gives 0.95, k = 3 gives 0.95 - 0.54 =
      // 0.41 at 1.65 radians, just past a right angle.
      for (int k = -3; k <= 3; ++k) Lobe(cr, k * 0.55, 0.95 - 0.06 * k * k, 0.16);
      break;
    case Leaf::Heart:
      cairo_curve_to(cr, 0.5, 0.05, 0.55, 0.6, 0, 1);
      cairo_curve_to(cr, -0.55, 0.6, -0.5, 0.05, 0, 0);
      break;
    case Leaf::Rhombic:
      cairo_line_to(cr, 0.42, 0.42);
      cairo_curve_to(cr, 0.3, 0.6, 0.08, 0.8, 0, 1);
      // The last straight edge, back to the origin, comes from the closing call after the switch.
      cairo_curve_to(cr, -0.08, 0.8, -0.3, 0.6, -0.42, 0.42);
      break;
    case Leaf::Petal:
      cairo_curve_to(cr, 0.45, 0.3, 0.42, 0.9, 0.1, 1);
      cairo_curve_to(cr, 0.02, 0.96, -0.02, 0.96, -0.1, 1);
      cairo_curve_to(cr, -0.42, 0.9, -0.45, 0.3, 0, 0);
      break;
    case Leaf::Tulip:
      // The tulip tree's leaf: a lobe each side low down, a waist, a shoulder each side, and a tip cut off
      // square with a notch.
      cairo_curve_to(cr, 0.14, 0.02, 0.34, 0.12, 0.44, 0.3);
      cairo_curve_to(cr, 0.48, 0.4, 0.4, 0.48, 0.26, 0.56);
      cairo_line_to(cr, 0.36, 0.82);
      cairo_line_to(cr, 0.14, 1);
      cairo_line_to(cr, 0, 0.9);
      cairo_line_to(cr, -0.14, 1);
      cairo_line_to(cr, -0.36, 0.82);
      cairo_line_to(cr, -0.26, 0.56);
      cairo_curve_to(cr, -0.4, 0.48, -0.48, 0.4, -0.44, 0.3);
      cairo_curve_to(cr, -0.34, 0.12, -0.14, 0.02, 0, 0);
      break;
    case Leaf::Round:
      // Starting a quarter turn back puts the arc's first point at the origin, so no stray line
      // joins it to the opening move.
      cairo_arc(cr, 0, 0.5, 0.5, -kTau / 4, kTau * 0.75);
      break;
    case Leaf::Feather:
      // A frond: a midrib with little leaflets on both sides.
      for (int i = 0; i < 6; ++i) {
        cairo_translate(cr, 0, 0.15);
        for (int side : {-1, 1}) Lobe(cr, side * 1.1, 0.28 - i * 0.025, 0.07);
      }
      // Six steps of 0.15 moved the origin up by 0.9; this goes back to the stalk before the
      // midrib is drawn.
      cairo_translate(cr, 0, -0.9);
      Lobe(cr, 0, 1, 0.05);
      break;
    default: {
      double w = kind == Leaf::Needle       ? 0.07
                 : kind == Leaf::Lanceolate ? 0.2
                 : kind == Leaf::Scale      ? 0.34
                                            : 0.4;
      double shoulder = kind == Leaf::Large ? 0.7 : 0.6;
      cairo_curve_to(cr, w, 0.15, w, shoulder, 0, 1);
      cairo_curve_to(cr, -w, shoulder, -w, 0.15, 0, 0);
    }
  }
  cairo_close_path(cr);
}

void Dab(cairo_t* cr, Leaf kind, double x, double y, double size, double angle, Colour colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  LeafPath(cr, kind);
  // Restoring drops the transform but not the path, which cairo keeps outside its saved state. The
  // size must not be zero, since cairo rejects a scale of zero and puts the context into an error
  // state.
  cairo_restore(cr);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, Colour colour, double alpha, double squash) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, r, r * squash);
  // Keeps the arc from being joined by a line to an earlier current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

// Each point steers a quadratic curve between the midpoints beside it, so the outline cuts inside
// the corners. The 2/3 steps rewrite that quadratic as the cubic cairo needs. For the square
// (0,0), (2,0), (2,2), (0,2) the path starts at (0,1) and bends round (0,0) to (1,0). The list
// must not be empty.
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points) {
  auto mid = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  size_t n = points.size();
  Point start = mid(points[n - 1], points[0]);
  cairo_move_to(cr, start.x, start.y);
  Point current = start;
  for (size_t i = 0; i < n; ++i) {
    Point p = points[i], end = mid(p, points[(i + 1) % n]);
    cairo_curve_to(cr, current.x + (p.x - current.x) * 2 / 3, current.y + (p.y - current.y) * 2 / 3,
                   end.x + (p.x - end.x) * 2 / 3, end.y + (p.y - end.y) * 2 / 3, end.x, end.y);
    current = end;
  }
  cairo_close_path(cr);
}

// Touches only the first and last points; inner ones pull the curve, which passes through the
// midpoints between them. Three points make a single curve, two a straight line. At least one
// point is required.
void SmoothOpen(cairo_t* cr, const std::vector<Point>& points) {
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    Point p = points[i], end = i + 2 == points.size()
                                   ? points[i + 1]
                                   : Point{(p.x + points[i + 1].x) / 2, (p.y + points[i + 1].y) / 2};
    double cx, cy;
    cairo_get_current_point(cr, &cx, &cy);
    cairo_curve_to(cr, cx + (p.x - cx) * 2 / 3, cy + (p.y - cy) * 2 / 3, end.x + (p.x - end.x) * 2 / 3,
                   end.y + (p.y - end.y) * 2 / 3, end.x, end.y);
  }
  if (points.size() == 2) cairo_line_to(cr, points[1].x, points[1].y);
}

std::vector<Point> Blob(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n) {
  std::vector<Point> points;
  double turn = rng.Uniform(0, kTau);
  for (int i = 0; i < n; ++i) {
    // One factor scales both radii, so a point slides along its ray from the centre; a wobble of
    // 0.1 keeps it within 0.9 to 1.1 of the ellipse.
    double a = turn + kTau * i / n, k = 1 + rng.Uniform(-wobble, wobble);
    points.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
  }
  return points;
}

void Wash(cairo_t* cr, Rng& rng, Colour top, Colour bottom, double topY, double bottomY, int strokes,
          bool upright) {
  double x0, y0, x1, y1;
  // Measured before clipping, because the clip consumes the path; the box then spreads the
  // strokes, and the clip trims those that stick out.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, topY, 0, bottomY);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Brush marks: long thin strokes of light and shade, lying down or standing up.
  for (int i = 0; i < strokes; ++i) {
    double angle = rng.Uniform(-0.12, 0.12) + (upright ? 0 : kTau / 4);
    Dab(cr, Leaf::Needle, rng.Uniform(x0, x1), rng.Uniform(y0, y1), rng.Uniform(0.4, 1.8), angle,
        rng.Chance(0.5) ? kSun : kShade, 0.05);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
}

void Ink(const Canvas& canvas, double pixels, double alpha) {
  cairo_t* cr = canvas.cr();
  SetColour(cr, kInk, alpha);
  cairo_set_line_width(cr, pixels * canvas.Pixel());
  cairo_stroke_preserve(cr);
}

void Limb(cairo_t* cr, Point a, Point b, double widthA, double widthB, Colour bark) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Coincident ends have no direction, and going on would divide by zero; nothing is drawn, not
  // even the end disc.
  if (len <= 0) return;
  double nx = -dy / len, ny = dx / len;
  auto quad = [&](double from, double to, Colour c) {
    cairo_move_to(cr, a.x + nx * widthA * from, a.y + ny * widthA * from);
    cairo_line_to(cr, b.x + nx * widthB * from, b.y + ny * widthB * from);
    cairo_line_to(cr, b.x + nx * widthB * to, b.y + ny * widthB * to);
    cairo_line_to(cr, a.x + nx * widthA * to, a.y + ny * widthA * to);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
  };
  // The normal points to the left of the limb's direction; the lit side is the one that faces the upper left.
  bool leftLit = nx * -1 + ny * 1 > 0;
  quad(-0.5, 0.5, bark);
  quad(leftLit ? 0.05 : -0.5, leftLit ? 0.5 : -0.05, Mix(bark, kSun, 0.22));
  quad(leftLit ? -0.5 : 0.3, leftLit ? -0.3 : 0.5, Mix(bark, kShade, 0.3));
  // Rounds off the far end over the strips; widthB must not be zero, as Disc scales by the radius.
  Disc(cr, b.x, b.y, widthB / 2, bark);
}

void Grain(const Canvas& canvas, int everyNth) {
  cairo_surface_t* s = canvas.surface();
  // Pending drawing must reach the memory before it is read, and the matching mark at the end
  // tells cairo the pixels changed.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s),
      stride = cairo_image_surface_get_stride(s);
  uint32_t seed = 2166136261u;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0) continue;
      // Advances only on painted pixels from a fixed seed, so the same picture always gets the
      // same grain.
      seed = seed * 1664525u + 1013904223u;
      // Specks of the paper's fibre show through one pixel in `everyNth`; keeping them sparse keeps the
      // pictures small, since the file compresses the even paint between them.
      if ((seed >> 26) % everyNth != 0) continue;
      int shift = (seed >> 20) & 1 ? 6 : -6;
      auto channel = [&](int bits) {
        // Colours are stored multiplied by alpha, so the shift shrinks with it (6 becomes 3 at
        // alpha 128) and the clamp keeps each channel from exceeding alpha.
        int v = static_cast<int>((p >> bits) & 0xFF) + shift * static_cast<int>(a) / 255;
        return static_cast<uint32_t>(std::clamp(v, 0, static_cast<int>(a))) << bits;
      };
      row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace painter
