// The text tables of the sources: comma-separated, a header row, cells quoted when they hold commas.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace painter {

/// One row, by column name. Asking for a missing column is an error naming the table and row.
class Row {
 public:
  Row(std::string where, std::map<std::string, std::string> cells)
      : where_(std::move(where)), cells_(std::move(cells)) {}
  const std::string& operator[](const std::string& column) const;
  double Number(const std::string& column) const;
  /// A cell of month numbers such as "3,4" as a set of flags for January to December.
  std::vector<bool> Months(const std::string& column) const;

 private:
  std::string where_;
  std::map<std::string, std::string> cells_;
};

/// Reads a whole table; a short row, an open quote or an empty file is an error.
std::vector<Row> ReadTable(const std::filesystem::path& file);

}  // namespace painter
