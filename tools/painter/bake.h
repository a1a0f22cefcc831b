// A canvas in world units (y up) and the bake that writes each finished picture with its sprite row.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace painter {

/// A rectangle of the world, painted at a number of pixels per world unit.
struct Frame {
  double left = 0, bottom = 0, width = 1, height = 1;
  double pixelsPerUnit = 128;
  /// For a picture of the interface painted in units of its own: its pixels per reference-canvas pixel,
  /// which is what the sprite table reports. Zero for world pictures and for interface pictures drawn
  /// in reference pixels, which report `pixelsPerUnit`.
  double sheetScale = 0;
  int PixelWidth() const;
  int PixelHeight() const;
};

/// A transparent picture whose drawing context maps world units to its pixels.
class Canvas {
 public:
  explicit Canvas(const Frame& frame);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  const Frame& frame() const { return frame_; }
  /// One world unit in pixels, for strokes that must stay a set number of pixels wide.
  double Pixel() const { return 1.0 / frame_.pixelsPerUnit; }

 private:
  Frame frame_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

/// Paints one canvas onto another: the source's world origin lands on the target's world point `at`, and one
/// source pixel becomes `scale` target pixels.
void Stamp(const Canvas& target, const Canvas& source, double atX, double atY, double scale);

/// Where pictures go: each one as OUT/path.png, plus one row for the sprite table.
class Bake {
 public:
  explicit Bake(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}

  /// Writes the canvas as `path`, its pivot given as a point of the world.
  void Write(const std::string& path, const Canvas& canvas, double pivotX, double pivotY);
  /// Writes a table that goes with the pictures, as OUT/path.
  void WriteTable(const std::string& path, const std::string& text) const;
  /// Writes the table rows of this group; the build joins the groups into sprites.csv.
  void WriteRows(const std::filesystem::path& file) const;

 private:
  std::filesystem::path outDir_;
  std::vector<std::string> rows_;
};

/// Joins the row files of every group under one header, in the order given.
void JoinSpriteTable(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& table);

}  // namespace painter
