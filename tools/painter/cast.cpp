// The cast of the hill: the travelling merchant in every season, in rain and after it, and the animals
// with their animation frames. All stand or hover on the origin; a walking or flapping cycle shares one
// frame so that the game can swap its pictures in place.
#include <cmath>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

constexpr double kPi = 3.141592653589793;

void Fill(const Canvas& canvas, Colour c, double ink = 0.5) {
  cairo_t* cr = canvas.cr();
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  if (ink > 0) Ink(canvas, 1.3, ink);
  cairo_new_path(cr);
}

void Oval(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

struct Outfit {
  const char* name;
  Colour coat, trim, trousers;
  bool strawHat, furHat, cape, umbrella, closedUmbrella;
};

/// The merchant: a cheerful old peddler with a pack of goods on his back; `step` is -1, 0 or 1.
void Merchant(const Canvas& canvas, const Outfit& o, int step) {
  cairo_t* cr = canvas.cr();
  Colour skin = Hex("f0c8a0"), pack = Hex("a87a4a"), ink = kInk;
  Disc(cr, 0.05, 0, 0.38, kShade, 0.15, 0.18);
  // Legs and shoes, swinging with the step.
  for (int side : {-1, 1}) {
    double swing = step * side * 0.09;
    cairo_move_to(cr, side * 0.08, 0.5);
    cairo_line_to(cr, side * 0.09 + swing, 0.05);
    cairo_set_line_width(cr, 0.1);
    SetColour(cr, o.trousers);
    cairo_stroke(cr);
    Oval(cr, side * 0.09 + swing + 0.03, 0.03, 0.07, 0.035);
    Fill(canvas, Hex("3a3030"), 0.3);
  }
  // The pack, behind him, with goods peeping out.
  cairo_rectangle(cr, -0.34, 0.5, 0.3, 0.42);
  Fill(canvas, pack);
  Disc(cr, -0.28, 0.95, 0.06, Hex("d8463a"));
  Disc(cr, -0.16, 0.97, 0.05, Hex("e8c04a"));
  Dab(cr, Leaf::Ovate, -0.08, 0.92, 0.12, 0.3, Hex("6e9e58"));
  // The coat.
  cairo_move_to(cr, -0.2, 0.42);
  cairo_curve_to(cr, -0.22, 0.7, -0.18, 0.88, 0, 0.9);
  cairo_curve_to(cr, 0.18, 0.88, 0.22, 0.7, 0.2, 0.42);
  cairo_close_path(cr);
  Fill(canvas, o.coat);
  cairo_rectangle(cr, -0.2, 0.5, 0.4, 0.05);
  Fill(canvas, o.trim, 0.3);
  // Arms: one holds the pack's strap, the other swings or holds the umbrella.
  cairo_move_to(cr, 0.17, 0.84);
  cairo_line_to(cr, o.umbrella || o.closedUmbrella ? 0.26 : 0.24 - step * 0.05, 0.6);
  cairo_set_line_width(cr, 0.09);
  SetColour(cr, o.coat);
  cairo_stroke(cr);
  Disc(cr, o.umbrella || o.closedUmbrella ? 0.26 : 0.24 - step * 0.05, 0.58, 0.045, skin);
  if (o.cape) {
    // A straw rain cape over the shoulders.
    cairo_move_to(cr, -0.26, 0.5);
    cairo_line_to(cr, 0, 0.93);
    cairo_line_to(cr, 0.26, 0.5);
    cairo_close_path(cr);
    Fill(canvas, Hex("b8a070"));
    SetColour(cr, Hex("8a7448"), 0.8);
    cairo_set_line_width(cr, canvas.Pixel() * 1.2);
    for (double x = -0.22; x < 0.24; x += 0.04) {
      cairo_move_to(cr, x * 0.3, 0.88);
      cairo_line_to(cr, x, 0.52);
    }
    cairo_stroke(cr);
  }
  // The head: round face, eyes, rosy cheeks and a smile, and a white beard.
  Oval(cr, 0, 1.04, 0.15, 0.16);
  Fill(canvas, skin);
  Dab(cr, Leaf::Heart, 0, 1.0, 0.14, kPi, Hex("f4f0e8"));
  Disc(cr, -0.055, 1.07, 0.016, ink);
  Disc(cr, 0.055, 1.07, 0.016, ink);
  Disc(cr, -0.09, 1.02, 0.025, Hex("e89080"), 0.6);
  Disc(cr, 0.09, 1.02, 0.025, Hex("e89080"), 0.6);
  cairo_arc(cr, 0, 1.03, 0.04, kPi * 1.15, kPi * 1.85);
  SetColour(cr, ink, 0.8);
  cairo_set_line_width(cr, canvas.Pixel() * 1.5);
  cairo_stroke(cr);
  // The hat of the season.
  if (o.strawHat || o.cape) {
    cairo_move_to(cr, -0.3, 1.12);
    cairo_line_to(cr, 0, 1.32);
    cairo_line_to(cr, 0.3, 1.12);
    cairo_close_path(cr);
    Fill(canvas, Hex("dcc07a"));
  } else if (o.furHat) {
    Oval(cr, 0, 1.17, 0.17, 0.09);
    Fill(canvas, Hex("8a6a4c"));
    Oval(cr, 0, 1.12, 0.19, 0.04);
    Fill(canvas, Hex("e8dcc8"), 0.3);
  } else {
    cairo_move_to(cr, -0.16, 1.13);
    cairo_curve_to(cr, -0.14, 1.26, 0.14, 1.26, 0.16, 1.13);
    cairo_close_path(cr);
    Fill(canvas, o.trim);
  }
  if (o.umbrella) {
    cairo_move_to(cr, 0.26, 0.58);
    cairo_line_to(cr, 0.2, 1.45);
    SetColour(cr, Hex("6a4a34"));
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.3, 1.32);
    cairo_curve_to(cr, -0.2, 1.62, 0.6, 1.62, 0.7, 1.32);
    for (int k = 0; k < 4; ++k)
      cairo_curve_to(cr, 0.6 - k * 0.25, 1.36, 0.5 - k * 0.25, 1.36, 0.45 - k * 0.25, 1.32);
    cairo_close_path(cr);
    Fill(canvas, Hex("c8564a"));
  } else if (o.closedUmbrella) {
    cairo_move_to(cr, 0.26, 0.58);
    cairo_line_to(cr, 0.36, 0.05);
    SetColour(cr, Hex("c8564a"));
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
  }
}

