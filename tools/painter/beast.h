// A four-legged animal from the side, facing left, for the animal notes: its build (body, legs, head,
// snout, ears, tail) and its markings come from a row of the beasts table.
#pragma once

#include <map>
#include <string>

#include "bake.h"
#include "colour.h"
#include "table.h"

namespace painter {

enum class Ears { Pointed, Round };
enum class TailShape { Bushy, Tapering, Thin };

struct BeastLook {
  // In world units: the body's length and depth, the legs under it, the head's radius and the snout beyond.
  double length = 0.6, depth = 0.2, legs = 0.2, head = 0.1, snout = 0.08;
  double ears = 0.06;
  Ears earShape = Ears::Pointed;
  double rump = 0;  // how much higher the hindquarters stand than the shoulders, in body depths
  double tail = 0.3, tailWidth = 0.06, tailLift = 0;  // the tail's length, width and angle above level
  TailShape tailShape = TailShape::Tapering;
  Colour fur, belly;
  /// Named patches and patterns (see beast.cpp), each with its colour.
  std::map<std::string, Colour> marks;
};

/// Reads a beast from its row: length, depth, legs, head, snout, ears, ear_shape, rump, tail, tail_width,
/// tail_lift, tail_shape, fur, belly and marks (name=colour pairs joined by ';').
BeastLook BeastFromRow(const Row& row);

/// Paints the animal standing with its feet on the line y = 0, its body centred over the origin.
void PaintBeast(const Canvas& canvas, const BeastLook& beast);

}  // namespace painter
