/*
 * Feeds small files written to the test directory through ReadTable and checks both the cells that
 * come back and the wording of errors.
 */
#include "table.h"

#include <gtest/gtest.h>

#include <fstream>

namespace painter {
namespace {

// Overwrites a file of the same name, so the cases below can share one; the stream is closed
// before the path is returned.
std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
  std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(file) << text;
  return file;
}

TEST(Table, ReadsQuotedCellsWithCommasQuotesAndCarriageReturns) {
  auto rows =
      ReadTable(WriteFile("quoted.csv", "tree,bark,months\r\nprunus,\"grey, \"\"rough\"\"\",\"3,4\"\r\n"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["bark"], "grey, \"rough\"");
  std::vector<bool> months = rows[0].Months("months");
  // Months are flagged from index 0, so "3,4" sets 2 and 3; the count below rules out extras.
  EXPECT_TRUE(months[2] && months[3]);
  EXPECT_EQ(std::count(months.begin(), months.end(), true), 2);
}

TEST(Table, NamesTheLineAndColumnOfBadInput) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {{"a,b\n1\n", ":2: 1 cells, the header has 2"},
                        {"a,b\n1,\"2\n", "a quote is not closed"},
                        {"", "is empty"}};
  for (const auto& c : cases) {
    try {
      ReadTable(WriteFile("bad.csv", c.text));
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // This table reads without error, since its shape is right; x and 13 fail only when asked for as
  // a number and a month.
  auto rows = ReadTable(WriteFile("cells.csv", "n,m\nx,13\n"));
  EXPECT_THROW(rows[0].Number("n"), std::runtime_error);
  EXPECT_THROW(rows[0].Months("m"), std::runtime_error);
  EXPECT_THROW(rows[0]["missing"], std::runtime_error);
}

}  // namespace
}  // namespace painter
