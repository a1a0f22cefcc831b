/*
 * Paints a four-legged animal in profile, its head to the left, from a BeastLook that BeastFromRow
 * fills out of a table row. PaintBeast works out the heights of shoulder and rump and the place of
 * the head, then paints from back to front: ground shadow, far legs, tail, neck, body, near legs,
 * head. The order matters, since the later shapes cover the joins of the earlier ones. The map of
 * marks is shared by the painting functions: a name found there adds a patch or replaces a default
 * colour.
 */
#include "beast.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bird.h"
#include "brush.h"
#include "figure.h"

namespace painter {

namespace {

// Must be asked before marks.at, which throws when the name is absent.
bool Has(const BeastLook& b, const std::string& name) {
  return b.marks.count(name) > 0;
}
// For parts that are painted with or without a mark, such as the nose; the mark only changes their
// colour.
Colour MarkOr(const BeastLook& b, const std::string& name, Colour otherwise) {
  auto found = b.marks.find(name);
  return found == b.marks.end() ? otherwise : found->second;
}

/// A band of changing width along a curve from a through the controls c1, c2 to e, sampled in n steps.
void Band(cairo_t* cr, Point a, Point c1, Point c2, Point e, const std::vector<double>& widths) {
  // The number of widths sets the number of samples, one width to each: 13 widths make n = 12 and
  // t = 0, 1/12 and so on to 1. At least two are needed, since n is a divisor.
  const int n = static_cast<int>(widths.size()) - 1;
  std::vector<Point> centre;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    centre.push_back({u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e.x,
                      u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e.y});
  }
  // The outline runs out along one side and back along the other, so that its points follow one
  // another round a single ring; for n = 12 it has 26 points.
  std::vector<Point> outline;
  for (int side : {1, -1})
    for (int k = 0; k <= n; ++k) {
      const int i = side > 0 ? k : n - k;
      // The direction at a sample comes from its two neighbours. At either end the missing
      // neighbour is the sample itself, which leaves a one-sided difference.
      const Point p = centre[i], q = centre[std::min(n, i + 1)], o = centre[std::max(0, i - 1)];
      // The floor keeps the division below finite where neighbouring samples coincide.
      const double dx = q.x - o.x, dy = q.y - o.y, len = std::max(1e-9, std::hypot(dx, dy));
      // Half the width goes to each side, along the curve's normal.
      outline.push_back({p.x - dy / len * widths[i] / 2 * side, p.y + dx / len * widths[i] / 2 * side});
    }
  SmoothClosed(cr, outline);
}

/// A leg from its top to the paw, bent at the hock for a hind leg.
void PaintLeg(const Canvas& canvas, const BeastLook& b, double x, double top, bool hind, bool far) {
  cairo_t* cr = canvas.cr();
  // Hoofed legs are slender.
  const double w = std::max(0.03, b.depth * (Has(b, "hooves") ? 0.16 : 0.26)), lift = b.legs;
  const Colour fur = far ? Mix(b.fur, kShade, 0.3) : b.fur;
  std::vector<Point> points;
  if (hind) {
    // The thigh, the hock behind it and the long foot forward to the paw.
    points = {{x - w * 1.1, top},         {x + w * 1.1, top},        {x + w * 0.8, lift * 0.55},
              {x + w * 0.45, lift * 0.3}, {x + w * 0.05, 0.01},      {x - w * 0.45, 0.01},
              {x - w * 0.15, lift * 0.3}, {x - w * 0.5, lift * 0.65}};
  } else {
    // A foreleg runs nearly straight: it is widest at the top, narrows at lift * 0.45 and has no
    // hock behind it.
    points = {{x - w * 0.75, top},  {x + w * 0.75, top},  {x + w * 0.3, lift * 0.45},
              {x + w * 0.32, 0.01}, {x - w * 0.45, 0.01}, {x - w * 0.32, lift * 0.45}};
  }
  SmoothClosed(cr, points);
  FillWithin(canvas, fur, 0.45, [&] {
    if (Has(b, "socks")) {
      // The rectangle is wider than the leg and starts below the ground; the fill trims it to the
      // outline. Its upper edge falls at half the leg's height.
      cairo_rectangle(cr, x - w * 2, -0.1, w * 4, lift * 0.5 + 0.1);
      FillInked(canvas, far ? Mix(b.marks.at("socks"), kShade, 0.3) : b.marks.at("socks"), 0);
    }
  });
  // A hoof takes the place of the paw, hence the early return.
  if (Has(b, "hooves")) {
    cairo_rectangle(cr, x - w * 0.5, 0, w * 0.85, w * 0.7);
    FillInked(canvas, b.marks.at("hooves"), 0.3);
    return;
  }
  Oval(cr, {x - w * 0.35, 0.015}, w * 0.6, w * 0.3);
  // The paw takes the sock's colour where there is one, and otherwise the leg's own, already
  // darkened on the far side.
  FillInked(canvas, Mix(MarkOr(b, "socks", fur), kInk, 0.2), 0.4);
}

void PaintTail(const Canvas& canvas, const BeastLook& b, Point root) {
  cairo_t* cr = canvas.cr();
  // A very short tail becomes a small tuft of fixed size. The tail's shape, width and marks are
  // not used for it.
  if (b.tail <= 0.04) {
    Oval(cr, root, 0.025, 0.03);
    FillInked(canvas, b.fur, 0.4);
    return;
  }
  // tailLift is an angle in radians: zero is level, and a negative one lowers the tip.
  const double c = std::cos(b.tailLift), s = std::sin(b.tailLift), T = b.tail;
  // A tail held low curves down from the rump; one held out sweeps back.
  const Point end{root.x + c * T, root.y + s * T};
  // This control lies straight behind the root by a distance that ignores the cosine, so even a
  // steeply held tail leaves the rump backward before it bends. With T = 0.3 and no lift, the two
  // controls lie 0.036 and 0.015 above the root.
  const Point c1{root.x + T * 0.35, root.y + T * (0.12 + s * 0.2)};
  const Point c2{root.x + c * T * 0.75 + 0.02, root.y + s * T * 0.7 + 0.05 * T};
  const int n = 12;
  std::vector<double> widths;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // Each shape must add exactly one width per sample, because Band pairs widths and samples by
    // index.
    switch (b.tailShape) {
      case TailShape::Bushy:
        // The sine swells the middle of the tail, and stopping it at 0.92 keeps the tip full. The
        // factor is 0.55 at the root, 1.3 halfway and about 0.74 at the tip.
        widths.push_back(b.tailWidth * (0.55 + 0.75 * std::sin(kPi * std::min(0.92, t))));
        break;
      case TailShape::Tapering:
        // A fifth of the width is left at the tip; the thin shape below keeps two fifths.
        widths.push_back(b.tailWidth * (1 - 0.8 * t));
        break;
      case TailShape::Thin:
        widths.push_back(b.tailWidth * (1 - 0.6 * t));
        break;
    }
  }
  Band(cr, root, c1, c2, end, widths);
  FillWithin(canvas, MarkOr(b, "tail", b.fur), 0.45, [&] {
    // The rings are discs set along the straight line from root to end, lifted a little in the
    // middle toward the curve. They may be wider than the tail, and the clip cuts them into bands.
    if (Has(b, "rings"))
      for (double t = 0.3; t < 1; t += 0.14)
        Disc(cr, root.x + (end.x - root.x) * t, root.y + (end.y - root.y) * t + 0.02 * std::sin(kPi * t),
             b.tailWidth * 0.7, b.marks.at("rings"));
    // The disc is centred on the end point, so it colours roughly the last fifth of the tail.
    if (Has(b, "tailtip")) Disc(cr, end.x, end.y, T * 0.22, b.marks.at("tailtip"));
  });
}

