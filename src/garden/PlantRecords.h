#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "garden/Tree.h"
#include "platform/store/DateTime.h"
#include "platform/store/Json.h"

namespace knoll {

namespace platform {
class Random;
}

struct FlowerSowing;

/// A planted tree: everything needed to put it back where it was. Age and days left follow from
/// `Birthday` and `LeftDay` alone, so lengthening a life only adds to `LeftDay`.
struct TreeInfo {
  Tree Species = Tree::none;
  platform::DateTime Birthday;
  glm::vec3 Scale{1, 1, 1};
  glm::vec3 Position{0, 0, 0};
  int LayerValue = 0;
  double LeftDay = 0;

  TreeInfo() = default;
  /// A new tree drawn 1 to 1.2 times its size, living 8 to 12 whole days.
  TreeInfo(Tree tree, platform::DateTime birth, glm::vec3 position, int value, platform::Random& random);
};

/// A flower; its kind, colour, size and life are chosen where it is sown.
struct SunflowerInfo {
  int Flower = 0;
  platform::DateTime Birthday;
  glm::vec2 Scale{1, 1};
  glm::vec3 Pos{0, 0, 0};
  int LayerValue = 0;
  double LeftDay = 0;
  int Color = 0;

  SunflowerInfo() = default;
  /// A new flower: its kind and colour from the clock of `birth`, the calendar and the day's weather, drawn
  /// 1 to 1.5 times its size (mirrored or not), living 6 to 9 whole days.
  SunflowerInfo(platform::DateTime birth, glm::vec3 position, int value, const FlowerSowing& sowing,
                platform::Random& random);
};

/// A mushroom. The zero `Birthday` means sown but not yet born; it is born once.
struct ChampignonInfo {
  int Index = 0;
  platform::DateTime Birthday;
  glm::vec2 Scale{1, 1};
  glm::vec3 Pos{0, 0, 0};
  int LayerValue = 0;

  ChampignonInfo() = default;
  /// 1 to 1.5 high, 0.8 to 1.2 as wide, mirrored unless the mirror draw lies above one half.
  ChampignonInfo(int mushroom, glm::vec3 position, int layervalue, platform::Random& random);
  void SetBirth(platform::DateTime birth);
};

/// The lists share their records with the live plants, so that a change through a plant reaches the list.
using TreeList = std::vector<std::shared_ptr<TreeInfo>>;
using FlowerList = std::vector<std::shared_ptr<SunflowerInfo>>;
using ChampignonList = std::vector<std::shared_ptr<ChampignonInfo>>;

void to_json(platform::Json& json, const TreeInfo& info);
void to_json(platform::Json& json, const SunflowerInfo& info);
void to_json(platform::Json& json, const ChampignonInfo& info);

/// Reading never fails on a record: a member that is missing or of the wrong kind reads as a number that is
/// not finite (or the zero date), so that the record is kept in its list but never placed.
void from_json(const platform::Json& json, TreeInfo& info);
void from_json(const platform::Json& json, SunflowerInfo& info);
void from_json(const platform::Json& json, ChampignonInfo& info);

/// A list of records as it is saved: one element a record, in list order.
template <class Info>
platform::Json RecordListJson(const std::vector<std::shared_ptr<Info>>& list) {
  platform::Json json = platform::Json::array();
  for (const auto& record : list) json.push_back(*record);
  return json;
}

/// The records of a saved list; anything but an array is an empty list.
template <class Info>
std::vector<std::shared_ptr<Info>> ReadRecordList(const platform::Json& json) {
  std::vector<std::shared_ptr<Info>> list;
  if (!json.is_array()) return list;
  for (const platform::Json& element : json) list.push_back(std::make_shared<Info>(element.get<Info>()));
  return list;
}

inline platform::Json TreeListJson(const TreeList& list) {
  return RecordListJson(list);
}
inline TreeList ReadTreeList(const platform::Json& json) {
  return ReadRecordList<TreeInfo>(json);
}

}  // namespace knoll
