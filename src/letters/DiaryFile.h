#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/FileSystem.h"

namespace knoll {

/// The finished diary pages, in the data folder: "diary.csv", a header and then one row a page in the order
/// the pages were finished: the date, "d" or "n" for a page written by day or by night, and the text.
namespace DiaryFile {

inline constexpr std::string_view kName = "diary.csv";
inline constexpr std::string_view kHeader = "date,time,diary";

struct Page {
  std::string date;
  std::string time;
  std::string text;

  friend bool operator==(const Page&, const Page&) = default;
};

platform::Path PathIn(const platform::Path& dataDir);

/// The page as a row of the file, ended by a line feed.
std::string Line(const Page& page);

/// The pages of the file's bytes, in order; a row that lacks cells has them empty.
std::vector<Page> Pages(std::string_view bytes);

/// What to add to a file holding `bytes` so that the page becomes its last row: the header first when it
/// has none; the rest of the page's own row when the file ends in its beginning, cut short by a crash; any
/// other row cut short closed first, so that it cannot swallow the page. Nothing when the file holds the
/// page already, so that filing a page twice writes it once.
std::optional<std::string> Addition(std::string_view bytes, const Page& page);

/// Puts the page into the file; true once it is safely there, whether now or before. Never throws.
bool File(platform::FileSystem& files, const platform::Path& file, const Page& page);

}  // namespace DiaryFile
}  // namespace knoll
