// The pictured buttons: each drawing of assets/art/icons laid on a round paper face with a wooden rim.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

constexpr double kButton = 176;  // pixels of the reference canvas: above the smallest touch target of 110
constexpr double kDrawing = 112;

/// The button's face, in canvas pixels with y up and the centre at the origin.
void Face(const Canvas& canvas, Rng& rng) {
  cairo_t* cr = canvas.cr();
  double r = kButton / 2 - 6;
  Disc(cr, 3, -5, r, kShade, 0.22);
  SmoothClosed(cr, Blob(rng, 0, 0, r, r, 0.015, 24));
  Wash(cr, rng, Hex("b98a5c"), Hex("8a603e"), r, -r, 30);
  SmoothClosed(cr, Blob(rng, 0, 0, r - 11, r - 11, 0.015, 24));
  Wash(cr, rng, Hex("fbf5e6"), Hex("efe2c6"), r, -r, 40);
  SmoothClosed(cr, Blob(rng, -r * 0.25, r * 0.3, r * 0.45, r * 0.3, 0.05, 12));
  SetColour(cr, kSun, 0.35);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r, 0, 6.283185307179586);
  Ink(canvas, 2, 0.55);
  cairo_new_path(cr);
}

void Drawing(const Canvas& canvas, const std::filesystem::path& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (!handle) {
    std::string message = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    throw std::runtime_error(svg.string() + ": " + message);
  }
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // The drawing is laid down in plain pixels, y down, centred on the face.
  cairo_identity_matrix(cr);
  RsvgRectangle box{(kButton - kDrawing) / 2, (kButton - kDrawing) / 2, kDrawing, kDrawing};
  bool ok = rsvg_handle_render_document(handle, cr, &box, &error);
  cairo_restore(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string message = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    throw std::runtime_error(svg.string() + ": " + message);
  }
}

}  // namespace

void BakeIcons(Bake& bake, const std::filesystem::path& drawings) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(drawings))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  if (files.empty()) throw std::runtime_error("no drawings in " + drawings.string());
  std::sort(files.begin(), files.end());
  for (const auto& svg : files) {
    std::string name = svg.stem().string();
    Canvas canvas({-kButton / 2, -kButton / 2, kButton, kButton, 1});
    Rng rng(Rng::SeedOf(name));
    Face(canvas, rng);
    Drawing(canvas, svg);
    bake.Write("Buttons/" + name, canvas, 0, 0);
  }
}

}  // namespace painter
