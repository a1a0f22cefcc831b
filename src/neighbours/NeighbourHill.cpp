/*
 * Turns another player's share document into a NeighbourHill, checking each part before it is
 * kept. ReadShare gives up on the whole document when the tree list or a valid hill id is missing;
 * other parts fall back one by one, a bad plant being left out and a bad language becoming 0. The
 * name and text helpers also serve callers that put players' words into lists or speech.
 */
#include "neighbours/NeighbourHill.h"

#include <cmath>

#include "garden/TreeRules.h"
#include "neighbours/NeighbourLists.h"
#include "shell/Utf16.h"

namespace knoll {
namespace {

constexpr int kLanguages = 4;
constexpr int kFlowerKinds = 14;
constexpr int kFlowerColours = 7;
/// The planting layers lie between the backdrop (0) and the air (5).
constexpr int kFirstPlantLayer = 1;
constexpr int kLastPlantLayer = 4;
constexpr std::size_t kMostDateBytes = 16;

std::string TextAt(const platform::Json& values, const char* key) {
  const auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The text cut at a whole character within the bound.
std::string Bounded(std::string text, std::size_t most) {
  if (text.size() <= most) return text;
  // Steps back over UTF-8 continuation bytes until the cut falls where a character starts. Two
  // letters and a three-byte character with a bound of 4 start at byte 4, step back to 2 and keep
  // the two letters.
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

bool Finite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::string OneCharacterName(std::string_view typed) {
  std::size_t start = 0;
  // Leading blanks, the ideographic one included, are no name.
  while (start < typed.size()) {
    if (typed[start] == ' ') {
      // A plain blank is one byte, while the ideographic one takes three in UTF-8, hence the two
      // step widths.
      ++start;
    } else if (typed.substr(start, 3) == "\u3000") {
      start += 3;
    } else {
      break;
    }
  }
  const std::string first = FirstCharacter(typed.substr(start));
  // ';' joins id lists and '|' parts the fields of a comment, so a name made of either would split
  // the text that carries it. The replacement character stands for text that could not be decoded.
  if (first == ";" || first == "|" || first == "\uFFFD") return "";
  return first;
}

// The marks are ASCII, which never occurs inside a longer UTF-8 character, so changing single
// bytes leaves other characters whole: "a$<b>" becomes "a (b)".
std::string UnmarkedWords(std::string text) {
  for (char& c : text) {
    if (c == '$' || c == '|') c = ' ';
    if (c == '<') c = '(';
    if (c == '>') c = ')';
  }
  return text;
}

// Kinds run from 0 to 13, colours from 0 to 6 and layers from 1 to 4.
bool CanFlowerBePlaced(const SunflowerInfo& info) {
  return info.Flower >= 0 && info.Flower < kFlowerKinds && info.Color >= 0 && info.Color < kFlowerColours &&
         info.LayerValue >= kFirstPlantLayer && info.LayerValue <= kLastPlantLayer &&
         !info.Birthday.IsZero() && Finite(info.Scale) && Finite(info.Pos) && std::isfinite(info.LeftDay);
}

std::optional<NeighbourHill> ReadShare(const platform::Json& values) {
  if (!values.is_object()) return std::nullopt;
  const auto trees = values.find("neighbor_trees");
  if (trees == values.end() || !trees->is_array()) return std::nullopt;
  NeighbourHill hill;
  hill.id = TextAt(values, "neighbor_id");
  if (!IsHillId(hill.id)) return std::nullopt;
  for (const auto& record : ReadTreeList(*trees)) {
    // The bound counts plants kept, so records that cannot stand use up none of the 600 places.
    if (hill.trees.size() >= kMostSharedPlants) break;
    if (CanBePlaced(*record)) hill.trees.push_back(record);
  }
  const auto flowers = values.find("neighbor_flowers");
  if (flowers != values.end() && flowers->is_array()) {
    for (const auto& item : *flowers) {
      if (hill.flowers.size() >= kMostSharedPlants) break;
      auto flower = std::make_shared<SunflowerInfo>(item.get<SunflowerInfo>());
      if (CanFlowerBePlaced(*flower)) hill.flowers.push_back(std::move(flower));
    }
  }
  hill.name = OneCharacterName(TextAt(values, "neighbor_name"));
  const auto langue = values.find("neighbor_langue");
  if (langue != values.end() && langue->is_number_integer()) {
    // Read in 64 bits and narrowed after the range test: 4294967297 cut to 32 bits would pass as
    // language 1, but here it falls outside 0 to 3 and gives 0.
    const auto number = langue->get<std::int64_t>();
    hill.langue = number >= 0 && number < kLanguages ? static_cast<int>(number) : 0;
  }
  const auto diary = values.find("sharedDiary");
  if (diary != values.end() && diary->is_string()) {
    // Set for an empty page too, so callers can tell it from a share without a diary.
    hill.hasDiary = true;
    // The bound is applied after the conversion, so it holds for the bytes that are kept.
    hill.diary = Bounded(ToUtf8(ToUtf16(diary->get<std::string>())), kMostDiaryBytes);
    hill.diaryDate = Bounded(ToUtf8(ToUtf16(TextAt(values, "sharedDiary_date"))), kMostDateBytes);
  }
  return hill;
}

}  // namespace knoll
