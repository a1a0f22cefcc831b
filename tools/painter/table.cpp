/*
 * Turns comma-separated text into rows whose cells are looked up by column name. ReadTable takes
 * the first record as the header, pairs each later record with it, and gives every row a
 * "file:line" label that the accessors put at the front of their error messages. Cells stay text
 * until a caller asks for a number or months, so a bad value is reported only then, as a
 * std::runtime_error.
 */
#include "table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace painter {

namespace {

/// Splits one record, honouring double quotes; returns false at the end of the input.
bool ReadRecord(std::istream& in, std::vector<std::string>& cells, const std::string& where) {
  cells.clear();
  std::string cell;
  bool quoted = false, any = false;
  char c;
  while (in.get(c)) {
    any = true;
    if (quoted) {
      if (c == '"') {
        // Inside quotes a doubled quote stands for one: "a ""b""" reads as a "b". Peeking tells it
        // from the closing quote without consuming the next character.
        if (in.peek() == '"') {
          cell += '"';
          in.get();
        } else {
          quoted = false;
        }
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.push_back(cell);
      cell.clear();
    } else if (c == '\n') {
      // Reached only outside quotes, so a quoted cell may contain line breaks.
      break;
    } else if (c != '\r') {
      cell += c;
    }
  }
  if (quoted) throw std::runtime_error(where + ": a quote is not closed");
  // A blank line still sets any through its newline and yields one empty cell; only true end of
  // input returns false.
  if (!any) return false;
  cells.push_back(cell);
  return true;
}

}  // namespace

const std::string& Row::operator[](const std::string& column) const {
  auto found = cells_.find(column);
  if (found == cells_.end()) throw std::runtime_error(where_ + ": no column '" + column + "'");
  return found->second;
}

double Row::Number(const std::string& column) const {
  const std::string& text = (*this)[column];
  try {
    size_t used = 0;
    double value = std::stod(text, &used);
    // stod stops at the first character it can't use: "1.5m" uses 3 of 4, so it falls through to
    // the throw.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(where_ + ": '" + column + "' is not a number: '" + text + "'");
}

std::vector<bool> Row::Months(const std::string& column) const {
  std::vector<bool> months(12, false);
  std::stringstream list((*this)[column]);
  std::string item;
  while (std::getline(list, item, ',')) {
    // Stays 0 when stoi throws, so the range check below rejects words too. An empty cell gives no
    // items and leaves all twelve flags false.
    int month = 0;
    try {
      month = std::stoi(item);
    } catch (const std::exception&) {
    }
    if (month < 1 || month > 12)
      throw std::runtime_error(where_ + ": '" + column + "' has no month '" + item + "'");
    months[month - 1] = true;
  }
  return months;
}

std::vector<Row> ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> header, cells;
  if (!ReadRecord(in, header, file.string())) throw std::runtime_error(file.string() + " is empty");
  std::vector<Row> rows;
  // The header is record 1. Blank records are skipped but still counted.
  for (int line = 2; ReadRecord(in, cells, file.string() + ":" + std::to_string(line)); ++line) {
    if (cells.size() == 1 && cells[0].empty()) continue;
    std::string where = file.string() + ":" + std::to_string(line);
    if (cells.size() != header.size())
      throw std::runtime_error(where + ": " + std::to_string(cells.size()) + " cells, the header has " +
                               std::to_string(header.size()));
    std::map<std::string, std::string> byName;
    for (size_t i = 0; i < header.size(); ++i) byName[header[i]] = cells[i];
    rows.emplace_back(where, std::move(byName));
  }
  return rows;
}

}  // namespace painter
