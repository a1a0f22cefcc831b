#include "bake.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "brush.h"

namespace painter {

namespace {

constexpr double kWorldPixels = 128;
constexpr int kWorldGrain = 8, kSheetGrain = 40;
// A picture is written once and loaded on every launch: it is worth the strongest compression.
constexpr int kPngCompression = 9;

/// The canvas's pixels as 8-bit rows, unpremultiplied: RGBA, or RGB when every pixel is opaque.
std::vector<unsigned char> PixelRows(cairo_surface_t* surface, bool& alpha) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface),
            stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto pixel = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4); };
  alpha = false;
  for (int y = 0; y < h && !alpha; ++y)
    for (int x = 0; x < w && !alpha; ++x) alpha = (pixel(x, y) >> 24) != 0xFF;
  std::vector<unsigned char> rows;
  rows.reserve(static_cast<size_t>(w) * h * (alpha ? 4 : 3));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixel(x, y), a = p >> 24;
      for (int bits : {16, 8, 0}) {
        const uint32_t c = (p >> bits) & 0xFF;
        rows.push_back(static_cast<unsigned char>(a == 0 ? 0 : (c * 255 + a / 2) / a));
      }
      if (alpha) rows.push_back(static_cast<unsigned char>(a));
    }
  return rows;
}

/// The encoder's calls, apart from the caller so that none of its values lives across the jump back that
/// the library makes on an error.
bool EncodePng(png_structp png, png_infop info, FILE* out, png_uint_32 w, png_uint_32 h, int colourType,
               png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, out);
  png_set_compression_level(png, kPngCompression);
  png_set_IHDR(png, info, w, h, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

/// Writes the canvas as a PNG; false when the file cannot be written.
bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  bool alpha = false;
  const std::vector<unsigned char> rows = PixelRows(surface, alpha);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const size_t rowBytes = static_cast<size_t>(w) * (alpha ? 4 : 3);
  std::vector<png_bytep> starts;
  for (int y = 0; y < h; ++y) starts.push_back(const_cast<png_bytep>(rows.data() + y * rowBytes));
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = png && info &&
                       EncodePng(png, info, out, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h),
                                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, starts.data());
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0 && written;
}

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
  if (!WritePng(canvas.surface(), file)) throw std::runtime_error(file.string() + ": cannot be written");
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
