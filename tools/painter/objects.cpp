// The objects the player holds (the three light bottles, water, bird songs, fruit hearts, star notes),
// drawn for the reference canvas, and the song and heart bubbles that rise from trees on the hill.
#include <algorithm>
#include <cmath>
#include <string>

#include "brush.h"
#include "groups.h"

namespace painter {

namespace {

constexpr double kSize = 160;  // pixels of the reference canvas
constexpr int kHeartBurstFrames = 6;

void Outline(const Canvas& canvas, double alpha = 0.6) {
  Ink(canvas, 2.5, alpha);
  cairo_new_path(canvas.cr());
}

void Bottle(const Canvas& canvas, Rng& rng, Colour glow, const char* motif) {
  cairo_t* cr = canvas.cr();
  Disc(cr, 0, -10, 58, glow, 0.25);
  auto body = [&] {
    cairo_move_to(cr, -14, 52);
    cairo_line_to(cr, -14, 34);
    cairo_curve_to(cr, -44, 24, -48, -20, -40, -48);
    cairo_curve_to(cr, -20, -62, 20, -62, 40, -48);
    cairo_curve_to(cr, 48, -20, 44, 24, 14, 34);
    cairo_line_to(cr, 14, 52);
    cairo_close_path(cr);
  };
  body();
  Wash(cr, rng, Mix(glow, kSun, 0.5), Mix(glow, kShade, 0.2), 52, -60, 0);
  body();
  Outline(canvas);
  cairo_rectangle(cr, -17, 50, 34, 16);
  SetColour(cr, Hex("a0764c"));
  cairo_fill_preserve(cr);
  Outline(canvas, 0.5);
  // A glint of glass on the lit side.
  Dab(cr, Leaf::Needle, -28, -30, 50, 0.15, Hex("ffffff"), 0.6);
  std::string m = motif;
  if (m == "sun") {
    Disc(cr, 0, -14, 16, Hex("fff2a8"));
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex("fff2a8"));
    for (int k = 0; k < 8; ++k) {
      double a = k * kPi / 4;
      cairo_move_to(cr, std::cos(a) * 21, -14 + std::sin(a) * 21);
      cairo_line_to(cr, std::cos(a) * 28, -14 + std::sin(a) * 28);
    }
    cairo_stroke(cr);
  } else if (m == "star") {
    for (int k = 0; k < 6; ++k)
      Disc(cr, rng.Uniform(-26, 26), rng.Uniform(-44, 16), rng.Uniform(2, 4), Hex("fff6d0"));
    cairo_move_to(cr, 0, 8);
    for (int i = 1; i < 10; ++i) {
      double a = kPi / 2 + i * kPi / 5, k = i % 2 ? 0.42 : 1;
      cairo_line_to(cr, std::cos(a) * 20 * k, -14 + std::sin(a) * 20 * k);
    }
    cairo_close_path(cr);
    SetColour(cr, Hex("fff2b0"));
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, 6, 14);
    cairo_line_to(cr, -12, -14);
    cairo_line_to(cr, 0, -14);
    cairo_line_to(cr, -8, -42);
    cairo_line_to(cr, 14, -8);
    cairo_line_to(cr, 2, -8);
    cairo_close_path(cr);
    SetColour(cr, Hex("fff6c0"));
    cairo_fill_preserve(cr);
    Outline(canvas, 0.4);
  }
}

void Heart(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x - r * 1.6, y + r * 0.1, x - r * 0.9, y + r * 1.3, x, y + r * 0.5);
  cairo_curve_to(cr, x + r * 0.9, y + r * 1.3, x + r * 1.6, y + r * 0.1, x, y - r);
  cairo_close_path(cr);
}

void Note(const Canvas& canvas, double x, double y, double s, Colour c) {
  cairo_t* cr = canvas.cr();
  Disc(cr, x - s * 0.3, y - s * 0.7, s * 0.28, c, 1, 0.75);
  Disc(cr, x + s * 0.5, y - s * 0.55, s * 0.28, c, 1, 0.75);
  cairo_move_to(cr, x - s * 0.05, y - s * 0.7);
  cairo_line_to(cr, x - s * 0.05, y + s * 0.6);
  cairo_line_to(cr, x + s * 0.75, y + s * 0.75);
  cairo_line_to(cr, x + s * 0.75, y - s * 0.55);
  SetColour(cr, c);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke(cr);
}

/// A soap bubble: clear body, a rim that catches colour, a window of light at the upper left.
void Bubble(const Canvas& canvas, double r) {
  cairo_t* cr = canvas.cr();
  Disc(cr, 0, 0, r, Hex("e8f4f8"), 0.35);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  SetColour(cr, Hex("b8d8e8"), 0.8);
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, r * 0.9, kPi * 1.1, kPi * 1.45);
  SetColour(cr, Hex("ffffff"), 0.9);
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
}

