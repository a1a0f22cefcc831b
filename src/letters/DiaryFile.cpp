#include "letters/DiaryFile.h"

#include <algorithm>

#include "platform/store/Csv.h"

namespace knoll::DiaryFile {
namespace {

/// How a text ends: where its last row begins (after the last line feed outside quotes) and whether it
/// ends inside a quoted cell, as a row cut short within its text does.
struct Ending {
  std::size_t lastRow = 0;
  bool quoted = false;
};

Ending EndingOf(std::string_view text) {
  Ending ending;
  bool cellStart = true;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (ending.quoted) {
      if (c != '"') continue;
      if (at + 1 < text.size() && text[at + 1] == '"')
        ++at;
      else
        ending.quoted = false;
    } else if (c == '"' && cellStart) {
      ending.quoted = true;
    } else if (c == '\n') {
      ending.lastRow = at + 1;
    }
    cellStart = !ending.quoted && (c == ',' || c == '\n');
  }
  return ending;
}

}  // namespace

platform::Path PathIn(const platform::Path& dataDir) {
  return dataDir / kName;
}

std::string Line(const Page& page) {
  return platform::CsvLine({page.date, page.time, page.text});
}

std::vector<Page> Pages(std::string_view bytes) {
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(bytes);
  std::vector<Page> pages;
  pages.reserve(rows.empty() ? 0 : rows.size() - 1);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const platform::CsvRow& cells = rows[row];
    const auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); };
    pages.push_back({cell(0), cell(1), cell(2)});
  }
  return pages;
}

std::optional<std::string> Addition(std::string_view bytes, const Page& page) {
  const std::string line = Line(page);
  std::string_view body = bytes;
  if (body.starts_with(platform::kUtf8ByteOrderMark)) body.remove_prefix(platform::kUtf8ByteOrderMark.size());
  if (body.empty()) return platform::CsvFile({{"date", "time", "diary"}, {page.date, page.time, page.text}});

  const Ending ending = EndingOf(body);
  const std::string_view tail = body.substr(ending.lastRow);
  // A header cut short is no row to finish; the page then starts on a line of its own.
  if (ending.lastRow > 0 && !tail.empty() && line.starts_with(tail)) return line.substr(tail.size());
  const std::vector<Page> pages = Pages(body);
  if (std::find(pages.begin(), pages.end(), page) != pages.end()) return std::nullopt;
  std::string added;
  if (ending.quoted) added += '"';
  if (!tail.empty()) added += '\n';
  return added + line;
}

bool File(platform::FileSystem& files, const platform::Path& file, const Page& page) {
  platform::FileContents contents = files.ReadFile(file);
  if (contents.error && !platform::IsMissing(contents.error)) return false;
  const std::optional<std::string> added = Addition(contents.bytes, page);
  return !added || !files.AppendFile(file, *added);
}

}  // namespace knoll::DiaryFile
