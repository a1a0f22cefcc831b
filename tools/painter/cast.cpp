// The cast of the hill: the travelling merchant in every season, in rain and after it, and the animals
// with their animation frames. All stand or hover on the origin; a walking or flapping cycle shares one
// frame so that the game can swap its pictures in place.
#include <cmath>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "beast.h"
#include "bird.h"
#include "brush.h"
#include "figure.h"
#include "groups.h"
#include "table.h"

namespace painter {

namespace {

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

/// A koi of the stream from the side: a forked tail that sways with `tail`, fins, and white saddles on
/// orange.
void Fish(const Canvas& canvas, double tail, Colour body, Colour patch) {
  cairo_t* cr = canvas.cr();
  const double sway = tail * 0.025;
  cairo_move_to(cr, 0.15, 0);
  cairo_curve_to(cr, 0.2, 0.02, 0.25, 0.06 + sway, 0.29, 0.075 + sway);
  cairo_curve_to(cr, 0.26, 0.03 + sway, 0.26, -0.01 + sway, 0.29, -0.06 + sway);
  cairo_curve_to(cr, 0.25, -0.05 + sway, 0.2, -0.02, 0.15, 0);
  cairo_close_path(cr);
  FillInked(canvas, Mix(body, kShade, 0.1), 0.4);
  // The dorsal fin along the back and a pelvic fin below.
  cairo_move_to(cr, -0.06, 0.055);
  cairo_curve_to(cr, -0.02, 0.1, 0.06, 0.095, 0.1, 0.045);
  cairo_close_path(cr);
  FillInked(canvas, Mix(body, kShade, 0.15), 0.4);
  cairo_move_to(cr, -0.02, -0.05);
  cairo_line_to(cr, 0.03, -0.09);
  cairo_line_to(cr, 0.05, -0.05);
  cairo_close_path(cr);
  FillInked(canvas, Mix(body, kSun, 0.3), 0.3);
  cairo_move_to(cr, -0.19, 0.005);
  cairo_curve_to(cr, -0.15, 0.075, 0.05, 0.085, 0.17, 0.015);
  cairo_curve_to(cr, 0.05, -0.07, -0.15, -0.065, -0.19, 0.005);
  cairo_close_path(cr);
  FillWithin(canvas, body, 0.45, [&] {
    // White saddles across the back, as a koi wears them.
    Oval(cr, {-0.01, 0.065}, 0.075, 0.04);
    Oval(cr, {0.11, 0.04}, 0.035, 0.03);
    FillInked(canvas, patch, 0);
  });
  Disc(cr, -0.14, 0.015, 0.011, kInk);
  Dab(cr, Leaf::Ovate, -0.09, -0.02, 0.05, kPi * 0.75, Mix(body, kSun, 0.3), 0.8);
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
    // A cabbage white's dark wing tip and spot.
    Disc(cr, 0.085, 0.075, 0.022, Hex("4a4440"), 0.85);
    Disc(cr, 0.05, 0.03, 0.01, Hex("4a4440"), 0.85);
    cairo_restore(cr);
  }
  Oval(cr, {0, 0}, 0.012, 0.05);
  FillInked(canvas, kInk, 0);
}

/// A leaf of a note's plant: a dab with an inked edge and its midrib.
void NoteLeaf(const Canvas& canvas, Leaf shape, Point at, double size, double angle, Colour c) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  LeafPath(cr, shape);
  cairo_restore(cr);
  FillInked(canvas, c, 0.45);
  if (shape == Leaf::Feather) return;
  cairo_move_to(cr, at.x, at.y);
  cairo_line_to(cr, at.x - std::sin(angle) * size * 0.85, at.y + std::cos(angle) * size * 0.85);
  cairo_set_line_width(cr, canvas.Pixel() * 1.2);
  SetColour(cr, Mix(c, kSun, 0.4), 0.8);
  cairo_stroke(cr);
}

/// The ground a note's herb grows from, with the root or rhizome showing in it.
constexpr double kSoil = 0.3;

void Soil(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Oval(cr, {0, kSoil - 0.05}, 0.45, 0.07);
  FillInked(canvas, Hex("a8906a"), 0);
}