void PaintHead(const Canvas& canvas, const BeastLook& b, Point h) {
  cairo_t* cr = canvas.cr();
  // Offsets below are multiples of the head's radius, with smaller x toward the nose; the snout's
  // length is added on its own and so can vary without changing the skull.
  const double r = b.head, sn = b.snout;
  // Ears behind the crown, the far one a little darker.
  for (int far = 1; far >= 0; --far) {
    // The far ear is painted first and shifted toward the tail, so the near one overlaps it.
    const double dx = far ? r * 0.35 : 0;
    const Colour fur = far ? Mix(b.fur, kShade, 0.25) : b.fur;
    if (b.earShape == Ears::Pointed) {
      // The near ear's base points lie inside the skull outline painted afterwards, which hides
      // the join.
      const Point a{h.x + dx + r * 0.05, h.y + r * 0.55}, e{h.x + dx + r * 0.6, h.y + r * 0.35};
      const Point tip{h.x + dx + r * 0.38, h.y + r * 0.6 + b.ears};
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, a.x, a.y + b.ears * 0.6, tip.x - r * 0.1, tip.y, tip.x, tip.y);
      cairo_curve_to(cr, tip.x + r * 0.1, tip.y - b.ears * 0.3, e.x, e.y + b.ears * 0.3, e.x, e.y);
      cairo_close_path(cr);
      // An earback mark colours both ears alike, replacing the darker fur of the far one.
      FillInked(canvas, MarkOr(b, "earback", fur), 0.45);
      if (!far) {
        cairo_move_to(cr, a.x + r * 0.12, a.y + r * 0.02);
        cairo_line_to(cr, tip.x - r * 0.02, tip.y - b.ears * 0.3);
        cairo_line_to(cr, e.x - r * 0.15, e.y + r * 0.1);
        cairo_close_path(cr);
        FillInked(canvas, MarkOr(b, "earinner", Mix(b.belly, Hex("d89a8a"), 0.3)), 0);
      }
    } else {
      // A round ear is an oval whose centre rises with its size, so that larger ears stand higher
      // instead of sinking into the crown.
      Oval(cr, {h.x + dx + r * 0.4, h.y + r * 0.55 + b.ears * 0.5}, b.ears * 0.75, b.ears);
      FillInked(canvas, fur, 0.45);
      if (!far) {
        Oval(cr, {h.x + r * 0.38, h.y + r * 0.55 + b.ears * 0.45}, b.ears * 0.45, b.ears * 0.65);
        FillInked(canvas, MarkOr(b, "earinner", Mix(b.belly, Hex("d89a8a"), 0.3)), 0);
      }
    }
  }
  // The skull and the snout as one outline: crown, brow, the bridge of the nose, the chin and the jaw.
  const Point nose{h.x - r * 0.7 - sn, h.y - r * 0.15};
  cairo_move_to(cr, h.x + r * 0.8, h.y + r * 0.1);
  cairo_curve_to(cr, h.x + r * 0.7, h.y + r * 0.85, h.x - r * 0.3, h.y + r * 0.95, h.x - r * 0.6,
                 h.y + r * 0.35);
  cairo_curve_to(cr, h.x - r * 0.7 - sn * 0.4, h.y + r * 0.22, nose.x + r * 0.1, nose.y + r * 0.3, nose.x,
                 nose.y + r * 0.05);
  cairo_curve_to(cr, nose.x - r * 0.05, nose.y - r * 0.15, nose.x + r * 0.2, nose.y - r * 0.32,
                 nose.x + sn * 0.5, h.y - r * 0.55);
  cairo_curve_to(cr, h.x - r * 0.4, h.y - r * 0.85, h.x + r * 0.6, h.y - r * 0.8, h.x + r * 0.8,
                 h.y + r * 0.1);
  cairo_close_path(cr);
  // The patches are trimmed to the head, and a later one covers an earlier one where they meet:
  // muzzle, then mask, then cheek.
  FillWithin(canvas, b.fur, 0.5, [&] {
    if (Has(b, "muzzle")) {
      Oval(cr, {nose.x + sn * 0.6 + r * 0.1, h.y - r * 0.45}, sn * 0.7 + r * 0.4, r * 0.38);
      FillInked(canvas, b.marks.at("muzzle"), 0);
    }
    if (Has(b, "mask")) {
      Oval(cr, {h.x - r * 0.3, h.y + r * 0.05}, r * 0.42, r * 0.3);
      FillInked(canvas, b.marks.at("mask"), 0);
    }
    if (Has(b, "cheek")) {
      Oval(cr, {h.x + r * 0.1, h.y - r * 0.35}, r * 0.5, r * 0.35);
      FillInked(canvas, b.marks.at("cheek"), 0);
    }
  });
  const Point eye{h.x - r * 0.32, h.y + r * 0.22};
  // The floor keeps the eye visible on a small head: a radius of 0.1 would give 0.013, so 0.014 is
  // used.
  Disc(cr, eye.x, eye.y, std::max(0.014, r * 0.13), Hex("1e1a18"));
  Disc(cr, eye.x - r * 0.04, eye.y + r * 0.05, r * 0.04, Hex("ffffff"), 0.85);
  // Painted after the clipped fill, so the nose can stand out a little past the outline.
  Disc(cr, nose.x + r * 0.04, nose.y + r * 0.02, std::max(0.012, r * 0.12), MarkOr(b, "nose", Hex("2a2420")));
  // The mouth line, and the tusk of a musk deer.
  cairo_move_to(cr, nose.x + r * 0.1, nose.y - r * 0.18);
  cairo_line_to(cr, nose.x + sn * 0.7, nose.y - r * 0.25);
  // The mouth's width is measured in pixels and stays a fine line at any scale, while the tusk
  // below thickens with the head.
  cairo_set_line_width(cr, canvas.Pixel() * 1.2);
  SetColour(cr, kInk, 0.6);
  cairo_stroke(cr);
  if (Has(b, "tusk")) {
    const Point root{nose.x + sn * 0.55, nose.y - r * 0.2};
    cairo_move_to(cr, root.x, root.y);
    cairo_curve_to(cr, root.x - r * 0.05, root.y - r * 0.3, root.x + r * 0.05, root.y - r * 0.55,
                   root.x + r * 0.15, root.y - r * 0.6);
    cairo_set_line_width(cr, r * 0.09);
    SetColour(cr, b.marks.at("tusk"));
    cairo_stroke(cr);
  }
}

}  // namespace

