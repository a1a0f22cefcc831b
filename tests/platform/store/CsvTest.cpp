/*
 * These tests pin down the CSV dialect by comparing parsed rows and written lines with exact
 * expected values. Reading accepts more than writing produces, such as carriage returns, blank
 * lines and an unclosed quote. The last test joins the two directions.
 */
#include "platform/store/Csv.h"

#include <gtest/gtest.h>

namespace knoll::platform {
namespace {

using Rows = std::vector<CsvRow>;

TEST(ParseCsv, ReadsQuotedCellsAndKeepsSpaces) {
  // The byte order mark must not become part of the first cell, or "id" would not match. The
  // doubled quotes stand for one quote, and the line feed inside the quotes does not end the row.
  const Rows rows = ParseCsv(
      "\xEF\xBB\xBF"
      "id,date,text\n"
      "1, 2021-3-7 ,\"one, two\"\r\n"
      "2,,\"she said \"\"hi\"\"\nand left\"\n");
  EXPECT_EQ(rows, (Rows{{"id", "date", "text"},
                        {"1", " 2021-3-7 ", "one, two"},
                        {"2", "", "she said \"hi\"\nand left"}}));
}

TEST(ParseCsv, ALastLineWithoutALineFeedCountsAndBlankLinesDoNot) {
  EXPECT_EQ(ParseCsv("a,b\n\r\n\nc,d"), (Rows{{"a", "b"}, {"c", "d"}}));
  EXPECT_EQ(ParseCsv("a\n\"\"\n"), (Rows{{"a"}, {""}})) << "a quoted empty cell is a row";
  EXPECT_EQ(ParseCsv(""), Rows{});
}

TEST(ParseCsv, TextCutShortInsideQuotesGivesWhatCanBeRead) {
  EXPECT_EQ(ParseCsv("a,b\nc,\"unfinished"), (Rows{{"a", "b"}, {"c", "unfinished"}}));
}

TEST(CsvLine, QuotesOnlyWhereNeeded) {
  EXPECT_EQ(CsvLine({"1", "2021-3-7", "plain text"}), "1,2021-3-7,plain text\n");
  EXPECT_EQ(CsvLine({"a,b", "say \"hi\"", "two\nlines", "cr\r", ""}),
            "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\n");
}

TEST(CsvFile, StartsWithAByteOrderMarkAndReadsBack) {
  const Rows rows{{"id", "date", "text"}, {"7", "2026-6-15", "a \"quoted\", long\nletter$page|line"}};
  const std::string text = CsvFile(rows);
  EXPECT_TRUE(text.starts_with(kUtf8ByteOrderMark));
  EXPECT_EQ(ParseCsv(text), rows);
  // A line can be added by plain joining because the file text ends with a line feed: two rows and
  // one more give three.
  EXPECT_EQ(ParseCsv(text + CsvLine({"8", "x", "y"})).size(), 3u);
}

}  // namespace
}  // namespace knoll::platform