/// The hardy rubber tree: a twig of toothed leaves, one torn across to show its silver threads of latex,
/// and a bunch of its flat winged seeds.
void DuZhong(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const Colour leaf = Hex("4e8a48");
  Limb(cr, {0.3, 0.05}, {-0.2, 1.1}, 0.04, 0.018, Hex("6a5040"));
  NoteLeaf(canvas, Leaf::Ovate, {0.18, 0.3}, 0.38, 0.9, leaf);
  NoteLeaf(canvas, Leaf::Ovate, {0.05, 0.58}, 0.36, -1.0, leaf);
  NoteLeaf(canvas, Leaf::Ovate, {-0.1, 0.88}, 0.32, 0.5, leaf);
  // The torn leaf: its two halves pulled apart and held by fine threads.
  const Point base{0.12, 0.45}, tornTip{0.55, 0.7};
  NoteLeaf(canvas, Leaf::Ovate, base, 0.2, -1.2, leaf);
  NoteLeaf(canvas, Leaf::Ovate, tornTip, 0.22, -2.2, leaf);
  for (int k = 0; k < 5; ++k) {
    cairo_move_to(cr, 0.3 + k * 0.008, 0.5 + k * 0.025);
    cairo_curve_to(cr, 0.36, 0.54 + k * 0.025, 0.4, 0.6 + k * 0.02, 0.44 + k * 0.01, 0.6 + k * 0.02);
  }
  // Silver on the paper: a grey shadow under each white thread.
  cairo_set_line_width(cr, canvas.Pixel() * 2.6);
  SetColour(cr, Hex("8a9098"), 0.7);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, canvas.Pixel() * 1.2);
  SetColour(cr, Hex("fbfbf8"));
  cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {
    const Point at{-0.42 + k * 0.1, 0.55 - k * 0.08};
    Oval(cr, at, 0.05, 0.12);
    FillInked(canvas, Hex("c8a870"), 0.45);
    Oval(cr, at, 0.015, 0.05);
    FillInked(canvas, Hex("8a6a40"), 0);
  }
}

/// Schisandra: a twining stem with its leaves and two strings of red berries hanging from it.
void Schisandra(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 0, 0.02);
  cairo_curve_to(cr, 0.2, 0.3, -0.2, 0.6, 0.05, 1.2);
  SetColour(cr, Hex("6a4a3a"));
  cairo_set_line_width(cr, 0.022);
  cairo_stroke(cr);
  NoteLeaf(canvas, Leaf::Ovate, {0.07, 0.3}, 0.3, -0.9, Hex("5e9050"));
  NoteLeaf(canvas, Leaf::Ovate, {-0.02, 0.62}, 0.3, 1.0, Hex("5e9050"));
  NoteLeaf(canvas, Leaf::Ovate, {0.0, 0.95}, 0.26, -0.8, Hex("5e9050"));
  for (const Point top : {Point{0.02, 0.8}, Point{-0.05, 0.5}}) {
    const double side = top.y > 0.6 ? 1 : -1;
    const Point end{top.x + side * 0.2, top.y - 0.5};
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x + side * 0.12, top.y, end.x, top.y - 0.2, end.x, end.y);
    SetColour(cr, Hex("7a5a3a"));
    cairo_set_line_width(cr, 0.008);
    cairo_stroke(cr);
    for (int k = 0; k < 11; ++k) {
      const double t = 0.35 + k * 0.06;
      const Point p{end.x + (k % 2 ? 0.025 : -0.025), top.y - 0.5 * t};
      Disc(cr, p.x, p.y, 0.028, Hex("c8302a"));
      Disc(cr, p.x - 0.008, p.y + 0.01, 0.008, Hex("ffffff"), 0.6);
    }
  }
}

/// Sichuan lovage: finely cut leaves, a stalk with an umbrella of white flowers, and its knobbly rhizome.
void Lovage(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Soil(canvas);
  for (const Point lump : {Point{-0.08, kSoil - 0.06}, Point{0.06, kSoil - 0.04}, Point{0.0, kSoil - 0.12}}) {
    Oval(cr, lump, 0.08, 0.055);
    FillInked(canvas, Hex("9a7a4a"), 0.5);
  }
  cairo_move_to(cr, 0, kSoil);
  cairo_line_to(cr, 0.02, 1.05);
  SetColour(cr, Hex("5a7a3a"));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i)
    NoteLeaf(canvas, Leaf::Feather, {0.01, kSoil + 0.1 + i * 0.13}, 0.32 - i * 0.03, (i % 2 ? 1 : -1) * 1.0,
             Hex("5e9050"));
  // The umbel: rays from the top of the stalk, each ending in a little head of flowers.
  const Point top{0.02, 1.05};
  for (int k = 0; k < 7; ++k) {
    const double a = kPi * (0.15 + k * 0.7 / 6);
    const Point end{top.x + std::cos(a) * 0.22, top.y + std::sin(a) * 0.12 + 0.04};
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, end.x, end.y);
    SetColour(cr, Hex("6a8a4a"));
    cairo_set_line_width(cr, canvas.Pixel() * 1.5);
    cairo_stroke(cr);
    for (int j = 0; j < 5; ++j) {
      Oval(cr, {end.x + (j - 2) * 0.016, end.y + 0.012 * (1 - std::abs(j - 2) * 0.5)}, 0.014, 0.014);
      FillInked(canvas, Hex("fbf8f0"), 0.6);
    }
  }
}

