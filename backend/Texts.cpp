/*
 * Loads the text tables and the word list, then answers lookups by branch, language and id. Load
 * takes each file from the operator's folder or the built-in copy, checks it and fills one map per
 * branch; the first problem ends the load with an error text. Find asks the table first, then the
 * built-in entries, and for announcements finally walks back through the calendar. Lookups only
 * read, so nothing changes after loading.
 */
#include "backend/Texts.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "backend/Csv.h"
#include "backend/ShippedTables.h"
#include "backend/WordList.h"

namespace knoll::backend {
namespace {

constexpr std::int64_t kNotBusyId = 51;
constexpr std::int64_t kLatestVersionId = 1510;
constexpr const char* kNotBusy = "ok";

/// Story ids are "1000", the month and day with two digits each, and 0 for the story or 1 for its link.
constexpr std::int64_t kStoryFirst = 100000000;
constexpr std::int64_t kStoryLast = 100099999;
/// Month and day are looked up in a leap year, so that 29 February has a place.
constexpr std::chrono::year kLeapYear{2024};
constexpr int kDaysInLeapYear = 366;

// In the order of TextBranch, as is `shipped` in Load: the same index picks the file, the built-in
// text and the map.
const char* const kFileNames[] = {"announce.csv", "ads.csv", "plot.csv"};
// After the id, the columns follow the order of TextLanguage, whose values index a Row.
const char* const kHeader[] = {"id", "cn", "cnt", "en", "ja"};
constexpr const char* kWordListName = "antiwords.txt";

// An empty file yields an empty string; only a failure to open or read yields nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return content.str();
}

// Accepts digits only, to the end of the cell, and rejects values too large for 64 bits. Leading
// zeros are dropped, so "007" and "7" are the same id and count as a duplicate in Load.
std::optional<std::int64_t> ParseId(std::string_view text) {
  std::int64_t id = 0;
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return id;
}

/// The operator's copy when it exists, else the shipped text.
std::optional<std::string> Source(const std::filesystem::path& operatorDir, const char* name,
                                  std::string_view shipped, std::string& error) {
  const std::filesystem::path path = operatorDir / name;
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return std::string(shipped);
  auto content = ReadFile(path);
  // A copy that exists but cannot be read stops the load instead of quietly giving way to the
  // shipped text.
  if (!content) error = path.string() + ": cannot be read";
  return content;
}

}  // namespace

std::optional<Texts> Texts::Load(const std::filesystem::path& operatorDir, const std::string& wordListKey,
                                 std::string& error) {
  const std::string_view shipped[] = {kShippedAnnounce, kShippedAds, kShippedPlot};
  Texts texts;
  for (std::size_t branch = 0; branch < texts.tables_.size(); ++branch) {
    const char* name = kFileNames[branch];
    const auto content = Source(operatorDir, name, shipped[branch], error);
    if (!content) return std::nullopt;
    std::string problem;
    const auto rows = ParseCsv(*content, problem);
    const auto fail = [&](const std::string& what) {
      error = std::string("tables/") + name + ": " + what;
      return std::nullopt;
    };
    if (!rows) return fail(problem);
    if (rows->empty() ||
        !std::equal(std::begin(kHeader), std::end(kHeader), rows->front().begin(), rows->front().end()))
      return fail("the first line must be id,cn,cnt,en,ja");
    for (std::size_t line = 1; line < rows->size(); ++line) {
      const CsvRow& row = (*rows)[line];
      // A blank line is skipped but still counted, so the row numbers in errors stay in step; the
      // header is row 1.
      if (row.size() == 1 && row.front().empty()) continue;
      const std::string where = "row " + std::to_string(line + 1) + ": ";
      if (row.size() != std::size(kHeader)) return fail(where + "needs five cells");
      const auto id = ParseId(row.front());
      if (!id) return fail(where + "the id is not a number");
      // emplace keeps the first entry and reports false for a repeated id.
      if (!texts.tables_[branch].emplace(*id, Row{row[1], row[2], row[3], row[4]}).second)
        return fail(where + "the id " + row.front() + " comes twice");
    }
  }
  const auto words = Source(operatorDir, kWordListName, kShippedWordList, error);
  if (!words) return std::nullopt;
  texts.words_ = PackWordList(*words, wordListKey);
  return texts;
}

// An empty cell counts as missing, so an untranslated text goes on to Find's fallbacks.
std::optional<std::string> Texts::Cell(TextBranch branch, TextLanguage language, std::int64_t id) const {
  const Table& table = tables_[static_cast<std::size_t>(branch)];
  const auto row = table.find(id);
  if (row == table.end()) return std::nullopt;
  const std::string& text = row->second[static_cast<std::size_t>(language)];
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> Texts::EarlierStory(TextLanguage language, std::int64_t id) const {
  using namespace std::chrono;
  if (id < kStoryFirst || id > kStoryLast) return std::nullopt;
  // For 100002291 this gives 229, so month 2 and day 29; the last digit, 1, asks for the link.
  const auto monthDay = static_cast<unsigned>((id / 10) % 10000);
  const year_month_day asked{kLeapYear, month{monthDay / 100}, day{monthDay % 100}};
  // Rejects impossible dates such as 0230 or month 0 before they are turned into a day count.
  if (!asked.ok()) return std::nullopt;
  const sys_days yearStart{kLeapYear / January / 1};
  const int dayOfYear = static_cast<int>((sys_days{asked} - yearStart).count());
  // Tries the other 365 days once each, nearest first; Find has already tried the day itself.
  for (int back = 1; back < kDaysInLeapYear; ++back) {
    // Adding the year's length keeps the index from going negative: from 1 January (0), one day
    // back is 365, which is 31 December.
    const year_month_day earlier{yearStart + days{(dayOfYear - back + kDaysInLeapYear) % kDaysInLeapYear}};
    // Keeps the last digit, so a link falls back to a link: 100003011 tries 100002291 first.
    const std::int64_t earlierId =
        kStoryFirst +
        (static_cast<unsigned>(earlier.month()) * 100 + static_cast<unsigned>(earlier.day())) * 10 + id % 10;
    if (auto text = Cell(TextBranch::announce, language, earlierId)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> Texts::Find(TextBranch branch, TextLanguage language, std::int64_t id) const {
  // Comes first so that a table entry overrides the built-in answers below.
  if (auto text = Cell(branch, language, id)) return text;
  if (branch == TextBranch::announce && id == kNotBusyId) return kNotBusy;
  if (branch == TextBranch::ads && id == kLatestVersionId) return KNOLL_VERSION;
  if (branch == TextBranch::announce) return EarlierStory(language, id);
  return std::nullopt;
}

}  // namespace knoll::backend