/// A bubble's rim broken at time t (0 to 1 of the burst): arcs that shrink as they fly out, then beads of
/// water that fly on and dry away.
void BrokenRim(cairo_t* cr, Rng& rng, double r, double t) {
  constexpr int kPieces = 9;
  for (int i = 0; i < kPieces; ++i) {
    const double at = (i + rng.Uniform(0.1, 0.4)) * 2 * kPi / kPieces;
    const double out = r * (1 + 0.55 * t), span = (1 - t) * 0.45;
    if (span > 0.08) {
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, out, at, at + span);
      SetColour(cr, Hex("a8cce0"), 0.95 * (1 - t * 0.5));
      cairo_set_line_width(cr, r * 0.1);
      cairo_stroke(cr);
    }
    const double bead = at + span + 0.12, far = out + r * 0.1 * t;
    Disc(cr, far * std::cos(bead), far * std::sin(bead), r * 0.09 * (1.2 - t), Hex("cfe8f4"),
         0.95 * (1 - t * 0.8));
  }
}

/// A little four-pointed glint of light.
void Glint(cairo_t* cr, double x, double y, double s, double alpha) {
  cairo_move_to(cr, x, y + s);
  cairo_curve_to(cr, x + s * 0.12, y + s * 0.12, x + s * 0.12, y + s * 0.12, x + s, y);
  cairo_curve_to(cr, x + s * 0.12, y - s * 0.12, x + s * 0.12, y - s * 0.12, x, y - s);
  cairo_curve_to(cr, x - s * 0.12, y - s * 0.12, x - s * 0.12, y - s * 0.12, x - s, y);
  cairo_curve_to(cr, x - s * 0.12, y + s * 0.12, x - s * 0.12, y + s * 0.12, x, y + s);
  cairo_close_path(cr);
  SetColour(cr, Hex("ffe9a0"), alpha);
  cairo_fill(cr);
}

/// The heart bubble as it bursts at a tap: the rim breaks and flies out in beads while the freed heart
/// beats larger, warm light behind it and glints about it.
void HeartBurst(const Canvas& canvas, int frame, int frames) {
  cairo_t* cr = canvas.cr();
  const double t = frame / static_cast<double>(frames - 1);
  Rng rng(Rng::SeedOf("heart-burst"));
  BrokenRim(cr, rng, 0.26, t);
  // The heart swells quickly and settles a little: a beat.
  const double beat = 1 + 0.45 * std::sin(std::min(t * 1.6, 1.0) * kPi * 0.5) - 0.12 * t;
  Disc(cr, 0, 0, 0.2 * beat, Hex("ffd0c0"), 0.35 * (1 - t * 0.5));
  Heart(cr, 0, -0.01 * beat, 0.11 * beat);
  SetColour(cr, Hex("e0564a"));
  cairo_fill(cr);
  Heart(cr, 0, -0.01 * beat, 0.11 * beat);
  SetColour(cr, kInk, 0.35);
  cairo_set_line_width(cr, canvas.Pixel() * 1.5);
  cairo_stroke(cr);
  Disc(cr, -0.045 * beat, 0.05 * beat, 0.022 * beat, Hex("ffffff"), 0.55);
  const Point glints[] = {{-0.24, 0.2}, {0.26, 0.14}, {0.2, -0.24}, {-0.22, -0.18}};
  for (int i = 0; i < 4; ++i) {
    const double life = std::sin(std::clamp(t * 1.3 - i * 0.12, 0.0, 1.0) * kPi);
    if (life > 0.05) Glint(cr, glints[i].x * (1 + t * 0.3), glints[i].y * (1 + t * 0.3), 0.08 * life, 0.95);
  }
}

}  // namespace

