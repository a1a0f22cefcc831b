#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/DateTime.h"
#include "platform/store/FileSystem.h"
#include "shell/TextTable.h"

namespace knoll {

/// The letters received, in the data folder: "letter.csv", or "wedge.csv" for the prologue. Each row is an
/// id, a date as year/month/day and the letter's text; the first line is the header.
namespace LetterFile {

inline constexpr std::string_view kLetters = "letter.csv";
inline constexpr std::string_view kPrologue = "wedge.csv";
/// The folder of the copies taken before a file is rewritten; each copy keeps its file's name.
inline constexpr std::string_view kBackupFolder = "backup";
inline constexpr std::string_view kHeader = "id,date,text";
/// With no more letters than this, a new one always goes at the end.
inline constexpr std::size_t kLettersBeforeInsert = 4;

/// The file of the run in the data folder, and its copy.
platform::Path PathIn(const platform::Path& dataDir, bool prologue);
platform::Path BackupOf(const platform::Path& file);
/// Where a file that could not be read is kept, out of the way of its backup.
platform::Path SetAsideOf(const platform::Path& file);

/// The text as it is kept: every ideographic space becomes a plain one. Quoting is the line's affair.
std::string StoredText(std::string_view fetched);
/// One row of the file, ended by a line feed.
std::string Line(std::string_view id, std::string_view date, std::string_view text);
/// A whole new file holding only its header.
std::string NewFile();

/// A stored date ("2020/4/4", "4/4/2020" or with '-') as its day in the story year; nothing when it is not
/// three numbers. A third part above 2000 is the year, after the month and the day.
std::optional<platform::DateTime> StoredDate(std::string_view text);

/// Where a letter of this story date goes among the rows (the header is row 0): nothing for the end, else
/// the row it goes before. Five or more letters are needed for an insert, and the first letter is never
/// preceded. A date that cannot be read sends the letter to the end.
std::optional<std::size_t> InsertBefore(const TextRows& rows, const platform::DateTime& storyDate);

/// What became of a letter handed to the file.
enum class Stored { appended, inserted, notWritten };

/// Writes a letter into the file in story order: at the end, or replacing the whole file with the row in
/// its place after the copy was refreshed. A file that cannot be read is set aside and its copy put back;
/// the letter is then not written. Never throws.
Stored Store(platform::FileSystem& files, const platform::Path& file, std::string_view id,
             std::string_view date, std::string_view text);

/// Replaces the file by the rows that `keep` keeps (the header always stays), after refreshing its copy;
/// `keep` sees each row's id as a number (0 when it is none). False, and the file unchanged, when the copy
/// cannot be made or the file cannot be read or replaced; an unreadable file is set aside and its copy put
/// back. Never throws.
bool Rewrite(platform::FileSystem& files, const platform::Path& file,
             const std::function<bool(long long)>& keep);

/// Makes the file with its header when it is missing, and its first copy when there is none.
void Create(platform::FileSystem& files, const platform::Path& file);

}  // namespace LetterFile
}  // namespace knoll
