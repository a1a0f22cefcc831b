#include "bake.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "brush.h"

namespace painter {

namespace {

constexpr double kWorldPixels = 128;
constexpr int kWorldGrain = 8, kSheetGrain = 40;

}  // namespace

int Frame::PixelWidth() const {
  return static_cast<int>(std::lround(width * pixelsPerUnit));
}
int Frame::PixelHeight() const {
  return static_cast<int>(std::lround(height * pixelsPerUnit));
}

Canvas::Canvas(const Frame& frame)
    : frame_(frame),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.PixelWidth(), frame.PixelHeight())),
      cr_(cairo_create(surface_)) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a canvas of " + std::to_string(frame.PixelWidth()) + " by " +
                             std::to_string(frame.PixelHeight()) + " pixels");
  // World units, y up: the top left pixel is (left, bottom + height).
  cairo_scale(cr_, frame.pixelsPerUnit, -frame.pixelsPerUnit);
  cairo_translate(cr_, -frame.left, -(frame.bottom + frame.height));
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Stamp(const Canvas& target, const Canvas& source, double atX, double atY, double scale) {
  cairo_t* cr = target.cr();
  const Frame &t = target.frame(), &f = source.frame();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_translate(cr, (atX - t.left) * t.pixelsPerUnit, (t.bottom + t.height - atY) * t.pixelsPerUnit);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, source.surface(), f.left * f.pixelsPerUnit,
                           -(f.bottom + f.height) * f.pixelsPerUnit);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Bake::Write(const std::string& path, const Canvas& canvas, double pivotX, double pivotY) {
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path +
                             ": painting failed: " + cairo_status_to_string(cairo_status(canvas.cr())));
  // Grain belongs to the paper at its own scale: the world's pictures carry it densely, the large sheets
  // of cards, pages and panels lightly (it is most of their file size), and a picture that the game
  // stretches (the sky's gradients) not at all.
  const Frame& f = canvas.frame();
  if (f.sheetScale > 0 || f.pixelsPerUnit <= 1) {
    Grain(canvas, kSheetGrain);
  } else if (f.pixelsPerUnit >= kWorldPixels) {
    Grain(canvas, kWorldGrain);
  }
  std::filesystem::path file = outDir_ / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(canvas.surface());
  cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
  std::ostringstream row;
  row.precision(6);
  row << path << ',' << f.PixelWidth() << ',' << f.PixelHeight() << ',' << (pivotX - f.left) / f.width << ','
      << (pivotY - f.bottom) / f.height << ',' << (f.sheetScale > 0 ? f.sheetScale : f.pixelsPerUnit);
  rows_.push_back(row.str());
}

void Bake::WriteTable(const std::string& path, const std::string& text) const {
  std::filesystem::path file = outDir_ / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Bake::WriteRows(const std::filesystem::path& file) const {
  std::ofstream out(file);
  for (const auto& row : rows_) out << row << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void JoinSpriteTable(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& table) {
  std::ofstream out(table);
  out << "path,width,height,pivot_x,pivot_y,pixels_per_unit\n";
  for (const auto& part : parts) {
    std::ifstream in(part);
    if (!in) throw std::runtime_error("missing sprite rows: " + part.string());
    // Streaming an empty file would mark the output as failed, so only a group with rows is copied.
    if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
  }
  if (!out) throw std::runtime_error("cannot write " + table.string());
}

}  // namespace painter
