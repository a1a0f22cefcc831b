#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace knoll::backend {

/// The three branches of the server's text table and the four languages of its columns.
enum class TextBranch { announce, ads, plot };
enum class TextLanguage { cn, cnt, en, ja };

/// The texts that the game fetches by id: announcements, the merchant's lines and the letters, each
/// in four languages, plus the word list. Loaded once at start; an operator overrides a shipped
/// table by putting a file of the same name into the data folder's "tables/".
class Texts {
 public:
  /// The shipped tables, each replaced by its copy in `operatorDir` when there is one. Nothing when a
  /// table cannot be read or is malformed; `error` then names the file and the line.
  /// The word list is packed with `wordListKey` as the game expects it.
  static std::optional<Texts> Load(const std::filesystem::path& operatorDir, const std::string& wordListKey,
                                   std::string& error);

  /// The text of an entry, or nothing when no table holds it in that language. Two entries stand
  /// without a table: 51 of the announcements (the server is not busy) and 1510 of the merchant's
  /// branch (the latest version, the game's own), unless a table sets them. A day's story and its
  /// link (announcements 1000MMDD0 and 1000MMDD1) fall back to those of the nearest day before
  /// that has one, so that a story written for a solar term is told until the next one.
  std::optional<std::string> Find(TextBranch branch, TextLanguage language, std::int64_t id) const;

  /// The word list file that the game downloads: the entries joined and scrambled.
  const std::string& WordList() const { return words_; }

 private:
  using Row = std::array<std::string, 4>;
  using Table = std::map<std::int64_t, Row>;

  std::optional<std::string> Cell(TextBranch branch, TextLanguage language, std::int64_t id) const;
  std::optional<std::string> EarlierStory(TextLanguage language, std::int64_t id) const;

  std::array<Table, 3> tables_;
  std::string words_;
};

}  // namespace knoll::backend