// Text that names no known ear or tail shape throws an error giving the animal and the word, so a
// misspelt row stops the reading instead of painting a default.
BeastLook BeastFromRow(const Row& row) {
  BeastLook b;
  b.length = row.Number("length");
  b.depth = row.Number("depth");
  b.legs = row.Number("legs");
  b.head = row.Number("head");
  b.snout = row.Number("snout");
  b.ears = row.Number("ears");
  // Checked before the choice below, which would take any word other than "round" as pointed.
  if (row["ear_shape"] != "pointed" && row["ear_shape"] != "round")
    throw std::runtime_error(row["animal"] + ": no ear shape '" + row["ear_shape"] + "'");
  b.earShape = row["ear_shape"] == "round" ? Ears::Round : Ears::Pointed;
  b.rump = row.Number("rump");
  b.tail = row.Number("tail");
  b.tailWidth = row.Number("tail_width");
  b.tailLift = row.Number("tail_lift");
  const std::string& shape = row["tail_shape"];
  if (shape == "bushy")
    b.tailShape = TailShape::Bushy;
  else if (shape == "tapering")
    b.tailShape = TailShape::Tapering;
  else if (shape == "thin")
    b.tailShape = TailShape::Thin;
  else
    throw std::runtime_error(row["animal"] + ": no tail shape '" + shape + "'");
  b.fur = Hex(row["fur"]);
  b.belly = Hex(row["belly"]);
  // The same reader serves the birds. Names are not checked here: one that no painting function
  // asks for stays in the map and adds nothing to the picture.
  b.marks = ReadMarks(row["marks"]);
  return b;
}