/// Milkvetch: leaves of many small leaflets, a spray of pale yellow pea flowers, and the long root.
void Milkvetch(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Soil(canvas);
  cairo_move_to(cr, 0, kSoil);
  cairo_curve_to(cr, 0.03, kSoil - 0.15, -0.02, kSoil - 0.25, 0.01, -0.05);
  SetColour(cr, Hex("d8c090"));
  cairo_set_line_width(cr, 0.045);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, kSoil);
  cairo_curve_to(cr, 0.02, 0.6, -0.06, 0.8, 0.05, 1.1);
  SetColour(cr, Hex("5a7a3a"));
  cairo_set_line_width(cr, 0.018);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i)
    NoteLeaf(canvas, Leaf::Feather, {0.0, kSoil + 0.12 + i * 0.17}, 0.34, (i % 2 ? 1 : -1) * 1.1,
             Hex("6a9a58"));
  // The flowers hang from one side of their stalk, each a banner over a keel.
  for (int k = 0; k < 8; ++k) {
    const Point at{0.06 + (k % 2) * 0.05, 0.78 + k * 0.04};
    Oval(cr, at, 0.028, 0.02);
    FillInked(canvas, Hex("f0e07a"), 0.45);
    Oval(cr, {at.x + 0.012, at.y - 0.018}, 0.02, 0.012);
    FillInked(canvas, Hex("e0c85a"), 0.3);
  }
}

/// The lingzhi: fan-shaped caps, lacquered red-brown with growth rings and a pale rim, on side stalks
/// from a piece of dead wood.
void Lingzhi(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, -0.55, 0.0, 1.1, 0.2);
  FillInked(canvas, Hex("7a5a3e"), 0.5);
  for (double x = -0.5; x < 0.5; x += 0.09) {
    cairo_move_to(cr, x, 0.02);
    cairo_line_to(cr, x + 0.03, 0.18);
  }
  cairo_set_line_width(cr, canvas.Pixel() * 1.2);
  SetColour(cr, Hex("4a3424"), 0.6);
  cairo_stroke(cr);
  const struct {
    Point foot, cap;
    double r;
  } caps[] = {{{-0.15, 0.18}, {-0.25, 0.45}, 0.3}, {{0.2, 0.18}, {0.32, 0.34}, 0.2}};
  for (const auto& c : caps) {
    Limb(cr, c.foot, {c.cap.x + c.r * 0.25, c.cap.y - 0.02}, 0.045, 0.035, Hex("4a2418"));
    // A kidney of a cap, seen a little from above, its rings inside its rim.
    for (int ring = 0; ring < 4; ++ring) {
      const double k = 1 - ring * 0.2;
      Oval(cr, {c.cap.x + c.r * 0.2 * (1 - k), c.cap.y}, c.r * k, c.r * 0.45 * k);
      FillInked(canvas,
                ring == 0  ? Hex("f0d8a0")
                : ring % 2 ? Hex("8a2e1c")
                           : Hex("a8442a"),
                ring == 0 ? 0.5 : 0);
    }
    Disc(cr, c.cap.x - c.r * 0.35, c.cap.y + c.r * 0.15, c.r * 0.12, kSun, 0.55, 0.5);
  }
}

void BakeAnimalNotes(Bake& bake, const std::filesystem::path& beasts) {
  for (const Row& row : ReadTable(beasts)) {
    Canvas canvas(kNoteFrame);
    PaintBeast(canvas, BeastFromRow(row));
    bake.Write(row["picture"], canvas, 0, 0);
  }
  auto write = [&](int animal, const Canvas& canvas) {
    bake.Write("Animals/animal" + std::to_string(animal), canvas, 0, 0);
  };
  const Frame& frame = kNoteFrame;
  const struct {
    int animal;
    void (*paint)(const Canvas&);
  } plants[] = {{4, DuZhong}, {9, Schisandra}, {14, Lovage}, {20, Lingzhi}, {22, Milkvetch}};
  for (const auto& p : plants) {
    Canvas canvas(frame);
    p.paint(canvas);
    write(p.animal, canvas);
  }
}

}  // namespace

void BakeCast(Bake& bake, const std::filesystem::path& birds, const std::filesystem::path& beasts) {
  BakeMerchant(bake);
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
    Fish(canvas, k ? 1 : -1, Hex("e8763a"), Hex("fbf4ea"));
    bake.Write("Cast/fish" + std::to_string(k + 1), canvas, 0, 0);
  }
  for (int k = 0; k < 2; ++k) {
    Canvas canvas({-0.12, -0.12, 0.24, 0.24, 128});
    cairo_t* cr = canvas.cr();
    // A firefly: its lantern glows, then dims.
    Disc(cr, 0, 0, 0.1, Hex("e8f08a"), k ? 0.08 : 0.25);
    Disc(cr, 0, 0, 0.035, Hex("f4f8b0"), k ? 0.5 : 1);
    Oval(cr, {0.03, 0.02}, 0.025, 0.012);
    FillInked(canvas, kInk, 0);
    bake.Write("Cast/firefly" + std::to_string(k + 1), canvas, 0, 0);
  }
  for (int k = 0; k < 2; ++k) {
    Canvas canvas({-0.14, -0.12, 0.28, 0.24, 128});
    Butterfly(canvas, k == 0);
    bake.Write("Cast/butterfly" + std::to_string(k + 1), canvas, 0, 0);
  }
  BakeAnimalNotes(bake, beasts);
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