/// A bird from the side, facing left: body, head, beak, legs and a wing raised to `wing` (-1 down, 1 up).
struct Bird {
  Colour body, wingColour, beak;
  double size, neck, legs;
};

void PaintBird(const Canvas& canvas, const Bird& b, double wing, bool flying) {
  cairo_t* cr = canvas.cr();
  double s = b.size;
  double y = flying ? 0.5 * s : (b.legs > 0 ? b.legs * s : 0.2 * s);
  if (!flying && b.legs > 0) {
    for (int k : {-1, 1}) {
      cairo_move_to(cr, k * 0.04 * s, y);
      cairo_line_to(cr, k * 0.05 * s, 0);
      SetColour(cr, Hex("4a4036"));
      cairo_set_line_width(cr, canvas.Pixel() * 2);
      cairo_stroke(cr);
    }
  }
  Oval(cr, 0, y, 0.32 * s, 0.16 * s);
  Fill(canvas, b.body, 0.4);
  // Tail.
  cairo_move_to(cr, 0.25 * s, y + 0.02 * s);
  cairo_line_to(cr, 0.48 * s, y + 0.1 * s);
  cairo_line_to(cr, 0.46 * s, y - 0.04 * s);
  cairo_close_path(cr);
  Fill(canvas, b.wingColour, 0.4);
  // Neck and head.
  Point head{-0.3 * s, y + (0.14 + b.neck) * s};
  cairo_move_to(cr, -0.18 * s, y + 0.05 * s);
  cairo_curve_to(cr, -0.3 * s, y + 0.1 * s, -0.34 * s, y + b.neck * 0.6 * s, head.x, head.y);
  SetColour(cr, b.body);
  cairo_set_line_width(cr, 0.09 * s);
  cairo_stroke(cr);
  Disc(cr, head.x, head.y, 0.08 * s, b.body);
  Disc(cr, head.x - 0.025 * s, head.y + 0.02 * s, 0.015 * s, kInk);
  cairo_move_to(cr, head.x - 0.06 * s, head.y + 0.01 * s);
  cairo_line_to(cr, head.x - (0.12 + b.neck * 0.25) * s, head.y - 0.01 * s);
  cairo_line_to(cr, head.x - 0.06 * s, head.y - 0.03 * s);
  cairo_close_path(cr);
  Fill(canvas, b.beak, 0.3);
  // The near wing, raised or lowered.
  cairo_move_to(cr, -0.12 * s, y + 0.04 * s);
  cairo_curve_to(cr, -0.05 * s, y + (0.1 + wing * 0.5) * s, 0.2 * s, y + (0.12 + wing * 0.55) * s, 0.32 * s,
                 y + (0.05 + wing * 0.45) * s);
  cairo_curve_to(cr, 0.2 * s, y + 0.02 * s, 0.05 * s, y - 0.02 * s, -0.12 * s, y + 0.04 * s);
  cairo_close_path(cr);
  Fill(canvas, b.wingColour, 0.45);
}

