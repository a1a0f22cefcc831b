/*
 * Checks how a diary page becomes a CSV row, what must be appended to a file in each state it can
 * be found in, and that filing survives failing file operations. Line() makes the row, Addition()
 * decides which bytes to append, Pages() reads them back, and File() does the work on a file
 * system. The tests share one awkward page, so that quoting is exercised throughout.
 */
#include <gtest/gtest.h>

#include "letters/DiaryFile.h"
#include "platform/store/Csv.h"
#include "platform/store/FaultyFileSystem.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

using DiaryFile::Page;

const std::string kBom(platform::kUtf8ByteOrderMark);
const std::string kHeader = kBom + "date,time,diary\n";
// The text holds a comma, quotes, a line break and characters outside ASCII. The row must
// therefore be quoted, with each inner quote doubled.
const Page kPage{"2026-5-3", "n", "Rain, then \"sun\".\n雨停了 🌧️"};
const std::string kLine = "2026-5-3,n,\"Rain, then \"\"sun\"\".\n雨停了 🌧️\"\n";

TEST(DiaryFileTest, APageIsOneRowInTheGamesForm) {
  EXPECT_EQ(DiaryFile::Line(kPage), kLine);
  EXPECT_EQ(DiaryFile::Line({"2026-5-4", "d", "plain"}), "2026-5-4,d,plain\n");
  EXPECT_EQ(DiaryFile::Pages(kHeader + kLine + "2026-5-4,d,plain\n"),
            (std::vector<Page>{kPage, {"2026-5-4", "d", "plain"}}));
}

TEST(DiaryFileTest, WhatIsAddedDependsOnHowTheFileEnds) {
  const std::string earlier = "2026-5-1,d,first\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> added;
  };
  // The last member is exactly what is to be appended, or nullopt if nothing is. In the case of
  // the page's own row, the file ends in 2026-5-3,n,"Rain, th and only the rest of that row is
  // added.
  const Case cases[] = {
      {"a new file begins with its mark and header", "", kHeader + kLine},
      {"a file of only a mark is new", kBom, kHeader + kLine},
      {"a whole file takes the row", kHeader + earlier, kLine},
      {"a page filed already is not filed again", kHeader + kLine, std::nullopt},
      {"the page's own row cut short is finished", kHeader + kLine.substr(0, 20), kLine.substr(20)},
      {"another row cut in its quotes is closed first", kHeader + "2026-5-2,d,\"half, a", "\"\n" + kLine},
      {"another row cut after its quotes is ended first", kHeader + "2026-5-2,d,whole", "\n" + kLine},
      {"a header cut short gets a line of its own", kBom + "date,ti", "\n" + kLine},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiaryFile::Addition(c.bytes, kPage), c.added) << c.what;
    // Whatever was there before, the page is read back whole as the last one.
    const std::vector<Page> pages = DiaryFile::Pages(c.bytes + c.added.value_or(""));
    ASSERT_FALSE(pages.empty()) << c.what;
    EXPECT_EQ(pages.back(), kPage) << c.what;
  }
}

class DiaryFileFaults : public test::GameHarness {};

TEST_F(DiaryFileFaults, AFailedOrRepeatedFilingLeavesThePageOnceOrNotAtAll) {
  const platform::Path path = DiaryFile::PathIn(dataDir);
  for (const platform::Fault fault : {platform::Fault::ioError, platform::Fault::doneButReported}) {
    for (std::size_t operation = 1; operation <= 2; ++operation) {
      // Every round starts again from one earlier page, so one row afterwards means not filed and
      // two mean filed once.
      ASSERT_TRUE(platform::WriteFileBytes(files, kHeader + "2026-5-1,d,first\n", path));
      platform::FaultyFileSystem faulty(files);
      faulty.FailAt(operation, fault);
      const bool filed = DiaryFile::File(faulty, path, kPage);
      // Read through the real file system, so this shows what reached the file whatever File()
      // reported.
      const auto once = DiaryFile::Pages(platform::ReadFileBytes(files, path));
      ASSERT_TRUE(once.size() == 1 || once.size() == 2);
      // True means it is there; false leaves the draft, and the next try must not write it twice.
      if (filed) {
        EXPECT_EQ(once.back(), kPage);
      }
      // The second try must succeed even if the first had already written the row, and the count
      // must stay at two.
      faulty.Heal();
      EXPECT_TRUE(DiaryFile::File(faulty, path, kPage));
      const auto after = DiaryFile::Pages(platform::ReadFileBytes(files, path));
      ASSERT_EQ(after.size(), 2u);
      EXPECT_EQ(after.back(), kPage);
    }
  }
}

}  // namespace
}  // namespace knoll
