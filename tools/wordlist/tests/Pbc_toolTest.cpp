/*
 * Runs the three list operations on real files in a temporary folder and compares the written
 * bytes. The fixture gives every test an empty folder, which a test fills with a source list or
 * leaves bare.
 */
#include "Pbc_tool.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "backend/WordList.h"

namespace knoll::wordlist {
namespace {

class ListFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    folder =
        std::filesystem::temp_directory_path() /
        ("knoll-wordlist-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The temporary stream closes at the end of the statement, so the text is in the file before an
  // operation reads it.
  void Source(std::string_view text) const { std::ofstream(folder / "pbc0.txt", std::ios::binary) << text; }
  std::string Written(const char* name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path folder;
};

TEST_F(ListFolder, EncryptsWhatTheGameUnscrambles) {
  Source("\u3400\u3400,\u574f\u8bdd,bad");
  ASSERT_TRUE(EncryptTxt(folder, "\u0251\u0263\u0278\u0288\u02a4"));
  const std::string packed = Written("pbc_encrypt.txt");
  EXPECT_NE(packed, "\u3400\u3400,\u574f\u8bdd,bad");
  // Scrambling a second time with the same key restores the text.
  EXPECT_EQ(backend::Scramble(packed, "\u0251\u0263\u0278\u0288\u02a4"), "\u3400\u3400,\u574f\u8bdd,bad");
}

TEST_F(ListFolder, DropsRepeatsAndFindsSingleCharacters) {
  // Six words, four of them distinct; the last piece is a bare newline and is dropped.
  Source("\u574f,bad,\u574f\u8bdd,bad,x,\u574f,\n");
  ASSERT_TRUE(DeleteRepeat(folder));
  EXPECT_EQ(Written("pbc_noRepeat.txt"), "\u574f,bad,\u574f\u8bdd,x,");
  ASSERT_TRUE(FindSingle(folder));
  EXPECT_EQ(Written("single.txt"), "\u574f,x,");
}

TEST_F(ListFolder, FailsWithoutItsSource) {
  EXPECT_FALSE(EncryptTxt(folder, "k"));
  EXPECT_FALSE(DeleteRepeat(folder));
  EXPECT_FALSE(FindSingle(folder));
}

}  // namespace
}  // namespace knoll::wordlist