void PaintBeast(const Canvas& canvas, const BeastLook& b) {
  cairo_t* cr = canvas.cr();
  // l is half the body's length, and base is the height of the belly line, which equals the length
  // of the legs.
  const double l = b.length / 2, d = b.depth, base = b.legs;
  // rump counts by half here. With legs and depth of 0.2 and a rump of 0.4, the shoulders stand at
  // 0.4 and the rump at 0.44.
  const double rumpTop = base + d * (1 + b.rump * 0.5), shoulderTop = base + d;
  Oval(cr, {0.02, 0}, l * 1.15, 0.03 + l * 0.08);
  SetColour(cr, kShade, 0.15);
  cairo_fill(cr);
  const double frontX = -l * 0.62, hindX = l * 0.58;
  // The far legs first, a step apart from the near ones.
  PaintLeg(canvas, b, frontX + l * 0.14, base + d * 0.4, false, true);
  // The leg's top is set inside the body and rises with the rump, so that raised hindquarters do
  // not leave a gap above the thigh.
  PaintLeg(canvas, b, hindX - l * 0.12, base + d * 0.45 + b.rump * d * 0.3, true, true);
  // The root rises with the rump as well, and the body is painted over its inner end.
  PaintTail(canvas, b, {l * 0.92, base + d * (0.75 + b.rump * 0.5)});
  // The neck rises from the withers to the head.
  const Point head{-l - b.head * 0.55, shoulderTop + b.head * 0.35};
  cairo_move_to(cr, -l * 0.55, shoulderTop - d * 0.05);
  cairo_curve_to(cr, -l * 0.8, shoulderTop + d * 0.1, head.x + b.head * 0.6, head.y + b.head * 0.6,
                 head.x + b.head * 0.4, head.y + b.head * 0.5);
  // The neck ends inside the head's outline and its lower edge inside the body's, so neither end
  // shows once those are painted.
  cairo_line_to(cr, head.x, head.y - b.head * 0.6);
  cairo_curve_to(cr, -l * 0.95, base + d * 0.35, -l * 0.85, base + d * 0.2, -l * 0.6, base + d * 0.25);
  cairo_close_path(cr);
  FillInked(canvas, b.fur, 0.45);
  // The body: chest, withers, back, rump, thigh and belly.
  // Chest deep, flank tucked up before the thigh, the rump rounded.
  const std::vector<Point> body = {{-l * 1.02, base + d * 0.55},
                                   {-l * 0.85, base + d * 0.95},
                                   {-l * 0.4, shoulderTop + d * 0.03},
                                   {l * 0.2, base + d * 0.93 + b.rump * d * 0.25},
                                   {l * 0.7, rumpTop},
                                   {l * 1.04, base + d * (0.62 + b.rump * 0.4)},
                                   {l * 0.88, base + d * 0.22},
                                   {l * 0.45, base + d * 0.2},
                                   {-l * 0.1, base + d * 0.06},
                                   {-l * 0.7, base - d * 0.02}};
  SmoothClosed(cr, body);
  FillWithin(canvas, b.fur, 0.45, [&] {
    // The pale underside and a darker back, softly, as fur shades from one to the other.
    Oval(cr, {-l * 0.1, base - d * 0.12}, l * 0.95, d * 0.42);
    SetColour(cr, b.belly, 0.9);
    cairo_fill(cr);
    // The saddle's centre lies above the shoulder line, so just the lower part of the oval falls
    // on the body, as a band along the back.
    if (Has(b, "saddle")) {
      Oval(cr, {-l * 0.05, shoulderTop + d * 0.12}, l * 0.85, d * 0.3);
      SetColour(cr, b.marks.at("saddle"), 0.65);
      cairo_fill(cr);
    }
    if (Has(b, "spots"))
      for (int i = 0; i < 18; ++i) {
        // Three rows of six, the middle row shifted to break the columns. For i = 7 the column and
        // the row are both 1, which gives x = -0.28 l and y = base + 0.52 d.
        const double x = -l * 0.7 + (i % 6) * l * 0.3 + (i / 6 % 2) * l * 0.12,
                     y = base + d * (0.3 + (i / 6) * 0.22);
        Oval(cr, {x, y}, d * 0.07, d * 0.05);
        FillInked(canvas, b.marks.at("spots"), 0);
      }
    if (Has(b, "throat")) {
      Oval(cr, {-l * 0.95, base + d * 0.4}, l * 0.22, d * 0.4);
      FillInked(canvas, b.marks.at("throat"), 0);
    }
  });
  // These strokes come after the body's clipped fill, so they can cross from the body onto the
  // neck. The near legs and the head are painted over them.
  if (Has(b, "stripes"))
    // Bands across the throat and the side of the neck.
    for (int k = 0; k < 3; ++k) {
      const double x = -l * (0.72 + k * 0.1);
      cairo_move_to(cr, x + d * 0.05, shoulderTop + d * (0.05 + k * 0.05));
      cairo_curve_to(cr, x - d * 0.08, base + d * 0.8, x - d * 0.1, base + d * 0.55, x - d * 0.02,
                     base + d * 0.3);
      cairo_set_line_width(cr, d * 0.08);
      SetColour(cr, b.marks.at("stripes"), 0.85);
      cairo_stroke(cr);
    }
  PaintLeg(canvas, b, frontX, base + d * 0.45, false, false);
  PaintLeg(canvas, b, hindX, base + d * 0.5 + b.rump * d * 0.3, true, false);
  PaintHead(canvas, b, head);
}

}  // namespace painter
