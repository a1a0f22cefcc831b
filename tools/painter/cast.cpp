// The cast of the hill: the travelling merchant in every season, in rain and after it, and the animals
// with their animation frames. All stand or hover on the origin; a walking or flapping cycle shares one
// frame so that the game can swap its pictures in place.
#include <cmath>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "bird.h"
#include "brush.h"
#include "groups.h"
#include "table.h"

namespace painter {

namespace {

constexpr double kPi = 3.141592653589793;
// The page of an animal note, the same for beasts, birds and plants.
constexpr Frame kNoteFrame{-0.8, -0.1, 1.8, 1.5, 128};
// The mission panel shows its birds large, so they are painted finer.
constexpr double kMissionBirdPixels = 256;

// A single picture of a bird in flight shows its wings half raised.
constexpr double kGlide = 0.45;

bool Flying(const Row& row) {
  if (row["pose"] != "fly" && row["pose"] != "stand")
    throw std::runtime_error(row["bird"] + ": no pose '" + row["pose"] + "'");
  return row["pose"] == "fly";
}

/// Writes what was painted on the canvas, cut to its painted pixels with a small margin; the pivot stays
/// at the world's origin.
void WriteCut(Bake& bake, const std::string& path, const Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) throw std::runtime_error(path + ": nothing was painted");
  const Frame& f = canvas.frame();
  constexpr int kMargin = 4;
  left = std::max(0, left - kMargin), top = std::max(0, top - kMargin);
  right = std::min(width - 1, right + kMargin), bottom = std::min(height - 1, bottom + kMargin);
  const double ppu = f.pixelsPerUnit;
  Canvas cut({f.left + left / ppu, f.bottom + f.height - (bottom + 1) / ppu, (right - left + 1) / ppu,
              (bottom - top + 1) / ppu, ppu});
  Stamp(cut, canvas, 0, 0, 1);
  bake.Write(path, cut, 0, 0);
}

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

/// A little speech bubble over the merchant's head: he has something to say. On rain days a raindrop
/// takes the place of the dots.
void Hint(const Canvas& canvas, bool rain) {
  cairo_t* cr = canvas.cr();
  Oval(cr, 0, 0.2, 0.22, 0.15);
  cairo_move_to(cr, -0.08, 0.08);
  cairo_line_to(cr, -0.14, -0.02);
  cairo_line_to(cr, 0.0, 0.07);
  Fill(canvas, kPaper, 0.7);
  if (rain) {
    cairo_move_to(cr, 0, 0.3);
    cairo_curve_to(cr, 0.07, 0.2, 0.07, 0.12, 0, 0.12);
    cairo_curve_to(cr, -0.07, 0.12, -0.07, 0.2, 0, 0.3);
    Fill(canvas, Hex("6a9ac0"), 0.4);
    return;
  }
  for (int i = -1; i <= 1; ++i) Disc(cr, i * 0.08, 0.2, 0.025, kInk);
}

/// The bundle the merchant leaves when he missed the player: a cloth knotted over a small box, a sprig
/// tucked under the knot.
void Parcel(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Disc(cr, 0, 0.02, 0.3, kShade, 0.15, 0.2);
  cairo_move_to(cr, -0.28, 0.02);
  cairo_curve_to(cr, -0.3, 0.22, -0.22, 0.34, 0, 0.36);
  cairo_curve_to(cr, 0.22, 0.34, 0.3, 0.22, 0.28, 0.02);
  cairo_close_path(cr);
  Fill(canvas, Hex("7a9ab8"));
  // The cloth's pattern: a few pale dots.
  for (double x : {-0.16, 0.0, 0.16})
    for (double y : {0.1, 0.22}) Disc(cr, x + (y > 0.15 ? 0.08 : 0), y, 0.02, Hex("e8eef4"), 0.8);
  // The knot and its two ears.
  Oval(cr, -0.09, 0.42, 0.08, 0.05);
  Fill(canvas, Hex("6a8aa8"));
  Oval(cr, 0.09, 0.42, 0.08, 0.05);
  Fill(canvas, Hex("6a8aa8"));
  Disc(cr, 0, 0.37, 0.045, Hex("5a7a98"));
  Dab(cr, Leaf::Ovate, 0.05, 0.4, 0.1, 0.5, Hex("6e9e58"));
}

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

/// A four-legged animal from the side, facing left, for the animal notes.
struct Beast {
  const char* colour;
  const char* belly;
  double length, height, legs;  // body length and height, leg length
  double tail, tailBush;        // tail length and thickness
  double ears, snout;           // ear height, snout length
  bool mask, antlerless, stripes;
};

void PaintBeast(const Canvas& canvas, const Beast& b) {
  cairo_t* cr = canvas.cr();
  Colour fur = Hex(b.colour), belly = Hex(b.belly);
  double y = b.legs + b.height / 2, l = b.length / 2;
  Disc(cr, 0.05, 0, l * 1.1, kShade, 0.15, 0.15);
  // Far legs, darker, then the near ones.
  for (int pass = 0; pass < 2; ++pass)
    for (double x : {-l * 0.6, l * 0.6}) {
      double dx = pass == 0 ? 0.05 : 0;
      cairo_move_to(cr, x + dx, y);
      cairo_line_to(cr, x + dx + 0.01, 0.01);
      SetColour(cr, pass == 0 ? Mix(fur, kShade, 0.35) : fur);
      cairo_set_line_width(cr, std::max(0.035, b.height * 0.17));
      cairo_stroke(cr);
    }
  // Tail.
  cairo_move_to(cr, l * 0.9, y + b.height * 0.2);
  cairo_curve_to(cr, l + b.tail * 0.4, y + b.height * 0.5, l + b.tail * 0.8, y + b.height * 0.1, l + b.tail,
                 y - b.height * 0.2);
  SetColour(cr, fur);
  cairo_set_line_width(cr, b.tailBush);
  cairo_stroke(cr);
  if (b.tailBush > 0.08) Disc(cr, l + b.tail, y - b.height * 0.2, b.tailBush * 0.45, Hex("f4eee2"));
  // Body, belly, and stripes for those that wear them.
  Oval(cr, 0, y, l, b.height / 2);
  Fill(canvas, fur, 0.45);
  Oval(cr, 0, y - b.height * 0.22, l * 0.75, b.height * 0.22);
  Fill(canvas, belly, 0);
  if (b.stripes) {
    SetColour(cr, Mix(fur, kInk, 0.5), 0.6);
    cairo_set_line_width(cr, 0.02);
    for (double x = -l * 0.4; x < l * 0.7; x += l * 0.22) {
      cairo_move_to(cr, x, y + b.height * 0.45);
      cairo_line_to(cr, x + 0.03, y - b.height * 0.1);
    }
    cairo_stroke(cr);
  }
  // Head with snout, ear, eye and nose.
  Point head{-l * 1.05, y + b.height * 0.45};
  Oval(cr, head.x, head.y, b.height * 0.42, b.height * 0.36);
  Fill(canvas, fur, 0.45);
  cairo_move_to(cr, head.x - b.height * 0.2, head.y + b.height * 0.12);
  cairo_line_to(cr, head.x - b.height * 0.2 - b.snout, head.y - b.height * 0.05);
  cairo_line_to(cr, head.x - b.height * 0.1, head.y - b.height * 0.25);
  cairo_close_path(cr);
  Fill(canvas, b.mask ? Hex("f4eee2") : Mix(fur, kSun, 0.2), 0.4);
  Disc(cr, head.x - b.height * 0.2 - b.snout, head.y - b.height * 0.04, 0.018, kInk);
  if (b.mask) {
    Oval(cr, head.x - b.height * 0.05, head.y + b.height * 0.02, b.height * 0.2, b.height * 0.12);
    Fill(canvas, Hex("3a3430"), 0);
  }
  Disc(cr, head.x - b.height * 0.08, head.y + b.height * 0.05, 0.016, b.mask ? Hex("f4eee2") : kInk);
  if (b.ears > 0) {
    cairo_move_to(cr, head.x + b.height * 0.05, head.y + b.height * 0.25);
    cairo_line_to(cr, head.x + b.height * 0.12, head.y + b.height * 0.25 + b.ears);
    cairo_line_to(cr, head.x + b.height * 0.28, head.y + b.height * 0.2);
    cairo_close_path(cr);
    Fill(canvas, Mix(fur, kShade, 0.15), 0.45);
  }
  if (b.antlerless) {
    // The musk deer's tusk.
    cairo_move_to(cr, head.x - b.height * 0.3, head.y - b.height * 0.15);
    cairo_line_to(cr, head.x - b.height * 0.32, head.y - b.height * 0.38);
    SetColour(cr, Hex("f4eee2"));
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
  }
}

/// A note's plant: a sprig with its leaves and its flowers, berries or root.
void NotePlant(const Canvas& canvas, int animal) {
  cairo_t* cr = canvas.cr();
  Colour leaf = Hex("5e9050"), stem = Hex("6a5a3a");
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 0.05, 0.3, -0.05, 0.6, 0.02, 0.9);
  SetColour(cr, animal == 4 ? Hex("6a5040") : stem);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double y = 0.25 + i * 0.17, side = i % 2 ? 1 : -1;
    Leaf shape = animal == 14 || animal == 22 ? Leaf::Feather : Leaf::Ovate;
    Dab(cr, shape, 0, y, animal == 4 ? 0.3 : 0.24, side * 1.0, Mix(leaf, kShade, 0.15));
    Dab(cr, shape, 0, y, animal == 4 ? 0.24 : 0.18, side * 1.0, leaf);
  }
  if (animal == 9) {  // schisandra: hanging strings of red berries
    for (int k = 0; k < 9; ++k) Disc(cr, 0.12 + (k % 3) * 0.03, 0.5 - k * 0.04, 0.025, Hex("c8302a"));
  } else if (animal == 14) {  // lovage: a white umbel over a knotted root
    for (int k = 0; k < 12; ++k)
      Disc(cr, std::cos(k * 0.52) * 0.12, 0.95 + std::sin(k * 0.52) * 0.04, 0.02, Hex("f6f2e8"));
    Disc(cr, 0, -0.05, 0.09, Hex("a88a5a"), 1, 0.6);
  } else if (animal == 22) {  // milkvetch: pale yellow pea flowers and a long root
    for (int k = 0; k < 7; ++k) Dab(cr, Leaf::Petal, 0.04, 0.8 + k * 0.03, 0.05, kPi, Hex("f0e07a"));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0.02, -0.25);
    SetColour(cr, Hex("c8a878"));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
  } else if (animal == 4) {  // hardy rubber tree: a twig with its winged seeds
    for (int k = 0; k < 3; ++k)
      Dab(cr, Leaf::Lanceolate, -0.1 + k * 0.06, 0.6, 0.16, kPi + 0.3, Hex("b89a6a"));
  }
}

