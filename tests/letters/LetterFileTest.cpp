/*
 * Checks the letter file on a real disk, byte for byte: its header and quoting, the place where a
 * new letter goes, and what remains when an operation fails. Most tests write a starting file with
 * Letters() or Write(), call Store(), Create() or Rewrite(), and compare the bytes or the order of
 * ids. Failures come from a FaultyFileSystem wrapped around the real one, while the results are
 * read through the real one. The backup and the file set aside lie at paths derived from the
 * letter file's own.
 */
#include "letters/LetterFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "platform/store/Csv.h"
#include "platform/store/FaultyFileSystem.h"

namespace knoll {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

/// A data folder of its own for each test, with its letter file.
class LetterFileTest : public ::testing::Test {
 protected:
  LetterFileTest() {
    // The test's name and the process id are both in the path, so tests running at the same time
    // in separate processes do not share a folder.
    folder =
        std::filesystem::temp_directory_path() /
        ("knoll-letterfile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
    // Leftovers of an earlier run under the same name and process id are removed first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = LetterFile::PathIn(folder, false);
  }
  ~LetterFileTest() override { std::filesystem::remove_all(folder); }

  std::string Bytes(const platform::Path& path) { return platform::ReadFileBytes(files, path); }
  void Write(const platform::Path& path, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileBytes(files, bytes, path));
  }
  /// The ids of the file's rows, in order.
  std::string Ids() {
    std::string ids;
    const auto rows = platform::ParseCsv(Bytes(file));
    // Row 0 is the header, so the ids begin at row 1.
    for (std::size_t row = 1; row < rows.size(); ++row) ids += (ids.empty() ? "" : " ") + rows[row][0];
    return ids;
  }
  /// A file of letters with these ids and dates.
  void Letters(const std::vector<std::pair<std::string, std::string>>& letters) {
    // The rows are written directly and in the order given, so this neither sorts them nor makes a
    // backup as Store() may.
    std::string bytes = kBom + "id,date,text\n";
    for (const auto& [id, date] : letters) bytes += id + "," + date + ",words " + id + "\n";
    Write(file, bytes);
  }

