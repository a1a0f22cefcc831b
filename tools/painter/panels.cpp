// Panels of paper, wood and cloth, the toast box, the offline panel, the title art, the first-run guide,
// the seed packets and the game's icon. Drawn in pixels of the 1242 by 2688 reference canvas; no lettering.
#include <cmath>

#include "brush.h"
#include "groups.h"
#include "tree.h"

namespace painter {

namespace {

Frame Pixels(double w, double h) {
  return {-w / 2, -h / 2, w, h, 1};
}

/// A sheet with a slightly uneven edge, a soft shadow and fibres in it.
void Sheet(const Canvas& canvas, Rng& rng, double w, double h, Colour top, Colour bottom, double fibres) {
  cairo_t* cr = canvas.cr();
  double x = w / 2 - 14, y = h / 2 - 14;
  auto edge = [&](double grow) {
    std::vector<Point> pts;
    for (int i = 0; i <= 10; ++i) pts.push_back({-x + 2 * x * i / 10, y + rng.Uniform(-1.5, 1.5) + grow});
    for (int i = 0; i <= 10; ++i) pts.push_back({x + rng.Uniform(-1.5, 1.5) + grow, y - 2 * y * i / 10});
    for (int i = 0; i <= 10; ++i) pts.push_back({x - 2 * x * i / 10, -y + rng.Uniform(-1.5, 1.5) - grow});
    for (int i = 0; i <= 10; ++i) pts.push_back({-x + rng.Uniform(-1.5, 1.5) - grow, -y + 2 * y * i / 10});
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (const auto& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 4, -7);
  edge(0);
  SetColour(cr, kShade, 0.2);
  cairo_fill(cr);
  cairo_restore(cr);
  edge(0);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(-x, y, x, -y);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < static_cast<int>(w * h * fibres); ++i) {
    double fx = rng.Uniform(-x, x), fy = rng.Uniform(-y, y), a = rng.Uniform(0, kPi), l = rng.Uniform(3, 14);
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + std::cos(a) * l, fy + std::sin(a) * l);
    SetColour(cr, rng.Chance(0.5) ? kSun : kInk, 0.07);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  edge(0);
  Ink(canvas, 2, 0.45);
  cairo_new_path(cr);
}

void Wood(const Canvas& canvas, Rng& rng, double w, double h) {
  Sheet(canvas, rng, w, h, Hex("c79a68"), Hex("9a6c44"), 0);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_rectangle(cr, -w / 2 + 16, -h / 2 + 16, w - 32, h - 32);
  cairo_clip(cr);
  // Grain that runs along the board, bending round a knot.
  Point knot{rng.Uniform(-w / 4, w / 4), rng.Uniform(-h / 5, h / 5)};
  for (double y = -h / 2; y < h / 2; y += rng.Uniform(5, 11)) {
    cairo_move_to(cr, -w / 2, y);
    for (double x = -w / 2; x <= w / 2; x += 8) {
      double d = std::hypot(x - knot.x, y - knot.y),
             push = 30 * std::exp(-d * d / 900) * (y > knot.y ? 1 : -1);
      cairo_line_to(cr, x, y + push + std::sin(x / 37 + y) * 1.5);
    }
    SetColour(cr, Hex("6e4a2e"), rng.Uniform(0.1, 0.25));
    cairo_set_line_width(cr, rng.Uniform(1, 2.5));
    cairo_stroke(cr);
  }
  Disc(cr, knot.x, knot.y, 9, Hex("6e4a2e"), 0.5, 0.6);
  // Boards: seams across, with a lit top edge.
  for (double y = -h / 2 + 150; y < h / 2 - 20; y += 150) {
    cairo_rectangle(cr, -w / 2, y, w, 2.5);
    SetColour(cr, Hex("5a3a22"), 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, -w / 2, y - 2, w, 2);
    SetColour(cr, kSun, 0.3);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Cloth(const Canvas& canvas, Rng& rng, double w, double h) {
  Sheet(canvas, rng, w, h, Hex("a9c4c0"), Hex("86a6a4"), 0);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_rectangle(cr, -w / 2 + 16, -h / 2 + 16, w - 32, h - 32);
  cairo_clip(cr);
  // The weave: fine threads both ways, and a stitched border.
  cairo_set_line_width(cr, 1);
  for (double x = -w / 2; x < w / 2; x += 4) {
    cairo_move_to(cr, x, -h / 2);
    cairo_line_to(cr, x, h / 2);
  }
  SetColour(cr, kSun, 0.08);
  cairo_stroke(cr);
  for (double y = -h / 2; y < h / 2; y += 4) {
    cairo_move_to(cr, -w / 2, y);
    cairo_line_to(cr, w / 2, y);
  }
  SetColour(cr, kShade, 0.07);
  cairo_stroke(cr);
  cairo_restore(cr);
  double dashes[] = {9, 7};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_rectangle(cr, -w / 2 + 28, -h / 2 + 28, w - 56, h - 56);
  SetColour(cr, Hex("f6eedc"), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

/// Paints a species' tree, from its own world-sized canvas, onto a picture in pixels.
void StampTree(const Canvas& target, const Species& s, Season season, Dress dress, Point root,
               double heightPx) {
  Frame f = TreeFrame(s);
  Canvas tree(f);
  PaintTree(tree, s, season, dress);
  Stamp(target, tree, root.x, root.y, heightPx / (s.height * f.pixelsPerUnit));
}

/// A little painted world for the title, the guide and the icon: sky, far hills, a round knoll.
void Knoll(const Canvas& canvas, Rng& rng, double w, double h, double ground) {
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  Wash(cr, rng, Hex("9cc8de"), Hex("f6eed6"), h / 2, ground, 0);
  cairo_move_to(cr, -w / 2, ground);
  for (double x = -w / 2; x <= w / 2; x += 10)
    cairo_line_to(cr, x,
                  ground + h * 0.12 + std::sin(x / w * 7 + 1) * h * 0.04 + std::sin(x / w * 17) * h * 0.015);
  cairo_line_to(cr, w / 2, -h / 2);
  cairo_line_to(cr, -w / 2, -h / 2);
  cairo_close_path(cr);
  Wash(cr, rng, Hex("b4cccc"), Hex("dde6d8"), ground + h * 0.2, ground, 0);
  cairo_move_to(cr, -w / 2, -h / 2);
  cairo_curve_to(cr, -w * 0.35, ground + h * 0.05, -w * 0.15, ground + h * 0.1, 0, ground + h * 0.1);
  cairo_curve_to(cr, w * 0.15, ground + h * 0.1, w * 0.35, ground + h * 0.05, w / 2, -h / 2);
  cairo_close_path(cr);
  Wash(cr, rng, Hex("a6cc7c"), Hex("5e9a5a"), ground + h * 0.1, -h / 2, 0);
  // Grass blades and light, as on the hill itself.
  cairo_save(cr);
  cairo_move_to(cr, -w / 2, -h / 2);
  cairo_curve_to(cr, -w * 0.35, ground + h * 0.05, -w * 0.15, ground + h * 0.1, 0, ground + h * 0.1);
  cairo_curve_to(cr, w * 0.15, ground + h * 0.1, w * 0.35, ground + h * 0.05, w / 2, -h / 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < static_cast<int>(w * h / 900); ++i) {
    double x = rng.Uniform(-w / 2, w / 2), y = rng.Uniform(-h / 2, ground + h * 0.1);
    for (int k = -1; k <= 1; ++k)
      Dab(cr, Leaf::Needle, x + k * 3, y, rng.Uniform(12, 22), k * 0.45, Mix(Hex("5e9a5a"), kShade, 0.2),
          0.4);
  }
  cairo_restore(cr);
}

}  // namespace

void BakePanels(Bake& bake, const std::vector<Species>& species) {
  struct Material {
    const char* name;
    void (*paint)(const Canvas&, Rng&, double, double);
  };
  auto paper = [](const Canvas& c, Rng& rng, double w, double h) {
    Sheet(c, rng, w, h, Hex("fbf5e6"), Hex("efe2c6"), 0.004);
  };
  const Material materials[] = {{"paper", paper}, {"wood", Wood}, {"cloth", Cloth}};
  for (const auto& m : materials) {
    Canvas canvas(Pixels(1000, 1200));
    Rng rng(Rng::SeedOf(m.name));
    m.paint(canvas, rng, 1000, 1200);
    bake.Write(std::string("Panels/") + m.name, canvas, 0, 0);
  }
  BakeCardBack(bake);
  {
    // The toast box: a strip of cloth as wide as the longest toast.
    Canvas canvas(Pixels(820, 150));
    Rng rng(5);
    Cloth(canvas, rng, 820, 150);
    bake.Write("Panels/toast", canvas, 0, 0);
  }
  {
    // The offline panel: a sheet of paper with the hill asleep under a cloud, its kite string cut.
    Canvas canvas(Pixels(1000, 760));
    Rng rng(6);
    paper(canvas, rng, 1000, 760);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, -380, -80, 760, 400);
    cairo_clip(cr);
    cairo_translate(cr, 0, 120);
    Knoll(canvas, rng, 760, 400, -100);
    cairo_restore(cr);
    cairo_rectangle(cr, -380, -80, 760, 400);
    Ink(canvas, 2, 0.4);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) Disc(cr, -120 + i * 70, 230 + (i == 1 ? 25 : 0), 60, Hex("ffffff"), 0.9, 0.6);
    cairo_move_to(cr, 170, 260);
    cairo_line_to(cr, 210, 220);
    cairo_line_to(cr, 250, 260);
    cairo_line_to(cr, 210, 300);
    cairo_close_path(cr);
    SetColour(cr, Hex("d8463a"));
    cairo_fill_preserve(cr);
    Ink(canvas, 2, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 210, 220);
    cairo_curve_to(cr, 200, 160, 240, 120, 220, 80);
    SetColour(cr, kInk, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    bake.Write("Panels/offline", canvas, 0, 0);
  }
  {
    // The title art: the knoll with its old ginkgo and a few young trees, under a wide sky. The ginkgo
    // stops short of the subtitle, so that the words stand on clear sky.
    Canvas canvas(Pixels(1242, 1300));
    Rng rng(9);
    Knoll(canvas, rng, 1242, 1300, -300);
    StampTree(canvas, FindSpecies(species, "ginkgo"), kAutumn, Dress::Season, {-60, -180}, 430);
    StampTree(canvas, FindSpecies(species, "armeniacaM"), kSpring, Dress::Season, {300, -330}, 260);
    StampTree(canvas, FindSpecies(species, "pinus"), kSummer, Dress::Season, {-420, -370}, 300);
    bake.Write("Title/title", canvas, 0, 0);
  }
  {
    // The start scene's rolling tree: a tree on a small round earth that the scene turns.
    Canvas canvas(Pixels(520, 620));
    cairo_t* cr = canvas.cr();
    Disc(cr, 0, -150, 150, Hex("7aa85a"));
    Disc(cr, -40, -110, 90, Hex("a6cc7c"), 0.7);
    cairo_arc(cr, 0, -150, 150, 0, 2 * kPi);
    Ink(canvas, 2, 0.5);
    cairo_new_path(cr);
    StampTree(canvas, FindSpecies(species, "amygdalus"), kSpring, Dress::Season, {0, -10}, 300);
    bake.Write("Title/rollingtree", canvas, 0, -150);
  }
  {
    // The guide: planting, lengthening a life, the house, and the sky that keeps the player's clock.
    const char* names[] = {"planting", "lengthen", "house", "sky"};
    for (int i = 0; i < 4; ++i) {
      Canvas canvas(Pixels(900, 700));
      Rng rng(20 + i);
      Knoll(canvas, rng, 900, 700, -120);
      cairo_t* cr = canvas.cr();
      if (i == 0) {
        // A seed falls from the bag into the soil, where a sprout already shows what it becomes.
        Disc(cr, -160, -200, 60, Hex("8a6a4c"), 1, 0.3);
        Disc(cr, -160, -120, 18, Hex("7a5232"), 1, 0.7);
        double dashes[] = {8, 10};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, -160, 100);
        cairo_line_to(cr, -160, -90);
        SetColour(cr, kInk, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        StampTree(canvas, FindSpecies(species, "prunus"), kSpring, Dress::Season, {180, -210}, 330);
      } else if (i == 1) {
        StampTree(canvas, FindSpecies(species, "diospyros"), kAutumn, Dress::Fruit, {-60, -220}, 380);
        // An hourglass beside the tree: its days run longer.
        cairo_move_to(cr, 200, 160);
        cairo_line_to(cr, 300, 160);
        cairo_line_to(cr, 260, 60);
        cairo_line_to(cr, 300, -40);
        cairo_line_to(cr, 200, -40);
        cairo_line_to(cr, 240, 60);
        cairo_close_path(cr);
        SetColour(cr, Hex("f6eedc"));
        cairo_fill_preserve(cr);
        Ink(canvas, 3, 0.6);
        cairo_new_path(cr);
        Disc(cr, 250, -20, 35, Hex("e4c27a"), 1, 0.5);
      } else if (i == 3) {
        // Day on the left, night on the right, over one tree: the sky turns with the clock.
        cairo_save(cr);
        cairo_rectangle(cr, 0, -350, 450, 700);
        cairo_clip(cr);
        cairo_pattern_t* night = cairo_pattern_create_linear(0, 350, 0, -60);
        cairo_pattern_add_color_stop_rgba(night, 0, 0.11, 0.15, 0.30, 0.95);
        cairo_pattern_add_color_stop_rgba(night, 0.75, 0.20, 0.24, 0.40, 0.75);
        cairo_pattern_add_color_stop_rgba(night, 1, 0.20, 0.24, 0.40, 0);
        cairo_set_source(cr, night);
        cairo_paint(cr);
        cairo_pattern_destroy(night);
        cairo_restore(cr);
        Disc(cr, -250, 220, 62, Hex("fff0c0"));
        Disc(cr, -250, 220, 90, Hex("fff0c0"), 0.35);
        // A crescent: the moon's disc with a disc of night over it.
        Disc(cr, 260, 230, 48, Hex("f6f0d8"));
        Disc(cr, 282, 246, 42, Hex("34436a"));
        const Point stars[] = {{120, 290}, {180, 170}, {350, 300}, {390, 150}, {90, 120}, {300, 100}};
        for (const Point& star : stars) Disc(cr, star.x, star.y, 5, Hex("fff6dc"), 0.9);
        StampTree(canvas, FindSpecies(species, "ginkgo"), kSummer, Dress::Season, {0, -230}, 400);
      } else {
        // The house, with rings where a finger taps it.
        Canvas house({-1.3, -0.2, 2.7, 1.9, 128});
        PaintHouse(house, false);
        Stamp(canvas, house, 60, -200, 2.1);
        for (int ring = 0; ring < 3; ++ring) {
          cairo_arc(cr, 60, -40, 50 + ring * 30, 0, 2 * kPi);
          SetColour(cr, Hex("fff6dc"), 0.7 - ring * 0.2);
          cairo_set_line_width(cr, 5);
          cairo_stroke(cr);
        }
        StampTree(canvas, FindSpecies(species, "osmanthus"), kSummer, Dress::Season, {-250, -230}, 260);
      }
      bake.Write(std::string("Guide/") + names[i], canvas, 0, 0);
    }
  }
  // Seed packets: kraft paper with a window that shows the species as it grows up.
  for (const auto& s : species) {
    Canvas canvas(Pixels(220, 290));
    Rng rng(Rng::SeedOf("packet" + s.name));
    Sheet(canvas, rng, 220, 290, Hex("e0c49a"), Hex("c4a274"), 0.006);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -78, -96, 156, 190);
    SetColour(cr, Hex("fbf5e6"));
    cairo_fill_preserve(cr);
    Ink(canvas, 1.5, 0.5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -78, -96, 156, 190);
    cairo_clip(cr);
    StampTree(canvas, s, kSummer, Dress::Template, {0, -86}, 160);
    cairo_restore(cr);
    cairo_move_to(cr, -96, 120);
    for (int i = 0; i <= 12; ++i) cairo_line_to(cr, -96 + i * 16, 120 + (i % 2 ? -8 : 0));
    SetColour(cr, Hex("a0764c"), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    bake.Write("Seeds/" + s.name, canvas, 0, 0);
  }
  {
    // The seed bag: a cloth pouch tied with red string, seeds spilling at its mouth.
    Canvas canvas(Pixels(320, 320));
    Rng rng(12);
    cairo_t* cr = canvas.cr();
    Disc(cr, 10, -130, 120, kShade, 0.2, 0.2);
    cairo_move_to(cr, -70, 60);
    cairo_curve_to(cr, -140, -20, -120, -130, 0, -135);
    cairo_curve_to(cr, 120, -130, 140, -20, 70, 60);
    cairo_close_path(cr);
    Wash(cr, rng, Hex("dcc094"), Hex("b08a5a"), 60, -135, 0);
    cairo_move_to(cr, -70, 60);
    cairo_curve_to(cr, -140, -20, -120, -130, 0, -135);
    cairo_curve_to(cr, 120, -130, 140, -20, 70, 60);
    cairo_close_path(cr);
    Ink(canvas, 2.5, 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, -70, 60);
    cairo_curve_to(cr, -40, 110, 40, 110, 70, 60);
    cairo_curve_to(cr, 40, 80, -40, 80, -70, 60);
    SetColour(cr, Hex("c8a26e"));
    cairo_fill(cr);
    cairo_move_to(cr, -72, 50);
    cairo_curve_to(cr, -30, 38, 30, 38, 72, 50);
    SetColour(cr, Hex("c8342a"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) Disc(cr, -30 + i * 16, 84 + (i % 2) * 6, 8, Hex("7a5232"), 1, 0.7);
    bake.Write("Seeds/bag", canvas, 0, 0);
  }
  {
    // The game's icon: the knoll with one tree in a rounded square.
    Canvas canvas(Pixels(512, 512));
    Rng rng(13);
    cairo_t* cr = canvas.cr();
    double r = 90, e = 256;
    cairo_new_sub_path(cr);
    cairo_arc(cr, e - r, e - r, r, 0, kPi / 2);
    cairo_arc(cr, -e + r, e - r, r, kPi / 2, kPi);
    cairo_arc(cr, -e + r, -e + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, e - r, -e + r, r, 1.5 * kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Knoll(canvas, rng, 512, 512, -150);
    Disc(cr, 140, 150, 40, Hex("fff0c0"), 0.9);
    StampTree(canvas, FindSpecies(species, "amygdalus"), kSpring, Dress::Season, {-10, -160}, 300);
    cairo_restore(cr);
    bake.Write("Icon/knoll", canvas, 0, 0);
  }
}

}  // namespace painter
