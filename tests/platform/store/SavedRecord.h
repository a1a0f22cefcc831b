/*
 * Gives the store tests a record that mixes an enum, a date, vectors and numbers. The JSON library
 * finds the two conversion functions by their argument types, which lets a store save and load a
 * PlantRecord or a vector of them.
 */
#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "platform/store/DateTime.h"
#include "platform/store/Json.h"

namespace knoll::platform {

/// A record shaped as the game's records are, for the tests of the stores.
enum class Kind { none = 0, first = 1, twentyFifth = 25 };

struct PlantRecord {
  Kind Species = Kind::none;
  DateTime Birthday;
  glm::vec3 Scale{1, 1, 1};
  glm::vec3 Position{0, 0, 0};
  int LayerValue = 0;
  double LeftDay = 0;

  // Compares the floating-point fields exactly, so a test that uses it also demands that they
  // survive the way through text unchanged.
  friend bool operator==(const PlantRecord&, const PlantRecord&) = default;
};

inline void to_json(Json& json, const PlantRecord& plant) {
  json = Json{{"Species", plant.Species},   {"Birthday", plant.Birthday},     {"Scale", plant.Scale},
              {"Position", plant.Position}, {"LayerValue", plant.LayerValue}, {"LeftDay", plant.LeftDay}};
}

// A missing member makes at throw, so a record cut short doesn't load with defaults in the gaps.
inline void from_json(const Json& json, PlantRecord& plant) {
  json.at("Species").get_to(plant.Species);
  json.at("Birthday").get_to(plant.Birthday);
  json.at("Scale").get_to(plant.Scale);
  json.at("Position").get_to(plant.Position);
  json.at("LayerValue").get_to(plant.LayerValue);
  json.at("LeftDay").get_to(plant.LeftDay);
}

// The layer tells several plants in one list apart.
inline PlantRecord SomePlant(int layer = 1) {
  return {Kind::twentyFifth, DateTime::Make(2026, 6, 1, 9).value(), {1, 1, 1}, {-1, 0, 0}, layer, 30};
}

}  // namespace knoll::platform