void BakeObjects(Bake& bake) {
  const struct {
    const char* name;
    const char* glow;
    const char* motif;
  } bottles[] = {
      {"SunLight", "f8c850", "sun"}, {"StarLight", "4a5a9a", "star"}, {"EclairLight", "9a78c8", "bolt"}};
  for (const auto& b : bottles) {
    Canvas canvas({-kSize / 2, -kSize / 2, kSize, kSize, 1});
    Rng rng(Rng::SeedOf(b.name));
    Bottle(canvas, rng, Hex(b.glow), b.motif);
    bake.Write(std::string("Objects/") + b.name, canvas, 0, 0);
  }
  {
    Canvas canvas({-kSize / 2, -kSize / 2, kSize, kSize, 1});
    cairo_t* cr = canvas.cr();
    Rng rng(3);
    auto drop = [&] {
      cairo_move_to(cr, 0, 60);
      cairo_curve_to(cr, 10, 30, 46, 0, 46, -22);
      cairo_curve_to(cr, 46, -50, 20, -62, 0, -62);
      cairo_curve_to(cr, -20, -62, -46, -50, -46, -22);
      cairo_curve_to(cr, -46, 0, -10, 30, 0, 60);
      cairo_close_path(cr);
    };
    drop();
    Wash(cr, rng, Hex("b8e0ee"), Hex("5aa0c8"), 60, -62, 0);
    drop();
    Outline(canvas);
    Dab(cr, Leaf::Lanceolate, -22, -30, 40, -0.2, Hex("ffffff"), 0.7);
    bake.Write("Objects/Water", canvas, 0, 0);
  }
  {
    // Bird songs: notes rising from a small round bird.
    Canvas canvas({-kSize / 2, -kSize / 2, kSize, kSize, 1});
    cairo_t* cr = canvas.cr();
    Disc(cr, -10, -30, 34, Hex("e8b85a"));
    Disc(cr, -34, -8, 18, Hex("e8b85a"));
    cairo_arc(cr, -10, -30, 34, 0, 2 * kPi);
    Outline(canvas, 0.5);
    Dab(cr, Leaf::Ovate, 4, -34, 30, 1.9, Hex("c8903a"));
    Disc(cr, -38, -4, 4, kInk);
    cairo_move_to(cr, -50, -10);
    cairo_line_to(cr, -62, -14);
    cairo_line_to(cr, -50, -16);
    SetColour(cr, Hex("d8703a"));
    cairo_fill(cr);
    Note(canvas, 30, 30, 30, Hex("5a7aa0"));
    bake.Write("Objects/BirdSongs", canvas, 0, 0);
  }
  {
    // A fruit heart: a ripe heart-shaped fruit with a leaf at its stalk.
    Canvas canvas({-kSize / 2, -kSize / 2, kSize, kSize, 1});
    cairo_t* cr = canvas.cr();
    Rng rng(4);
    Heart(cr, 0, 0, 48);
    Wash(cr, rng, Hex("f27a6a"), Hex("c23a34"), 60, -50, 0);
    Heart(cr, 0, 0, 48);
    Outline(canvas);
    Dab(cr, Leaf::Ovate, 4, 36, 32, 0.8, Hex("6e9e58"));
    Disc(cr, -18, 22, 9, Hex("ffffff"), 0.5);
    bake.Write("Objects/FruitHeart", canvas, 0, 0);
  }
  {
    // A star note: a little page with a star traced on it.
    Canvas canvas({-kSize / 2, -kSize / 2, kSize, kSize, 1});
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, -40, -54, 80, 108);
    SetColour(cr, Hex("2e3c62"));
    cairo_fill_preserve(cr);
    Outline(canvas);
    const Point stars[] = {{-20, 30}, {12, 22}, {22, -6}, {-4, -24}, {-26, -8}};
    cairo_move_to(cr, stars[0].x, stars[0].y);
    for (const auto& p : stars) cairo_line_to(cr, p.x, p.y);
    SetColour(cr, Hex("c8dcff"), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const auto& p : stars) Disc(cr, p.x, p.y, 5, Hex("fff2b0"));
    bake.Write("Objects/StarNote", canvas, 0, 0);
  }
  // The bubbles that rise from a tree: one holds a song, the other a heart.
  // A second song bubble carries two notes.
  const char* paths[] = {"Bubbles/song", "Bubbles/song2", "Bubbles/heart"};
  for (int k = 0; k < 3; ++k) {
    Canvas canvas({-0.3, -0.3, 0.6, 0.6, 128});
    Bubble(canvas, 0.26);
    cairo_t* cr = canvas.cr();
    if (k == 0) {
      Note(canvas, -0.03, 0.0, 0.13, Hex("5a7aa0"));
    } else if (k == 1) {
      Note(canvas, -0.08, -0.02, 0.1, Hex("6a8a5a"));
      Note(canvas, 0.07, 0.04, 0.09, Hex("a06a7a"));
    } else {
      Heart(cr, 0, -0.01, 0.11);
      SetColour(cr, Hex("e0564a"));
      cairo_fill(cr);
    }
    bake.Write(paths[k], canvas, 0, 0);
  }
  // The heart bubble bursting, frame by frame, on the same scale as the bubble itself.
  for (int frame = 0; frame < kHeartBurstFrames; ++frame) {
    Canvas canvas({-0.45, -0.45, 0.9, 0.9, 128});
    HeartBurst(canvas, frame, kHeartBurstFrames);
    bake.Write("Bubbles/heart-burst-" + std::to_string(frame + 1), canvas, 0, 0);
  }
}

}  // namespace painter
