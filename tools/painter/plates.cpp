// The plant book's two plates for each species, laid out like the pages of an old herbal: the first
// with the tree through the year, the second with its leaf, flower, fruit, seed, bark and twig.
#include <cstdio>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

// A page is laid out in pixels of the reference canvas, 1000 by 1400, and painted at 800 by 1120.
constexpr double kPageW = 1000, kPageH = 1400, kPagePixels = 0.8;

/// Paints one card subject without its card and lays it on the page, centred on (x, y), `size` pixels wide.
void Place(const Canvas& page, const Species& s, int subject, double x, double y, double size) {
  Frame f = CardFrame();
  double pageUnitsPerCardUnit = size / f.width;
  // The study is painted at the page's own resolution, so that it is as crisp as the page.
  f.pixelsPerUnit = pageUnitsPerCardUnit * page.frame().pixelsPerUnit;
  Canvas study(f);
  Rng rng(Rng::SeedOf("plate" + s.name + std::to_string(subject)));
  PaintCardSubject(study, s, subject, rng);
  // The subject's centre sits 0.3 above the card's middle; its study canvas is centred on the origin.
  Stamp(page, study, x, y - 0.3 * pageUnitsPerCardUnit, 1);
}

}  // namespace

void BakePlates(Bake& bake, const Species& s) {
  for (int plate = 1; plate <= 2; ++plate) {
    Canvas page({-kPageW / 2, -kPageH / 2, kPageW, kPageH, kPagePixels});
    cairo_t* cr = page.cr();
    Rng rng(Rng::SeedOf("page" + s.name + std::to_string(plate)));
    cairo_rectangle(cr, -kPageW / 2, -kPageH / 2, kPageW, kPageH);
    SetColour(cr, Hex("faf3e2"));
    cairo_fill(cr);
    cairo_rectangle(cr, -kPageW / 2 + 40, -kPageH / 2 + 40, kPageW - 80, kPageH - 80);
    SetColour(cr, Hex("b48a5a"), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (plate == 1) {
      // The summer tree large, spring and the late season small beneath it, the three together in the
      // middle of the page.
      Place(page, s, 8, 0, 230, 900);
      Place(page, s, 7, -230, -360, 440);
      Place(page, s, 9, 230, -360, 440);
    } else {
      const int subjects[] = {1, 2, 3, 4, 5, 6};
      for (int i = 0; i < 6; ++i) Place(page, s, subjects[i], i % 2 ? 210 : -210, 400 - (i / 2) * 420, 440);
    }
    char name[96];
    std::snprintf(name, sizeof name, "Pages/book%02d-%s%d", s.number, s.name.c_str(), plate);
    bake.Write(name, page, 0, 0);
  }
}

}  // namespace painter
