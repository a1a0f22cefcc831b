/*
 * Creates the records of trees, flowers and mushrooms with their random looks, and turns them to
 * and from JSON. The constructors draw size and, for trees and flowers, lifetime once; saving
 * keeps the results, so a plant looks the same after loading. Reading does not reject a damaged
 * record: each field is read by itself and gets a marker if it is unusable. Whoever uses a loaded
 * record has to check for those markers.
 */
#include "garden/PlantRecords.h"

#include <limits>
#include <string>

#include "garden/FlowerRules.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

using platform::Json;

// NaN cannot be mistaken for a saved 0, but it also compares unequal to itself, so it has to be
// tested with isnan.
constexpr float kNotRead = std::numeric_limits<float>::quiet_NaN();

double ReadNumber(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}

/// A whole number that fits 32 bits, or the fallback.
int ReadWhole(const Json& json, const char* key, int fallback) {
  const auto it = json.find(key);
  // A number written with a fraction, even 3.0, is not an integer to the JSON library and gives
  // the fallback.
  if (it == json.end() || !it->is_number_integer()) return fallback;
  const auto value = it->get<long long>();
  // Compared while still 64 bits wide: 3000000000 is above 2147483647 and gives the fallback,
  // where a cast first would yield some other number.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

template <glm::length_t N>
glm::vec<N, float> ReadVector(const Json& json, const char* key) {
  glm::vec<N, float> vector(kNotRead);
  const auto it = json.find(key);
  // A list of the wrong length is not used in part; all components stay NaN.
  if (it == json.end() || !it->is_array() || it->size() != static_cast<std::size_t>(N)) return vector;
  for (glm::length_t i = 0; i < N; ++i) {
    const Json& part = (*it)[static_cast<std::size_t>(i)];
    // Only the bad component is lost: [1, "x", 3] reads as 1, NaN, 3.
    if (part.is_number()) vector[i] = part.get<float>();
  }
  return vector;
}

platform::DateTime ReadDate(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return {};
  // Missing, not a string or not parseable all end as the same default date.
  return platform::DateTime::FromIso(it->get<std::string>()).value_or(platform::DateTime{});
}

// A layer index or a kind that was unreadable is kept as a value that names nothing.
constexpr int kUnreadable = std::numeric_limits<int>::min();

}  // namespace

TreeInfo::TreeInfo(Tree tree, platform::DateTime birth, glm::vec3 position, int value,
                   platform::Random& random)
    : Species(tree), Birthday(birth), Position(position), LayerValue(value) {
  // One draw serves width and height, so the tree grows by up to a fifth without being distorted.
  const float r = random.Real(1.0f, 1.2f);
  Scale = {r, r, 1};
  // The upper end is not drawn, so a tree gets 8 to 12 days.
  LeftDay = random.Integer(8, 13);
}

SunflowerInfo::SunflowerInfo(platform::DateTime birth, glm::vec3 position, int value,
                             const FlowerSowing& sowing, platform::Random& random)
    : Birthday(birth), Pos(position), LayerValue(value) {
  Flower = FlowerKind(birth, sowing, value, position.y, random);
  const float h = random.Real(kFlowerLeastHeight, kFlowerMostHeight);
  // An even draw between 0 and 1 decides the sign of the width; a negative one mirrors the
  // picture, so about half the flowers face the other way. Code that needs the size must take the
  // absolute value.
  Scale = {random.Integer(0, 2) == 0 ? h : -h, h};
  LeftDay = random.Integer(kFlowerLeastDays, kFlowerDaysEnd);
  // Fixed from the day of birth and saved, so the flower does not change colour on later days.
  Color = FlowerColour(birth.Day(), sowing.rainbowMorning, sowing.rainbowAfternoon);
}

ChampignonInfo::ChampignonInfo(int mushroom, glm::vec3 position, int layervalue, platform::Random& random)
    : Index(mushroom), Pos(position), LayerValue(layervalue) {
  const float h = random.Real(1.0f, 1.5f);
  const float w = random.Real(0.8f, 1.2f);
  const float c = random.Real(0.0f, 1.0f);
  // The width is relative to the height: h 1.2 and w 0.9 give 1.08 by 1.2, mirrored when c is 0.5
  // or less.
  Scale = {c > 0.5f ? h * w : -(h * w), h};
}

void ChampignonInfo::SetBirth(platform::DateTime birth) {
  // The constructor sets no birthday, so it is given here afterwards. Only the first date counts;
  // a later call cannot make the mushroom younger.
  if (Birthday.IsZero()) Birthday = birth;
}

void to_json(Json& json, const TreeInfo& info) {
  json = Json::object();
  // Saved as a number and cast back when read, so renumbering the species would change the trees
  // in existing saves.
  json["Species"] = static_cast<int>(info.Species);
  json["Birthday"] = info.Birthday;
  json["Scale"] = info.Scale;
  json["Position"] = info.Position;
  json["LayerValue"] = info.LayerValue;
  json["LeftDay"] = info.LeftDay;
}

void to_json(Json& json, const SunflowerInfo& info) {
  json = Json::object();
  json["Flower"] = info.Flower;
  json["Birthday"] = info.Birthday;
  json["Scale"] = info.Scale;
  // The position is called Pos here and in the mushroom records but Position in the tree's; each
  // key must match the one its from_json reads.
  json["Pos"] = info.Pos;
  json["LayerValue"] = info.LayerValue;
  json["LeftDay"] = info.LeftDay;
  json["Color"] = info.Color;
}

void to_json(Json& json, const ChampignonInfo& info) {
  json = Json::object();
  json["Index"] = info.Index;
  json["Birthday"] = info.Birthday;
  json["Scale"] = info.Scale;
  json["Pos"] = info.Pos;
  json["LayerValue"] = info.LayerValue;
}

void from_json(const Json& json, TreeInfo& info) {
  // Anything but an object is read as an empty one, so every field below takes its marker.
  const Json& record = json.is_object() ? json : Json::object();
  info.Species = static_cast<Tree>(ReadWhole(record, "Species", kUnreadable));
  info.Birthday = ReadDate(record, "Birthday");
  info.Scale = ReadVector<3>(record, "Scale");
  info.Position = ReadVector<3>(record, "Position");
  info.LayerValue = ReadWhole(record, "LayerValue", kUnreadable);
  info.LeftDay = ReadNumber(record, "LeftDay");
}

void from_json(const Json& json, SunflowerInfo& info) {
  const Json& record = json.is_object() ? json : Json::object();
  // Any whole number that fits passes, known kind or not, and would be saved back unchanged.
  info.Flower = ReadWhole(record, "Flower", kUnreadable);
  info.Birthday = ReadDate(record, "Birthday");
  info.Scale = ReadVector<2>(record, "Scale");
  info.Pos = ReadVector<3>(record, "Pos");
  info.LayerValue = ReadWhole(record, "LayerValue", kUnreadable);
  info.LeftDay = ReadNumber(record, "LeftDay");
  info.Color = ReadWhole(record, "Color", kUnreadable);
}

void from_json(const Json& json, ChampignonInfo& info) {
  const Json& record = json.is_object() ? json : Json::object();
  info.Index = ReadWhole(record, "Index", kUnreadable);
  info.Birthday = ReadDate(record, "Birthday");
  info.Scale = ReadVector<2>(record, "Scale");
  info.Pos = ReadVector<3>(record, "Pos");
  info.LayerValue = ReadWhole(record, "LayerValue", kUnreadable);
}

}  // namespace knoll