void Fish(const Canvas& canvas, double tail, Colour body, Colour patch) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 0.16, 0);
  cairo_line_to(cr, 0.28, 0.06 + tail * 0.03);
  cairo_line_to(cr, 0.27, -0.06 + tail * 0.03);
  cairo_close_path(cr);
  Fill(canvas, Mix(body, kShade, 0.1), 0.4);
  Oval(cr, 0, 0, 0.18, 0.065);
  Fill(canvas, body, 0.45);
  Disc(cr, 0.02, 0.02, 0.04, patch, 0.9, 0.7);
  Disc(cr, -0.12, 0.015, 0.012, kInk);
  Dab(cr, Leaf::Ovate, 0.02, -0.03, 0.06, kPi * 0.8, Mix(body, kSun, 0.3), 0.8);
}

void Butterfly(const Canvas& canvas, bool open) {
  cairo_t* cr = canvas.cr();
  Colour pale = Hex("f6f2ec");
  double spread = open ? 1 : 0.35;
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_scale(cr, side * spread, 1);
    Dab(cr, Leaf::Heart, 0, 0.01, 0.12, -1.1, Hex("8a847c"), 0.6);
    Dab(cr, Leaf::Heart, 0, 0.01, 0.11, -1.1, pale);
    Dab(cr, Leaf::Round, 0, -0.01, 0.07, -2.3, Mix(pale, Hex("c8c0b8"), 0.4));
    cairo_restore(cr);
  }
  Oval(cr, 0, 0, 0.012, 0.05);
  Fill(canvas, kInk, 0);
}

}  // namespace

