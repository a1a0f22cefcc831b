// The gouache brush: leaf-shaped dabs, soft washes, wobbling hand-drawn outlines and thin brown ink.
#pragma once

#include <cairo.h>

#include <numbers>
#include <string>
#include <vector>

#include "bake.h"
#include "colour.h"
#include "random.h"

namespace painter {

inline constexpr double kPi = std::numbers::pi;

struct Point {
  double x = 0, y = 0;
};

/// Dab shapes; a leaf has length 1 from the origin along +y.
enum class Leaf {
  Ovate,
  Lanceolate,
  Palmate,
  Fan,
  Needle,
  Feather,
  Scale,
  Heart,
  Large,
  Rhombic,
  Petal,
  Round,
  Tulip
};

/// Reads a dab name of the looks table ("ovate", "fan", ...).
Leaf LeafNamed(const std::string& name);

void SetColour(cairo_t* cr, Colour c, double alpha = 1);
void LeafPath(cairo_t* cr, Leaf kind);
/// One dab of paint of the given leaf shape.
void Dab(cairo_t* cr, Leaf kind, double x, double y, double size, double angle, Colour colour,
         double alpha = 0.95);
void Disc(cairo_t* cr, double x, double y, double r, Colour colour, double alpha = 1, double squash = 1);
/// A smooth closed outline through the midpoints of the points.
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points);
/// A smooth open line through the points.
void SmoothOpen(cairo_t* cr, const std::vector<Point>& points);
/// A round shape with a hand-made edge: n points around an ellipse, each pushed in or out a little.
std::vector<Point> Blob(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n = 14);
/// Fills the current path with a top-to-bottom gradient and faint brush marks inside it; the path is
/// consumed.
void Wash(cairo_t* cr, Rng& rng, Colour top, Colour bottom, double topY, double bottomY, int strokes,
          bool upright = false);
/// A thin ink line along the current path, which is kept.
void Ink(const Canvas& canvas, double pixels, double alpha = 0.55);
/// A tapering limb from a to b, painted in the bark's tones with its lit side to the upper left.
void Limb(cairo_t* cr, Point a, Point b, double widthA, double widthB, Colour bark);
/// The paper grain of gouache, laid over one opaque pixel in `everyNth` of a finished picture.
void Grain(const Canvas& canvas, int everyNth);

}  // namespace painter
