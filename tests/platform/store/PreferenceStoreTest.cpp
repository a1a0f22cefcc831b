/*
 * These tests write preferences through a sealed store and read them back, often through a second
 * store on the same folder that plays the part of the next run of the game. Reading falls back to
 * the caller's default when a key is missing, has another type or cannot be recovered. Writing
 * reports failure by its result and leaves the old values in force.
 */
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include "SharedSealer.h"
#include "TemporaryFolder.h"

namespace knoll::platform {
namespace {

// The order of the members matters: they are built from top to bottom, the store needs the files
// and the folder, and the preferences need the store. They are destroyed in reverse, so nothing
// outlives what it refers to.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  RealFileSystem files;
  SaveStore store{files, folder.Path(), SharedSealer()};
  PreferenceStore preferences{store};

  // Reads the raw file past the store, so a test can look at the sealed bytes themselves.
  std::string Bytes(std::string_view file) { return files.ReadFile(folder.Path() / file).bytes; }
};

TEST_F(PreferenceStoreTest, KeepsTextsNumbersAndFractionsAcrossRuns) {
  preferences.SetString("playerHCode", "secret-code");
  preferences.SetString("shimingshengri", "2008-05-17");
  preferences.SetInt("music_switch", 0);
  preferences.SetFloat("rainLimit", -1.0f);

  // A new store has none of the first one's memory, so the values below must come from the disk.
  SaveStore nextStore(files, folder.Path(), SharedSealer());
  PreferenceStore next(nextStore);
  EXPECT_EQ(next.GetString("playerHCode"), "secret-code");
  EXPECT_EQ(next.GetString("shimingshengri"), "2008-05-17");
  // The fallback differs from the saved value, so a lost entry would show. The same holds for the
  // fraction below.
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
  // The key exists but holds a text, so the fallback 7 is returned instead of an attempt to
  // convert.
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
  // One changed bit is enough for the sealer to refuse the whole file.
  damaged.back() ^= 0x01;
  files.ReplaceFile(folder.Path() / PreferenceStore::kFile, damaged);

  SaveStore nextStore(files, folder.Path(), SharedSealer());
  PreferenceStore next(nextStore);
  // The damaged file counts as empty, and reading does not raise an error.
  EXPECT_EQ(next.GetString("playerCloudId", "none"), "none");
  next.SetInt("music_switch", 1);
  EXPECT_EQ(next.GetInt("music_switch"), 1);
  // The first write after the damage must move the old bytes aside before it puts a new file in
  // their place, or they would be lost.
  EXPECT_EQ(Bytes(PreferenceStore::kSetAsideFile), damaged) << "the damaged file is kept whole";
}

/// A disk with no room left: every read works and every write fails.
class FullDisk final : public FileSystem {
 public:
  // Only a reference is kept, so the wrapped file system must outlive this object.
  explicit FullDisk(FileSystem& inner) : inner_(inner) {}
  // Tests clear this to let writes through again without building a new store.
  bool full = true;

  FileContents ReadFile(const Path& path) override { return inner_.ReadFile(path); }
  std::error_code ReplaceFile(const Path& path, std::string_view bytes) override {
    return full ? NoRoom() : inner_.ReplaceFile(path, bytes);
  }
  std::error_code AppendFile(const Path& path, std::string_view bytes) override {
    return full ? NoRoom() : inner_.AppendFile(path, bytes);
  }
  // Renaming and removing take up no new room, so they go through even while the disk is full.
  std::error_code RenameFile(const Path& from, const Path& to) override {
    return inner_.RenameFile(from, to);
  }
  std::error_code RemoveFile(const Path& path) override { return inner_.RemoveFile(path); }
  FileStatus Status(const Path& path) override { return inner_.Status(path); }
  std::error_code MakeFolders(const Path& path) override {
    return full ? NoRoom() : inner_.MakeFolders(path);
  }
  std::vector<std::string> ListFolder(const Path& path) override { return inner_.ListFolder(path); }

 private:
  static std::error_code NoRoom() { return std::make_error_code(std::errc::no_space_on_device); }
  FileSystem& inner_;
};

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheOldValuesAndSaysSoWithoutRaising) {
  ASSERT_TRUE(preferences.SetString("playerCloudId", "42"));
  ASSERT_TRUE(preferences.SetInt("music_switch", 1));
  FullDisk disk(files);
  // This store shares the folder with the first one, so it starts from the two values saved while
  // there was still room.
  SaveStore fullStore(disk, folder.Path(), SharedSealer());
  PreferenceStore onFullDisk(fullStore);
  EXPECT_FALSE(onFullDisk.SetString("playerCloudId", "43"));
  EXPECT_FALSE(onFullDisk.DeleteKey("music_switch"));
  // The refused value must not linger in memory either: a reader would see 43 now and 42 after a
  // restart.
  EXPECT_EQ(onFullDisk.GetString("playerCloudId"), "42");
  EXPECT_EQ(onFullDisk.GetInt("music_switch"), 1);

  disk.full = false;
  // The same store and preferences must recover by themselves once there is room.
  EXPECT_TRUE(onFullDisk.SetString("playerCloudId", "43"));
  EXPECT_EQ(onFullDisk.GetString("playerCloudId"), "43");
}

}  // namespace
}  // namespace knoll::platform