/// The lingzhi: a glossy fan-shaped cap on a short side stalk.
void Lingzhi(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  for (int k = 0; k < 2; ++k) {
    double x = k * 0.22 - 0.1, y = 0.18 + k * 0.12, r = 0.2 - k * 0.05;
    Limb(cr, {x, 0}, {x, y}, 0.04, 0.035, Hex("5a2a20"));
    cairo_move_to(cr, x - r, y);
    cairo_curve_to(cr, x - r, y + r * 0.8, x + r, y + r * 0.8, x + r, y);
    cairo_curve_to(cr, x + r * 0.5, y - r * 0.1, x - r * 0.5, y - r * 0.1, x - r, y);
    cairo_close_path(cr);
    Fill(canvas, Hex("9a3a24"));
    cairo_arc(cr, x, y, r * 0.7, kPi * 0.2, kPi * 0.8);
    SetColour(cr, Hex("e8b070"), 0.6);
    cairo_set_line_width(cr, 0.012);
    cairo_stroke(cr);
    Disc(cr, x - r * 0.3, y + r * 0.35, r * 0.15, kSun, 0.5);
  }
}

void BakeAnimalNotes(Bake& bake) {
  const Beast beasts[] = {
      /* 0 weasel */ {"b8783a", "f0dcb8", 0.5, 0.12, 0.06, 0.22, 0.05, 0.05, 0.04, false, false, false},
      /* 1 wolf cub */ {"9a9088", "e0d8cc", 0.42, 0.22, 0.14, 0.18, 0.07, 0.08, 0.06, false, false, false},
      /* 2 mouse */ {"8a7a6e", "e0d4c4", 0.22, 0.1, 0.03, 0.22, 0.012, 0.05, 0.03, false, false, false},
      /* 3 stoat */ {"f4f0e8", "fbf8f0", 0.46, 0.11, 0.06, 0.16, 0.04, 0.04, 0.04, false, false, false},
  };
  const Beast more[] = {
      /* 6 he-wolf */ {"7a746e", "d8d0c4", 0.8, 0.32, 0.3, 0.3, 0.09, 0.12, 0.1, false, false, false},
      /* 7 civet */ {"a8a090", "e8e0d0", 0.7, 0.24, 0.2, 0.4, 0.06, 0.07, 0.1, false, false, true},
      /* 8 raccoon dog */ {"8a7658", "c8b898", 0.56, 0.28, 0.14, 0.16, 0.1, 0.05, 0.06, true, false, false},
      /* 11 dhole */ {"b85a2e", "e8c8a0", 0.72, 0.28, 0.28, 0.3, 0.1, 0.1, 0.08, false, false, false},
      /* 13 she-wolf */ {"8a847c", "dcd4c8", 0.74, 0.3, 0.28, 0.28, 0.09, 0.11, 0.1, false, false, false},
      /* 16 otter */ {"6a4a34", "a8886a", 0.7, 0.18, 0.08, 0.34, 0.07, 0.02, 0.06, false, false, false},
      /* 18 musk deer */ {"7a5a3e", "c8a87a", 0.6, 0.28, 0.34, 0.04, 0.03, 0.1, 0.07, false, true, false},
      /* 21 red fox */ {"d8702e", "f6eee0", 0.66, 0.24, 0.24, 0.42, 0.13, 0.12, 0.12, false, false, false}};
  const int moreAnimals[] = {6, 7, 8, 11, 13, 16, 18, 21};
  auto write = [&](int animal, const Canvas& canvas) {
    bake.Write("Animals/animal" + std::to_string(animal), canvas, 0, 0);
  };
  const Frame& frame = kNoteFrame;
  for (int i = 0; i < 4; ++i) {
    Canvas canvas(frame);
    PaintBeast(canvas, beasts[i]);
    write(i, canvas);
  }
  for (int i = 0; i < 8; ++i) {
    Canvas canvas(frame);
    PaintBeast(canvas, more[i]);
    write(moreAnimals[i], canvas);
  }
  for (int animal : {4, 9, 14, 22}) {
    Canvas canvas(frame);
    NotePlant(canvas, animal);
    write(animal, canvas);
  }
  Canvas canvas(frame);
  Lingzhi(canvas);
  write(20, canvas);
}

}  // namespace

