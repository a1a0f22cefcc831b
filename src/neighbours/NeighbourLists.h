#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace knoll {

/// A hill id is 32 hexadecimal digits; anything else another player sent names no hill.
bool IsHillId(std::string_view id);

/// The entries of a list of ids joined by ';', empty ones left out.
std::vector<std::string> SplitIds(std::string_view list);
std::string JoinIds(const std::vector<std::string>& ids);

/// The neighbour list with a hill added in front: at most five copies of one id, and the newest entry with
/// the 100 before it.
std::string AddNeighbour(std::string_view list, std::string_view newid);
bool IsListed(std::string_view list, std::string_view id);
/// The list without the first copy of the id; the other copies stay.
std::string RemoveFirstCopy(std::string_view list, std::string_view id);

/// The blocked-hill list: "0" when empty, then ";" and an id for each blocked hill.
inline constexpr std::string_view kNoForbidden = "0";
/// The list with the id blocked; "", an id holding ';' or one listed already changes nothing.
std::string AddForbiddenTo(std::string_view forbid, std::string_view id);

/// The hill is shared at most once a day; on the same day a diary page with a new index may follow, and after
/// a diary share a hill-only share waits for the next day.
bool AllowShare(std::string_view share_info, std::string_view last_share_info);

}  // namespace knoll
