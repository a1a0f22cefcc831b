#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/DateTime.h"

namespace knoll {

/// The story of a day and its link are the server's text entries of this key followed by "0" and "1":
/// "1000", then the month and the day with two digits each.
std::string StoryDayKey(const platform::DateTime& day);

/// The story told on a day that has none of its own.
inline constexpr int kFallbackStory = 100000001;

/// A story as it shows: its title with the subtitle beneath in smaller type, and its text.
struct StoryPage {
  std::string title;
  std::string body;
};

/// Title, subtitle and text are the parts of a story between its '$'; a missing part is empty. A '|' of the
/// text is a line break.
StoryPage SplitStory(std::string_view story);

/// The id under which one of a day's comment walls is kept.
std::string WallRecordId(std::string_view dayKey, int index);

/// The walls a story's comments are spread over.
inline constexpr int kWallCount = 5;

/// Which wall a player writes on: the one wall of all when the server says "normal", else the wall of
/// the player's seed depot when `useDepot` (and there is one), else `drawn`.
int ChooseWall(std::string_view foreignDiary, bool useDepot, std::optional<int> depot, int drawn);

/// An entry of a wall removed by a dislike.
inline constexpr std::string_view kRemovedComment = "?";

/// The comments of a stored wall, still scrambled, when it was written on that day; nothing for a wall of
/// another day or a text that is no wall.
std::optional<std::vector<std::string>> ReadWall(std::string_view record, std::string_view dayKey);

/// The stored text of a wall: the day's key and the comments, in that order.
std::string WriteWall(std::string_view dayKey, const std::vector<std::string>& comments);

/// A comment as it is sent: the text, and beneath it the signature after two hyphens when there is one.
std::string SignedComment(std::string_view comment, std::string_view signature);

/// The comments of the wall that still stand, so that a wall of removed ones shows nothing.
bool AnyStanding(const std::vector<std::string>& comments);

/// The entry shown for `page`: it, or the first standing one after it, wrapping to the start. Nothing
/// when no comment stands.
std::optional<int> ShownFrom(const std::vector<std::string>& comments, int page);

/// The entry before `page` that stands, stepping back over removed ones down to the first entry; from
/// before the first, the last entry.
int StepBack(const std::vector<std::string>& comments, int page);

}  // namespace knoll
