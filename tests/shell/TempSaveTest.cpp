/*
 * Checks the small key and value document of TempSave, which belongs to one hill, and the raw file
 * reads and writes of ByteHelper. Each relaunch keeps the data folder but lets the check of the
 * hill id run again, so the tests follow the document from run to run: kept, emptied, or set aside
 * when damaged.
 */
#include "shell/TempSave.h"

#include "shell/ByteHelper.h"
#include "shell/EntreSceneState.h"
#include "shell/SaveFiles.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

class TempSaveTest : public test::GameHarness {
 protected:
  /// A new run of the game over the same data folder.
  void Relaunch(const std::string& seedId) {
    NewRun();
    // The id must be set before the first TempSave call of the run, because the check compares the
    // document with it.
    EntreStatics().seed_id = seedId;
  }
};

TEST_F(TempSaveTest, ValuesComeBackWithDefaultsForMissingKeys) {
  EntreStatics().seed_id = "aaaa";
  TempSave::SetInt("langue", 2);
  TempSave::SetString("usedAnnouceId", "17");
  TempSave::SetFloat("volume", 0.5f);
  EXPECT_EQ(TempSave::GetInt("langue", -1), 2);
  EXPECT_EQ(TempSave::GetString("usedAnnouceId", ""), "17");
  EXPECT_FLOAT_EQ(TempSave::GetFloat("volume", 1), 0.5f);
  EXPECT_EQ(TempSave::GetInt("missing", -1), -1);
  // A key of another type reads as its default rather than failing the caller.
  EXPECT_EQ(TempSave::GetInt("usedAnnouceId", 9), 9);
}

TEST_F(TempSaveTest, ADocumentOfAnotherHillIsEmptied) {
  Relaunch("hill-x");
  TempSave::SetInt("langue", 3);
  Relaunch("hill-y");
  EXPECT_EQ(TempSave::GetInt("langue", -1), -1);
  // The emptied document is claimed by the new hill at the next run's check.
  Relaunch("hill-y");
  TempSave::SetInt("langue", 1);
  // This run has the same id as the last one, so the value 1 survives, where a document still
  // unclaimed would be emptied again.
  Relaunch("hill-y");
  EXPECT_EQ(TempSave::GetInt("langue", -1), 1);
}

TEST_F(TempSaveTest, ValuesBeforeTheHillIdIsKnownAreNotChecked) {
  Relaunch("");
  TempSave::SetInt("langue", 2);
  EXPECT_EQ(TempSave::GetInt("langue", -1), 2);
  // With an empty id the check is not marked as done, although values can already be written and
  // read.
  EXPECT_FALSE(Statics<TempSaveState>().alreadyCheck);
}

TEST_F(TempSaveTest, ADamagedDocumentQuitsOnceAndIsSetAsideAtTheNextStart) {
  ASSERT_TRUE(ByteHelper::WriteByteToFile("not a sealed document", dataDir / "temp.hlf"));
  Relaunch("hill-x");
  EXPECT_EQ(TempSave::GetInt("langue", -1), -1);
  EXPECT_EQ(quits, 1);
  // The mark in the store carries the need for repair over to the next start; this run only
  // returns defaults and quits.
  EXPECT_TRUE(store->KeyExists("restore", SaveFiles::kRepairTemp));

  Relaunch("hill-x");
  TempSave::SetInt("langue", 2);
  EXPECT_EQ(TempSave::GetInt("langue", -1), 2);
  // Still 1 after the relaunch: the repair happens without a second quit.
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(store->FileExists(SaveFiles::kRepairTemp));
  // The damaged bytes are kept beside, never destroyed.
  EXPECT_EQ(ByteHelper::ReadFileToByte(dataDir / SaveFiles::SetAsideName("temp.hlf")),
            "not a sealed document");
}

TEST(ByteHelperTest, FilesThatCannotBeReadOrWrittenGiveNothing) {
  World world;
  platform::RealFileSystem files;
  Platform().files = &files;
  const auto path = std::filesystem::temp_directory_path() / ("knoll-bytes-" + std::to_string(::getpid()));
  // The length is given because a literal alone would end at the zero byte; the file must keep all
  // three bytes.
  ASSERT_TRUE(ByteHelper::WriteByteToFile(std::string("a\0b", 3), path));
  EXPECT_EQ(ByteHelper::ReadFileToByte(path), std::string("a\0b", 3));
  std::filesystem::remove(path);
  EXPECT_EQ(ByteHelper::ReadFileToByte(path), "");
  // The path was removed just above, so its folder does not exist; the write reports false and
  // does not create it.
  EXPECT_FALSE(ByteHelper::WriteByteToFile("x", path / "inside-a-missing-folder"));
}

}  // namespace
}  // namespace knoll
