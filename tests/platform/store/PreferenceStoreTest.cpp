#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include "SharedSealer.h"
#include "TemporaryFolder.h"

namespace knoll::platform {
namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  RealFileSystem files;
  SaveStore store{files, folder.Path(), SharedSealer()};
  PreferenceStore preferences{store};

  std::string Bytes(std::string_view file) { return files.ReadFile(folder.Path() / file).bytes; }
};

TEST_F(PreferenceStoreTest, KeepsTextsNumbersAndFractionsAcrossRuns) {
  preferences.SetString("playerHCode", "secret-code");
  preferences.SetString("shimingshengri", "2008-05-17");
  preferences.SetInt("music_switch", 0);
  preferences.SetFloat("rainLimit", -1.0f);

  SaveStore nextStore(files, folder.Path(), SharedSealer());
  PreferenceStore next(nextStore);
  EXPECT_EQ(next.GetString("playerHCode"), "secret-code");
  EXPECT_EQ(next.GetString("shimingshengri"), "2008-05-17");
  EXPECT_EQ(next.GetInt("music_switch", 1), 0);
  EXPECT_EQ(next.GetFloat("rainLimit", 1.0f), -1.0f);
  EXPECT_TRUE(next.HasKey("playerHCode"));
  EXPECT_EQ(Bytes(PreferenceStore::kFile).find("secret-code"), std::string::npos) << "sealed, not plain";
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheFallback) {
  EXPECT_EQ(preferences.GetInt("mrfLike", 15), 15);
  EXPECT_EQ(preferences.GetString("uploadDate", "0"), "0");
  EXPECT_FALSE(preferences.HasKey("uploadDate"));
  preferences.SetString("red_dot", "three");
  preferences.SetInt("count", 3);
  EXPECT_EQ(preferences.GetInt("red_dot", 7), 7);
  EXPECT_EQ(preferences.GetString("count", "none"), "none");
  EXPECT_EQ(preferences.GetFloat("count"), 3.0f) << "a whole number reads as a fraction";
  EXPECT_EQ(preferences.GetInt("count"), 3);
  preferences.SetFloat("half", 0.5f);
  EXPECT_EQ(preferences.GetInt("half", -1), -1) << "a fraction is not read as a whole number";
  preferences.DeleteKey("count");
  EXPECT_FALSE(preferences.HasKey("count"));
}

TEST_F(PreferenceStoreTest, ADamagedFileReadsAsEmptyAndIsSetAsideAtTheNextWrite) {
  preferences.SetString("playerCloudId", "42");
  std::string damaged = Bytes(PreferenceStore::kFile);
  damaged.back() ^= 0x01;
  files.ReplaceFile(folder.Path() / PreferenceStore::kFile, damaged);

  SaveStore nextStore(files, folder.Path(), SharedSealer());
  PreferenceStore next(nextStore);
  EXPECT_EQ(next.GetString("playerCloudId", "none"), "none");
  next.SetInt("music_switch", 1);
  EXPECT_EQ(next.GetInt("music_switch"), 1);
  EXPECT_EQ(Bytes(PreferenceStore::kSetAsideFile), damaged) << "the damaged file is kept whole";
}

}  // namespace
}  // namespace knoll::platform