  platform::Path folder, file;
  platform::RealFileSystem files;
};

TEST_F(LetterFileTest, ANewFileHoldsItsHeaderAndEachLetterInTheGamesForm) {
  LetterFile::Create(files, file);
  EXPECT_EQ(Bytes(file), kBom + "id,date,text\n");
  EXPECT_EQ(LetterFile::Store(files, file, "1001", "2026/3/21", "Dear friend,|hello$page two"),
            LetterFile::Stored::appended);
  EXPECT_EQ(LetterFile::Store(files, file, "1002", "2026/4/4", "He said \"Hold on.\""),
            LetterFile::Stored::appended);
  // The wide space between the words is stored as an ordinary one.
  EXPECT_EQ(LetterFile::Store(files, file, "1003", "2026/4/20", "两个\xE3\x80\x80空格"),
            LetterFile::Stored::appended);
  EXPECT_EQ(LetterFile::Store(files, file, "1004", "2026/5/5", "plain|line"), LetterFile::Stored::appended);
  // A comma or a quote puts the text in quotes, and inner quotes are doubled. A bar alone, as in
  // 1004, does not.
  EXPECT_EQ(Bytes(file), kBom +
                             "id,date,text\n"
                             "1001,2026/3/21,\"Dear friend,|hello$page two\"\n"
                             "1002,2026/4/4,\"He said \"\"Hold on.\"\"\"\n"
                             "1003,2026/4/20,两个 空格\n"
                             "1004,2026/5/5,plain|line\n");
}

TEST_F(LetterFileTest, ALetterOfAMissingFileStartsItWithItsHeader) {
  LetterFile::Store(files, file, "920260615", "2026/6/15", "a postcard");
  EXPECT_EQ(Bytes(file), kBom + "id,date,text\n920260615,2026/6/15,a postcard\n");
}

TEST_F(LetterFileTest, AnOlderLetterGoesBeforeTheFirstLaterOneOnceFiveAreFiled) {
  // With four letters, an older one still goes at the end.
  Letters({{"1001", "2026/3/21"}, {"1002", "2026/4/4"}, {"1004", "2026/5/5"}, {"1005", "2026/5/21"}});
  EXPECT_EQ(LetterFile::Store(files, file, "1003", "2026/4/20", "x"), LetterFile::Stored::appended);
  EXPECT_EQ(Ids(), "1001 1002 1004 1005 1003");

  Letters({{"1001", "2026/3/21"},
           {"1002", "2026/4/4"},
           {"1004", "2026/5/5"},
           {"1005", "2026/5/21"},
           {"1006", "2026/6/5"}});
  const std::string before = Bytes(file);
  // The first row with a later date is 1004 of 5 May, so the letter of 20 April goes before it.
  EXPECT_EQ(LetterFile::Store(files, file, "1003", "2026/4/20", "x"), LetterFile::Stored::inserted);
  EXPECT_EQ(Ids(), "1001 1002 1003 1004 1005 1006");
  // The copy holds the file as it was before the insert.
  EXPECT_EQ(Bytes(LetterFile::BackupOf(file)), before);
  // The first letter is never preceded.
  EXPECT_EQ(LetterFile::Store(files, file, "1000", "2026/3/21", "x"), LetterFile::Stored::inserted);
  // Letter 1000 has the same date as 1001, so the first later row is 1002 and it lands between the
  // two.
  EXPECT_EQ(Ids(), "1001 1000 1002 1003 1004 1005 1006");
}

TEST_F(LetterFileTest, StoredDatesSortByTheirDayInTheStoryYear) {
  struct Case {
    const char* text;
    int year, month, day;
  };
  // The written year is ignored: 21 March to 31 December fall in 2020, and the days up to 20 March
  // in 2021. The year may come first or last, and 29 February becomes the 28th because 2021 has no
  // leap day.
  const Case cases[] = {
      {"2021/3/21", 2020, 3, 21}, {"2021/3/20", 2021, 3, 20},   {"3/1/2027", 2021, 3, 1},
      {"2028-2-29", 2021, 2, 28}, {"2026/12/31", 2020, 12, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LetterFile::StoredDate(c.text), platform::DateTime::Make(c.year, c.month, c.day)) << c.text;
  // Refused are a missing part, parts that are no numbers, and a day that no February has.
  for (const char* bad : {"", "2021/3", "a/b/c", "2021/2/30"})
    EXPECT_FALSE(LetterFile::StoredDate(bad)) << bad;

  // 21 March is the first day of the story, so it comes before the letters of early March.
  Letters({{"1", "2027/2/1"}, {"2", "2027/2/12"}, {"3", "2027/2/26"}, {"4", "2027/3/1"}, {"5", "2027/3/20"}});
  // The new letter sorts as 2020-3-21, before all five rows, which fall in 2021. It still goes
  // second, because nothing is put before the first letter.
  LetterFile::Store(files, file, "6", "2027/3/21", "x");
  EXPECT_EQ(Ids(), "1 6 2 3 4 5");
}

TEST_F(LetterFileTest, AFileThatCannotBeReadIsSetAsideAndItsCopyPutBack) {
  Letters({{"1001", "2026/3/21"}, {"1002", "2026/4/4"}});
  const std::string letters = Bytes(file);
  // On a file that exists, Create() leaves a backup, here of two letters. The file is then given a
  // third, so that the copy and the file can be told apart.
  LetterFile::Create(files, file);
  ASSERT_EQ(Bytes(LetterFile::BackupOf(file)), letters);
  Letters({{"1001", "2026/3/21"}, {"1002", "2026/4/4"}, {"1003", "2026/4/20"}});
  const std::string unreadable = Bytes(file);

  platform::FaultyFileSystem faulty(files);
  // The first operation of Store() fails, so it sets the file aside, puts the backup in its place
  // and reports notWritten without adding 1004.
  faulty.FailAt(1, platform::Fault::ioError);
  EXPECT_EQ(LetterFile::Store(faulty, file, "1004", "2026/5/5", "x"), LetterFile::Stored::notWritten);
  EXPECT_EQ(Bytes(file), letters);
  EXPECT_EQ(Bytes(LetterFile::SetAsideOf(file)), unreadable);
}

TEST_F(LetterFileTest, AWriteThatFailsLeavesTheWholeOldFile) {
  Letters({{"1001", "2026/3/21"},
           {"1002", "2026/4/4"},
           {"1004", "2026/5/5"},
           {"1005", "2026/5/21"},
           {"1006", "2026/6/5"}});
  const std::string before = Bytes(file);
  platform::FaultyFileSystem faulty(files);
  // Every operation of the insert in turn, each failing: the file is always whole, old or new.
  for (std::size_t at = 1;; ++at) {
    // Each round starts from the same old file, whatever the round before left.
    Write(file, before);
    faulty.FailAt(at, platform::Fault::diskFull);
    const LetterFile::Stored stored = LetterFile::Store(faulty, file, "1003", "2026/4/20", "x");
    // A fault that never struck means the insert has fewer operations than this, so all of them
    // have been tried.
    if (!faulty.Struck()) break;
    const std::string ids = Ids();
    // The third order has the new letter at the end instead of in its place, which is accepted
    // because no letter is lost.
    EXPECT_TRUE(ids == "1001 1002 1004 1005 1006" || ids == "1001 1002 1003 1004 1005 1006" ||
                ids == "1001 1002 1004 1005 1006 1003")
        << at << ": " << ids;
    // The answer must match the file: notWritten exactly when the new letter is not there.
    EXPECT_EQ(stored == LetterFile::Stored::notWritten, ids == "1001 1002 1004 1005 1006") << at;
  }
}

TEST_F(LetterFileTest, ALastLineCutShortIsEndedBeforeTheNextLetter) {
  Write(file, kBom + "id,date,text\n1001,2026/3/21,cut sho");
  // The file ends without a line break. If none were added first, the new row would run on in the
  // text of 1001 and its id would not be found.
  LetterFile::Store(files, file, "1002", "2026/4/4", "next");
  EXPECT_EQ(Ids(), "1001 1002");
}

TEST_F(LetterFileTest, ARewriteKeepsTheRowsAskedForAndAQuotedTextWhole) {
  Write(file, kBom +
                  "id,date,text\n1001,2026/3/21,\"two|lines,\nand a break\"\n1002,2026/4/4,b\n"
                  "1001,2026/3/22,again\nnot-an-id,2026/3/22,lost\n9202603210,2026/3/21,day\n");
  // Holding 0 from the start makes the test refuse an id of 0 as well as the second 1001. The last
  // id in the file does not fit in 32 bits, hence long long.
  std::set<long long> seen{0};
  ASSERT_TRUE(LetterFile::Rewrite(files, file, [&seen](long long id) { return seen.insert(id).second; }));
  EXPECT_EQ(Bytes(file), kBom +
                             "id,date,text\n1001,2026/3/21,\"two|lines,\nand a break\"\n1002,2026/4/4,b\n"
                             "9202603210,2026/3/21,day\n");

  platform::FaultyFileSystem faulty(files);
  const std::string kept = Bytes(file);
  faulty.FailAt(3, platform::Fault::ioError);  // the copy of the file
  // This test refuses every row, so a rewrite that went on after the failure would show as lost
  // letters.
  EXPECT_FALSE(LetterFile::Rewrite(faulty, file, [](long long) { return false; }));
  EXPECT_EQ(Bytes(file), kept);
}

}  // namespace
}  // namespace knoll
