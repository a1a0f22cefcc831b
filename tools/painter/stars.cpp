// The night sky from the table of real stars: the turning star field behind the hill, and one picture of
// each constellation of the star game for the notebook.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "brush.h"
#include "groups.h"
#include "table.h"

namespace painter {

namespace {

// One world unit of the field is ten degrees of sky; the field reaches 140 degrees from the pole, past
// every corner of the view however it turns.
constexpr double kUnitsPerDegree = 0.1;
constexpr double kFieldRadius = 14;
constexpr int kTiles = 7;
constexpr double kTileSide = 2 * kFieldRadius / kTiles;
constexpr double kFieldPixels = 48;

struct SkyStar {
  int constellation;
  std::string name;
  double ra, dec, magnitude;
  std::vector<std::string> joins;
};

std::vector<SkyStar> ReadStars(const std::filesystem::path& table) {
  std::vector<SkyStar> stars;
  for (const Row& row : ReadTable(table)) {
    SkyStar s{static_cast<int>(row.Number("constellation")),
              row["star"],
              row.Number("ra_hours"),
              row.Number("dec_degrees"),
              row.Number("magnitude"),
              {}};
    std::string joins = row["joins"];
    for (size_t start = 0; start < joins.size();) {
      size_t end = joins.find(';', start);
      if (end == std::string::npos) end = joins.size();
      if (end > start) s.joins.push_back(joins.substr(start, end - start));
      start = end + 1;
    }
    stars.push_back(std::move(s));
  }
  return stars;
}

/// Where the star stands on the field before it turns: the pole at the origin, the sky of sidereal time 0
/// overhead, east to the right as one faces north.
Point FieldPlace(const SkyStar& s, double sidereal = 0) {
  const double h = (sidereal - s.ra * 15) * kPi / 180, r = (90 - s.dec) * kUnitsPerDegree;
  return {-r * std::sin(h), r * std::cos(h)};
}

/// Warm giants and hot blue stars, tinted as the eye sees them on a clear night.
Colour StarColour(const std::string& name) {
  static const std::set<std::string> warm = {"Arcturus", "Aldebaran", "Betelgeuse",  "Antares",    "Pollux",
                                             "Kochab",   "Dubhe",     "Schedar",     "Rasalgethi", "Mirach",
                                             "Hamal",    "Eltanin",   "Kornephoros", "Almach"};
  static const std::set<std::string> blue = {"Vega",      "Rigel",   "Spica",  "Regulus",   "Deneb", "Sirius",
                                             "Bellatrix", "Alcyone", "Elnath", "Alpheratz", "Castor"};
  if (warm.count(name)) return Hex("ffd6a0");
  if (blue.count(name)) return Hex("d4e4ff");
  return Hex("fff6e4");
}

/// A star as a soft point of light, larger and with a faint cross of rays the brighter it is.
void PaintStar(const Canvas& canvas, Point at, double magnitude, Colour c, double scale) {
  cairo_t* cr = canvas.cr();
  const double r = scale * (0.016 + 0.014 * std::max(0.0, 4.9 - magnitude));
  Disc(cr, at.x, at.y, r * 3, c, 0.07);
  Disc(cr, at.x, at.y, r * 1.7, c, 0.18);
  Disc(cr, at.x, at.y, r, c, std::clamp(1.25 - magnitude * 0.12, 0.55, 1.0));
  if (magnitude < 1.6) {
    cairo_set_line_width(cr, canvas.Pixel() * 1.2);
    SetColour(cr, c, 0.45);
    cairo_move_to(cr, at.x - r * 4, at.y);
    cairo_line_to(cr, at.x + r * 4, at.y);
    cairo_move_to(cr, at.x, at.y - r * 4);
    cairo_line_to(cr, at.x, at.y + r * 4);
    cairo_stroke(cr);
  }
}

void PaintField(Bake& bake, const std::vector<SkyStar>& stars) {
  Canvas canvas({-kFieldRadius, -kFieldRadius, 2 * kFieldRadius, 2 * kFieldRadius, kFieldPixels});
  cairo_t* cr = canvas.cr();
  // A dust of stars too faint to name, spread evenly over the sphere and thicker within 15 degrees of the
  // Milky Way, whose north pole stands at 12h 51m, +27.1 degrees.
  Rng rng(62);
  const double poleRa = 192.86 * kPi / 180, poleDec = 27.13 * kPi / 180;
  for (int i = 0; i < 6000; ++i) {
    const double ra = rng.Uniform(0, 2 * kPi), dec = std::asin(rng.Uniform(-0.6, 1));
    const double b = std::asin(std::sin(dec) * std::sin(poleDec) +
                               std::cos(dec) * std::cos(poleDec) * std::cos(ra - poleRa));
    if (std::abs(b) > 15 * kPi / 180 && rng.Chance(0.7)) continue;
    const Point p = FieldPlace({0, "", ra * 12 / kPi, dec * 180 / kPi, 6, {}});
    if (std::hypot(p.x, p.y) > kFieldRadius) continue;
    Colour c = Mix(Hex("fff6e4"), rng.Chance(0.4) ? Hex("cfe0ff") : Hex("ffe6c0"), rng.Uniform(0, 0.7));
    Disc(cr, p.x, p.y, rng.Uniform(0.006, 0.014), c, rng.Uniform(0.25, 0.6));
  }
  for (const SkyStar& s : stars) PaintStar(canvas, FieldPlace(s), s.magnitude, StarColour(s.name), 1);
  // The field turns, and a picture this large drawn turned loses its shape on some renderers: it goes out
  // in square tiles, "Sky/stars/0" to "Sky/stars/48" row by row from the top left, each with the pole as
  // its pivot, so that they all turn about it together.
  int index = 0;
  for (int row = 0; row < kTiles; ++row)
    for (int column = 0; column < kTiles; ++column) {
      const double left = -kFieldRadius + column * kTileSide, bottom = kFieldRadius - (row + 1) * kTileSide;
      Canvas tile({left, bottom, kTileSide, kTileSide, kFieldPixels});
      Stamp(tile, canvas, 0, 0, 1);
      bake.Write("Sky/stars/" + std::to_string(index++), tile, 0, 0);
    }
}

/// One page of the notebook: the constellation as it stands above the pole, its stars joined by thin lines
/// on a square of night paper.
void PaintNote(Bake& bake, int constellation, const std::vector<SkyStar>& all) {
  std::vector<const SkyStar*> own;
  for (const SkyStar& s : all)
    if (s.constellation == constellation) own.push_back(&s);
  // Stand the constellation over the pole: its middle in right ascension at sidereal time.
  double sx = 0, sy = 0;
  for (const SkyStar* s : own) {
    sx += std::cos(s->ra * 15 * kPi / 180);
    sy += std::sin(s->ra * 15 * kPi / 180);
  }
  const double sidereal = std::atan2(sy, sx) * 180 / kPi;
  std::map<std::string, Point> at;
  double lx = 1e9, hx = -1e9, ly = 1e9, hy = -1e9;
  for (const SkyStar* s : own) {
    Point p = FieldPlace(*s, sidereal);
    at[s->name] = p;
    lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
  }
  // Every star, with its glow, stays inside the round page.
  const double half = 1.2, inner = 0.8;
  const double cx = (lx + hx) / 2, cy = (ly + hy) / 2;
  double reach = 0.1;
  for (const auto& [name, p] : at) reach = std::max(reach, std::hypot(p.x - cx, p.y - cy));
  const double scale = inner / reach;
  auto place = [&](Point p) { return Point{(p.x - cx) * scale, (p.y - cy) * scale}; };

  Canvas canvas({-half, -half, 2 * half, 2 * half, 128});
  cairo_t* cr = canvas.cr();
  Rng rng(900 + constellation);
  cairo_new_path(cr);
  SmoothClosed(cr, Blob(rng, 0, 0, half * 0.98, half * 0.98, 0.015, 24));
  Wash(cr, rng, Hex("1c2850"), Hex("2c3c6a"), half, -half, 30);
  for (int i = 0; i < 60; ++i)
    Disc(cr, rng.Uniform(-1, 1), rng.Uniform(-1, 1), rng.Uniform(0.006, 0.012), Hex("fff6e4"),
         rng.Uniform(0.2, 0.5));
  cairo_set_line_width(cr, canvas.Pixel() * 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Hex("b8c8f0"), 0.55);
  for (const SkyStar* s : own)
    for (const std::string& j : s->joins) {
      auto found = at.find(j);
      if (found == at.end()) continue;
      Point a = place(at[s->name]), b = place(found->second);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
    }
  cairo_stroke(cr);
  for (const SkyStar* s : own) PaintStar(canvas, place(at[s->name]), s->magnitude, StarColour(s->name), 1.5);
  bake.Write("Constellations/" + std::to_string(constellation), canvas, 0, 0);
}

}  // namespace

void BakeStars(Bake& bake, const std::filesystem::path& table) {
  const std::vector<SkyStar> stars = ReadStars(table);
  PaintField(bake, stars);
  std::set<int> constellations;
  for (const SkyStar& s : stars)
    if (s.constellation != 0) constellations.insert(s.constellation);
  for (int c : constellations) PaintNote(bake, c, stars);
}

}  // namespace painter
