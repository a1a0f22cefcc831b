// Small drawing steps shared by the painters of the cast: inked fills, fills with marks kept inside them,
// ovals and straight strokes.
#pragma once

#include <cairo.h>

#include <cmath>

#include "bake.h"
#include "brush.h"

namespace painter {

/// Fills the current path, inks its edge when `ink` is above 0, and clears it.
inline void FillInked(const Canvas& canvas, Colour c, double ink = 0.5) {
  cairo_t* cr = canvas.cr();
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  if (ink > 0) Ink(canvas, 1.3, ink);
  cairo_new_path(cr);
}

/// Adds an ellipse about `c` to the path.
inline void Oval(cairo_t* cr, Point c, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * 3.141592653589793);
  cairo_restore(cr);
}

/// Fills the current path with `c`, paints what `inside` draws kept within it, then inks the edge over both
/// when `ink` is above 0; the path is used up.
template <typename Inside>
void FillWithin(const Canvas& canvas, Colour c, double ink, Inside inside) {
  cairo_t* cr = canvas.cr();
  cairo_path_t* outline = cairo_copy_path(cr);
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outline);
  if (ink > 0) Ink(canvas, 1.3, ink);
  cairo_new_path(cr);
  cairo_path_destroy(outline);
}

inline void Stroke(const Canvas& canvas, Point a, Point b, double width, Colour c, double alpha = 1) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_line_width(cr, width);
  SetColour(cr, c, alpha);
  cairo_stroke(cr);
}

}  // namespace painter
