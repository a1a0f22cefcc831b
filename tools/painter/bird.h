// A bird from the side, facing left, standing on the origin or flying over it: one drawing for every bird
// of the game, told apart by its build (neck, legs, posture, beak, tail, crest) and its markings.
#pragma once

#include <map>
#include <string>

#include "bake.h"
#include "colour.h"
#include "table.h"

namespace painter {

enum class Beak { Cone, Dagger, Flat, Hook, Parrot, Curved, Thick };
enum class Tail { Stub, Wedge, Long, Forked, Streamers, Pheasant, Stiff, Fan, Bustle };
enum class Crest { None, Fan, Cape, Ears, Shaggy, Sails, Plumes };

struct BirdLook {
  // Build, in units of `size` (the body's length is 0.6 of it).
  double size = 0.5, neck = 0.05, legs = 0.1;
  double upright = 0;  // the body's tilt, 0 level as a duck's to 1 upright as an owl's
  double head = 0.08;  // the head's radius
  Beak beak = Beak::Cone;
  double beakLength = 0.08;
  Tail tail = Tail::Wedge;
  double tailLength = 0.2;
  Crest crest = Crest::None;
  Colour back, belly, wing, face, bill, feet;
  /// Named patches and patterns (see bird.cpp): a colour for each mark the bird wears.
  std::map<std::string, Colour> marks;
};

/// Reads a bird's look from a row of a bird table: the columns size, neck, legs, upright, head, beak,
/// beak_length, tail, tail_length, crest, back, belly, wing, face, bill, feet and marks (name=colour pairs
/// joined by ';').
BirdLook BirdFromRow(const Row& row);
/// Reads the marks of a bird or a beast, written as "cap=c8302a;collar=ffffff".
std::map<std::string, Colour> ReadMarks(const std::string& text);

/// Paints the bird with its feet on the origin or, flying, its body over it; `wing` raises the near wing
/// from -1 (down) to 1 (up) in flight.
void PaintBird(const Canvas& canvas, const BirdLook& bird, bool flying, double wing);

}  // namespace painter
