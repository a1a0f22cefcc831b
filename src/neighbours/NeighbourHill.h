#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "garden/PlantRecords.h"
#include "platform/store/Json.h"

namespace knoll {

/// A neighbour's hill as its share document tells it, after every part of it was checked: another player
/// wrote it.
struct NeighbourHill {
  std::string id;
  /// At most one whole character, never ';'.
  std::string name;
  /// A `Language` number, 0 when the share gives none that exists.
  int langue = 0;
  TreeList trees;
  /// Empty when the share holds no flowers.
  std::vector<std::shared_ptr<SunflowerInfo>> flowers;
  bool hasDiary = false;
  std::string diary;
  std::string diaryDate;
};

/// At most this many trees, and as many flowers, are read from a share; more than any view shows.
inline constexpr std::size_t kMostSharedPlants = 600;
/// A shared diary page longer than this is cut.
inline constexpr std::size_t kMostDiaryBytes = 8000;

/// The one-character public name of a player, as typed or as shared: the first whole character, or "" for a
/// blank name or one that would break the lists it travels in.
std::string OneCharacterName(std::string_view typed);

/// Another player's words inside the merchant's speech: neither a page or line break nor markup of theirs.
std::string UnmarkedWords(std::string text);

/// Whether a flower record can stand on a hill: a kind and colour that exist, a planting layer, a birthday
/// and finite numbers.
bool CanFlowerBePlaced(const SunflowerInfo& info);

/// The hill of a share document's values; none when it holds no tree list or no hill id. Plants that cannot
/// stand are left out, and text is kept as plain text within its bounds.
std::optional<NeighbourHill> ReadShare(const platform::Json& values);

}  // namespace knoll
