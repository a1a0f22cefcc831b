/*
 * Keeps letters as CSV rows, with row 0 as the header, and refreshes a copy of the old bytes
 * before the whole file is replaced by changed rows. Store parses the file and asks InsertBefore
 * for a place: a place leads to a full rewrite, no place to an append at the end. Rewrite filters
 * the rows through the caller's test. In both, a file that exists but cannot be read goes to
 * PutBackCopy and the call reports failure. Nothing is remembered between calls, since each one
 * reads the file again.
 */
#include "letters/LetterFile.h"

#include <vector>

#include "letters/StoryYear.h"
#include "platform/device/Log.h"
#include "platform/store/Csv.h"
#include "shell/BasicMethod.h"

namespace knoll::LetterFile {
namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
// A stored date whose third part is above this is written month, day, year.
constexpr int kYearLast = 2000;

// An empty row or an id that is not a whole number counts as 0, so a `keep` test has to decide
// what 0 means.
long long RowId(const platform::CsvRow& row) {
  return row.empty() ? 0 : WholeNumber(row[0]).value_or(0);
}

/// The file's bytes, or nothing when it is there and cannot be read; a missing file reads as empty.
std::optional<std::string> ReadOrMissing(platform::FileSystem& files, const platform::Path& file) {
  platform::FileContents contents = files.ReadFile(file);
  if (!contents.error) return std::move(contents.bytes);
  // Missing and unreadable must stay distinct: Store starts a new file on the empty string, but
  // turns to the backup on nullopt.
  if (platform::IsMissing(contents.error)) return std::string();
  return std::nullopt;
}

/// A file that cannot be read is moved aside, so that nothing in it is lost, and its copy takes its place.
/// Without a copy it stays where it is.
void PutBackCopy(platform::FileSystem& files, const platform::Path& file) {
  platform::Log("letter数据有误，读取备份");
  const platform::Path backup = BackupOf(file);
  if (!files.Exists(backup)) return;
  // The copy is read before the damaged file is moved, so a copy that fails to read leaves
  // everything where it was.
  platform::FileContents copy = files.ReadFile(backup);
  if (copy.error || files.RenameFile(file, SetAsideOf(file))) {
    platform::Log("错误：无法恢复信件备份");
    return;
  }
  if (platform::WriteFileBytes(files, copy.bytes, file)) return;
  platform::Log("错误：无法恢复信件备份");
  // The damaged file is better than none.
  if (files.RenameFile(SetAsideOf(file), file)) platform::Log("错误：无法移回信件文件");
}

bool RefreshCopy(platform::FileSystem& files, const platform::Path& file, std::string_view bytes) {
  const platform::Path backup = BackupOf(file);
  if (files.MakeFolders(backup.parent_path())) return false;
  return platform::WriteFileBytes(files, bytes, backup);
}

// Guarantees at least one row, so that callers may take front() as the header. Row 0 is not
// checked to be one.
std::vector<platform::CsvRow> RowsWithHeader(std::string_view bytes) {
  std::vector<platform::CsvRow> rows = platform::ParseCsv(bytes);
  if (rows.empty()) rows.push_back(platform::ParseCsv(kHeader).front());
  return rows;
}

}  // namespace

platform::Path PathIn(const platform::Path& dataDir, bool prologue) {
  return dataDir / (prologue ? kPrologue : kLetters);
}

platform::Path BackupOf(const platform::Path& file) {
  return file.parent_path() / kBackupFolder / file.filename();
}

// The suffix joins the name itself, so "letter.csv" becomes "letter.csv.damaged" in the same
// folder.
platform::Path SetAsideOf(const platform::Path& file) {
  return platform::Path(file).concat(".damaged");
}

std::string StoredText(std::string_view fetched) {
  std::string text;
  text.reserve(fetched.size());
  for (std::size_t at = 0; at < fetched.size();) {
    // The three bytes are compared at every position. In UTF-8 the first of them can only begin a
    // character, so a match never straddles two characters. Near the end substr returns fewer
    // bytes and simply does not match.
    if (fetched.substr(at, kIdeographicSpace.size()) == kIdeographicSpace) {
      text += ' ';
      at += kIdeographicSpace.size();
    } else {
      text += fetched[at++];
    }
  }
  return text;
}

std::string Line(std::string_view id, std::string_view date, std::string_view text) {
  return platform::CsvLine({std::string(id), std::string(date), StoredText(text)});
}

std::string NewFile() {
  return platform::CsvFile({platform::ParseCsv(kHeader).front()});
}

std::optional<platform::DateTime> StoredDate(std::string_view text) {
  std::string dashes(text);
  for (char& c : dashes)
    if (c == '-') c = '/';
  const std::vector<std::string_view> parts = BasicMethod::Split(dashes, '/');
  if (parts.size() != 3) return std::nullopt;
  const auto a = WholeNumber(parts[0]), b = WholeNumber(parts[1]), c = WholeNumber(parts[2]);
  if (!a || !b || !c) return std::nullopt;
  // "4/5/2020" has 2020 in third place, so the month is 4 and the day 5. "2020/4/5" has 5 there
  // and gives the same month and day from the second and third parts. The written year is dropped
  // either way.
  const bool yearLast = *c > kYearLast;
  const platform::DateTime date =
      StoryYearDate(static_cast<int>(yearLast ? *a : *b), static_cast<int>(yearLast ? *b : *c));
  if (date.IsZero()) return std::nullopt;
  return date;
}