void BakeCast(Bake& bake, const std::filesystem::path& birds) {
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
  for (bool rain : {false, true}) {
    Canvas canvas({-0.3, -0.05, 0.6, 0.45, 128});
    Hint(canvas, rain);
    bake.Write(rain ? "Cast/merchant/hint_rain" : "Cast/merchant/hint", canvas, 0, 0);
  }
  {
    Canvas canvas({-0.4, -0.1, 0.8, 0.62, 128});
    Parcel(canvas);
    bake.Write("Cast/merchant/parcel", canvas, 0, 0);
  }
  for (const Row& row : ReadTable(birds)) {
    const BirdLook bird = BirdFromRow(row);
    const double s = bird.size;
    if (row["pose"] == "cycle") {
      // Standing and two wing beats, in one frame so that the game swaps them in place.
      const Frame f{-0.55 * s, -0.05, 1.1 * s, 1.3 * s, 128};
      const struct {
        const char* name;
        bool flying;
        double wing;
      } poses[] = {{"_stand", false, 0}, {"_fly1", true, 0.75}, {"_fly2", true, -0.7}};
      for (const auto& p : poses) {
        Canvas canvas(f);
        PaintBird(canvas, bird, p.flying, p.wing);
        bake.Write(row["picture"] + p.name, canvas, 0, 0);
      }
    } else {
      // A bird of the animal notes, on the notes' page.
      Canvas canvas(kNoteFrame);
      PaintBird(canvas, bird, Flying(row), kGlide);
      bake.Write(row["picture"], canvas, 0, 0);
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
  BakeAnimalNotes(bake);
}

void BakeMissionBirds(Bake& bake, const std::filesystem::path& table) {
  for (const Row& row : ReadTable(table)) {
    const BirdLook bird = BirdFromRow(row);
    // Painted roomy, then cut to the bird: the panel shows each one large, centred over its grass.
    const double room = 1.5 * bird.size + 0.5;
    Canvas canvas({-room, -0.125, 2 * room, 2 * room, kMissionBirdPixels});
    PaintBird(canvas, bird, Flying(row), kGlide);
    WriteCut(bake, "Birds/bird" + row["index"], canvas);
  }
}

}  // namespace painter
