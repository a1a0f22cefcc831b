/*
 * Composes finished PNG pictures into one larger PNG, on a ground of the paper colour.
 * ContactSheet sets pictures out in a grid of equal cells, while ScenePreview places sprites at
 * world points by the size, scale and pivot recorded in a table. Both draw through a cairo context
 * and write the result at the end, so a picture that cannot be read throws before the output is
 * written.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "colour.h"
#include "groups.h"
#include "table.h"

namespace painter {

// Works in two passes: the first loads the pictures and finds the shared cell size, the second
// draws them, since no position is known until the largest picture has been measured.
void ContactSheet(const std::filesystem::path& out, int columns, int cell,
                  const std::vector<std::string>& pictures) {
  // At least one column is needed because the row count divides by it. A cell of 0 is allowed and
  // means full size.
  if (columns < 1 || cell < 0 || pictures.empty())
    throw std::runtime_error("a sheet needs columns and pictures");
  std::vector<cairo_surface_t*> images;
  std::vector<double> scales;
  int cellW = 0, cellH = 0;
  for (const auto& file : pictures) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // Pictures shrink to fit but are never enlarged: with a cell of 400, an 800 by 600 picture
    // gets 0.5 and a 200 by 100 one stays at 1.
    const double scale = cell > 0 ? std::min(1.0, static_cast<double>(cell) / std::max(w, h)) : 1.0;
    cellW = std::max(cellW, static_cast<int>(std::ceil(w * scale)));
    cellH = std::max(cellH, static_cast<int>(std::ceil(h * scale)));
    images.push_back(image);
    scales.push_back(scale);
  }
  const int gap = 12;
  // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3
  // rows.
  int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (cellW + gap) + gap,
                                                      rows * (cellH + gap) + gap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, kPaper.r, kPaper.g, kPaper.b);
  cairo_paint(cr);
  for (size_t i = 0; i < images.size(); ++i) {
    const double k = scales[i];
    const double w = cairo_image_surface_get_width(images[i]) * k,
                 h = cairo_image_surface_get_height(images[i]) * k;
    // Pictures stand on the bottom of their cell, as trees stand on the ground.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    double x = gap + column * (cellW + gap) + (cellW - w) / 2.0;
    // Cairo's y grows downward, so the spare height goes above the picture: one 300 high in a cell
    // of 400 starts 100 lower.
    double y = gap + row * (cellH + gap) + (cellH - h);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    // The source is fixed to the transform in force when it is set, so this must follow the
    // translate and scale; the filter belongs to that source and must come after it.
    cairo_set_source_surface(cr, images[i], 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(images[i]);
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(out.string() + ": " + cairo_status_to_string(status));
}

}  // namespace painter

namespace painter {

// Items are drawn in the order given, so later ones cover earlier ones.
void ScenePreview(const std::filesystem::path& out, const std::filesystem::path& table,
                  const std::vector<std::string>& items) {
  // The visible world is 15 by 32 units at 40 pixels each, giving a picture of 600 by 1280.
  const double left = -7, right = 8, bottom = -11, top = 21, scale = 40;
  std::map<std::string, Row> rows;
  // If a path is listed twice, emplace keeps its first row.
  for (const auto& row : ReadTable(table)) rows.emplace(row["path"], row);
  cairo_surface_t* sheet = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>((right - left) * scale), static_cast<int>((top - bottom) * scale));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, kPaper.r, kPaper.g, kPaper.b);
  cairo_paint(cr);
  for (const auto& item : items) {
    // Each item is PATH@X,Y: a sprite with its pivot at that point of the world.
    size_t at = item.find('@'), comma = item.find(',', at);
    if (at == std::string::npos || comma == std::string::npos)
      throw std::runtime_error("not PATH@X,Y: " + item);
    std::string path = item.substr(0, at);
    double x = std::stod(item.substr(at + 1, comma - at - 1)), y = std::stod(item.substr(comma + 1));
    auto row = rows.find(path);
    if (row == rows.end()) throw std::runtime_error("no sprite " + path);
    std::filesystem::path png = table.parent_path() / (path + ".png");
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot read " + png.string());
    // Turns the sprite's own pixels into sheet pixels: at 128 pixels per unit, k is 40 / 128 =
    // 0.3125.
    double k = scale / row->second.Number("pixels_per_unit");
    double w = row->second.Number("width"), h = row->second.Number("height");
    // The pivot is a fraction of the sprite's size. At x = 0 with pivot_x 0.5, a sprite 256 wide
    // starts at 280 - 40 = 240.
    double px = (x - left) * scale - row->second.Number("pivot_x") * w * k;
    // World y and pivot_y run upward but sheet y runs downward, hence both are flipped; pivot_y 0
    // puts the sprite's bottom edge on the point.
    double py = (top - y) * scale - (1 - row->second.Number("pivot_y")) * h * k;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(out.string() + ": " + cairo_status_to_string(status));
}

}  // namespace painter