void BakeCast(Bake& bake) {
  const Outfit outfits[] = {
      {"1spring", Hex("8ab4c8"), Hex("f6eedc"), Hex("5a5a6a"), false, false, false, false, false},
      {"2summer", Hex("f2ead8"), Hex("6e9e58"), Hex("6a7a8a"), true, false, false, false, false},
      {"3autume", Hex("b8784a"), Hex("e8c04a"), Hex("5a4a3a"), false, false, false, false, false},
      {"4winter", Hex("c8453a"), Hex("f2e8d8"), Hex("4a4a5a"), false, true, false, false, false},
      {"rain", Hex("6a8aa0"), Hex("f6eedc"), Hex("4a4a5a"), false, false, true, true, false},
      {"afterrain", Hex("6a8aa0"), Hex("f6eedc"), Hex("4a4a5a"), false, false, false, false, true}};
  const char* steps[] = {"stand", "walk1", "walk2"};
  const int stepOf[] = {0, -1, 1};
  for (const auto& o : outfits)
    for (int k = 0; k < 3; ++k) {
      Canvas canvas({-0.5, -0.1, 1.3, 1.8, 128});
      Merchant(canvas, o, stepOf[k]);
      bake.Write(std::string("Cast/merchant/") + o.name + "_" + steps[k], canvas, 0, 0);
    }
  struct Named {
    const char* name;
    Bird bird;
  };
  const Named birds[] = {{"egret", {Hex("fbf8f0"), Hex("ece6da"), Hex("e8b440"), 1.0, 0.32, 0.42}},
                         {"rockbird", {Hex("6a6a72"), Hex("3a3a44"), Hex("3a3030"), 0.45, 0.05, 0.1}},
                         {"pigeon", {Hex("9aa0b0"), Hex("7a8090"), Hex("d8b4a0"), 0.6, 0.08, 0.12}}};
  for (const auto& b : birds) {
    double s = b.bird.size;
    Frame f{-0.55 * s, -0.05, 1.1 * s, 1.3 * s, 128};
    const struct {
      const char* name;
      double wing;
      bool flying;
    } poses[] = {{"stand", 0, false}, {"fly1", 1, true}, {"fly2", -0.8, true}};
    for (const auto& p : poses) {
      Canvas canvas(f);
      PaintBird(canvas, b.bird, p.wing, p.flying);
      bake.Write(std::string("Cast/") + b.name + "_" + p.name, canvas, 0, 0);
    }
  }
  for (int k = 0; k < 2; ++k) {
    // A bird of the flock, far off: a brush stroke of two wings.
    Canvas canvas({-0.15, -0.08, 0.3, 0.16, 128});
    cairo_t* cr = canvas.cr();
    double lift = k ? -0.03 : 0.05;
    cairo_move_to(cr, -0.13, lift);
    cairo_curve_to(cr, -0.08, lift + 0.02, -0.03, 0.02, 0, 0);
    cairo_curve_to(cr, 0.03, 0.02, 0.08, lift + 0.02, 0.13, lift);
    SetColour(cr, kInk, 0.8);
    cairo_set_line_width(cr, canvas.Pixel() * 2.5);
    cairo_stroke(cr);
    bake.Write("Cast/flock" + std::to_string(k + 1), canvas, 0, 0);
  }
  for (int k = 0; k < 2; ++k) {
    Canvas canvas({-0.3, -0.1, 0.6, 0.2, 128});
    Fish(canvas, k ? 1 : -1, Hex("f2a04a"), Hex("fbf4ea"));
    bake.Write("Cast/fish" + std::to_string(k + 1), canvas, 0, 0);
  }
  for (int k = 0; k < 2; ++k) {
    Canvas canvas({-0.12, -0.12, 0.24, 0.24, 128});
    cairo_t* cr = canvas.cr();
    // A firefly: its lantern glows, then dims.
    Disc(cr, 0, 0, 0.1, Hex("e8f08a"), k ? 0.08 : 0.25);
    Disc(cr, 0, 0, 0.035, Hex("f4f8b0"), k ? 0.5 : 1);
    Oval(cr, 0.03, 0.02, 0.025, 0.012);
    Fill(canvas, kInk, 0);
    bake.Write("Cast/firefly" + std::to_string(k + 1), canvas, 0, 0);
  }
  for (int k = 0; k < 2; ++k) {
    Canvas canvas({-0.14, -0.12, 0.28, 0.24, 128});
    Butterfly(canvas, k == 0);
    bake.Write("Cast/butterfly" + std::to_string(k + 1), canvas, 0, 0);
  }
}

}  // namespace painter
