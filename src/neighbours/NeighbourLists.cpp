/*
 * Keeps id lists as text joined by ';', which the editing functions split, change and join again.
 * Order carries meaning in the neighbour list, where the newest entry stands first. AllowShare
 * compares two share marks, also parted by ';', to decide whether the hill may be shared now.
 */
#include "neighbours/NeighbourLists.h"

#include <algorithm>

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr std::size_t kHillIdLength = 32;
constexpr int kMostCopies = 5;
constexpr std::size_t kOlderEntriesKept = 100;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool IsHillId(std::string_view id) {
  return id.size() == kHillIdLength && std::all_of(id.begin(), id.end(), IsHexDigit);
}

// Dropping empty parts makes stray separators harmless: ";a;;b" gives "a" and "b".
std::vector<std::string> SplitIds(std::string_view list) {
  std::vector<std::string> ids;
  for (const std::string_view part : BasicMethod::Split(list, ';'))
    if (!part.empty()) ids.emplace_back(part);
  return ids;
}

std::string JoinIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const std::string& id : ids) {
    if (!joined.empty()) joined += ';';
    joined += id;
  }
  return joined;
}

std::string AddNeighbour(std::string_view list, std::string_view newid) {
  if (newid.empty()) return std::string(list);
  std::vector<std::string> ids = SplitIds(list);
  // With five copies already there the list comes back as it was; the id is not moved to the front
  // either.
  if (std::count(ids.begin(), ids.end(), newid) >= kMostCopies) return std::string(list);
  // Cut before the insertion, so a list of 101 entries drops its oldest, takes the new one and has
  // 101 again.
  if (ids.size() > kOlderEntriesKept) ids.resize(kOlderEntriesKept);
  ids.insert(ids.begin(), std::string(newid));
  return JoinIds(ids);
}

bool IsListed(std::string_view list, std::string_view id) {
  if (id.empty()) return false;
  const std::vector<std::string> ids = SplitIds(list);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string RemoveFirstCopy(std::string_view list, std::string_view id) {
  std::vector<std::string> ids = SplitIds(list);
  const auto first = std::find(ids.begin(), ids.end(), id);
  if (first != ids.end()) ids.erase(first);
  return JoinIds(ids);
}

std::string AddForbiddenTo(std::string_view forbid, std::string_view id) {
  // An empty list starts from "0", so the first blocked id gives "0;" and the id.
  const std::string base = forbid.empty() ? std::string(kNoForbidden) : std::string(forbid);
  if (id.empty() || id.find(';') != std::string_view::npos || IsListed(base, id)) return base;
  return base + ";" + std::string(id);
}

// The first part is the day, the second the diary index or "blank" for a hill-only share. After
// "5;3", both "5;blank" and "5;3" are refused, while "5;4" and "6;blank" pass; after "5;blank",
// "5;4" passes. With an earlier share on record, a mark of fewer than two parts is refused.
bool AllowShare(std::string_view share_info, std::string_view last_share_info) {
  if (share_info.empty() || share_info == last_share_info) return false;
  if (last_share_info.empty()) return true;
  const std::vector<std::string_view> share = BasicMethod::Split(share_info, ';');
  const std::vector<std::string_view> last = BasicMethod::Split(last_share_info, ';');
  if (share.size() < 2 || last.size() < 2) return false;
  if (share[0] == last[0] && (share[1] == "blank" || share[1] == last[1])) return false;
  return true;
}

}  // namespace knoll