std::optional<std::size_t> InsertBefore(const TextRows& rows, const platform::DateTime& storyDate) {
  // The header counts as a row: five rows are four letters and go to the end, six rows are five
  // letters and may take an insert.
  if (rows.size() <= kLettersBeforeInsert + 1) return std::nullopt;
  auto dateOf = [&](std::size_t row) { return StoredDate(rows[row].size() > 1 ? rows[row][1] : ""); };
  const auto last = dateOf(rows.size() - 1);
  if (!last) {
    platform::Log("日期bug");
    return std::nullopt;
  }
  // An equal date also goes to the end, so letters of one day keep the order in which they came.
  if (storyDate >= *last) return std::nullopt;
  // Row 0 is the header and row 1 the first letter, so the search begins at 2. With story days 1,
  // 3, 5, 7 and 9 in rows 1 to 5, a letter for day 6 stops at row 4, in front of day 7.
  for (std::size_t row = 2; row < rows.size(); ++row) {
    const auto date = dateOf(row);
    if (!date) {
      platform::Log("日期bug");
      return std::nullopt;
    }
    if (*date > storyDate) return row;
  }
  return std::nullopt;
}

Stored Store(platform::FileSystem& files, const platform::Path& file, std::string_view id,
             std::string_view date, std::string_view text) {
  const std::optional<std::string> bytes = ReadOrMissing(files, file);
  if (!bytes) {
    PutBackCopy(files, file);
    return Stored::notWritten;
  }
  const std::string line = Line(id, date, text);
  std::vector<platform::CsvRow> rows = RowsWithHeader(*bytes);
  const auto storyDate = StoredDate(date);
  const auto before = storyDate ? InsertBefore(rows, *storyDate) : std::nullopt;
  // The copy is made from the bytes as read, before they are replaced. If it fails, the letter is
  // appended instead, which leaves the existing bytes untouched.
  if (before && RefreshCopy(files, file, *bytes)) {
    // Parsing the finished line gives the inserted row the same cleaned text that an append would
    // write.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(*before), platform::ParseCsv(line).front());
    if (!platform::WriteFileBytes(files, platform::CsvFile(rows), file)) return Stored::notWritten;
    platform::Log("表格中间插入");
    platform::Log("CSV信件保存成功！");
    return Stored::inserted;
  }
  if (before) platform::Log("错误：信件备份失败，改为末尾增加");
  // A new file gets its header; a file whose last line was cut short gets its line ended first.
  std::string added = bytes->empty() ? NewFile() : "";
  if (!bytes->empty() && bytes->back() != '\n') added += '\n';
  added += line;
  // AppendFile returns an error, so a true value here means failure, whereas WriteFileBytes
  // returns true for success.
  if (files.AppendFile(file, added)) return Stored::notWritten;
  platform::Log("表格末尾增加");
  platform::Log("CSV信件保存成功！");
  return Stored::appended;
}

bool Rewrite(platform::FileSystem& files, const platform::Path& file,
             const std::function<bool(long long)>& keep) {
  platform::FileContents contents = files.ReadFile(file);
  if (contents.error) {
    platform::Log("修复失败，读取备份");
    if (!platform::IsMissing(contents.error)) PutBackCopy(files, file);
    return false;
  }
  // The copy holds the rows from before the filter, so rows dropped below can still be found in it
  // until the next refresh.
  if (!RefreshCopy(files, file, contents.bytes)) {
    platform::Log("备份失败");
    return false;
  }
  const std::vector<platform::CsvRow> rows = RowsWithHeader(contents.bytes);
  std::vector<platform::CsvRow> kept{rows.front()};
  // `keep` is asked exactly once per row, in file order. A test that remembers earlier ids, as the
  // one in NewLettre::DeleteRepeat does, relies on this.
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (keep(RowId(rows[row])))
      kept.push_back(rows[row]);
    else
      platform::Log("delete letter:" + (rows[row].empty() ? std::string() : rows[row][0]));
  }
  return platform::WriteFileBytes(files, platform::CsvFile(kept), file);
}

void Create(platform::FileSystem& files, const platform::Path& file) {
  if (files.MakeFolders(file.parent_path())) platform::Log("错误：无法创建信件文件夹");
  if (!files.Exists(file)) {
    if (platform::WriteFileBytes(files, NewFile(), file)) platform::Log("创建CSV信件！");
    return;
  }
  const platform::Path backup = BackupOf(file);
  // An existing copy is not overwritten here; only Store's insert and Rewrite refresh it.
  if (files.Exists(backup)) return;
  if (!RefreshCopy(files, file, platform::ReadFileBytes(files, file))) platform::Log("错误：信件备份失败");
}

}  // namespace knoll::LetterFile
