/*
 * These tests run the file layer on a real temporary folder and check contents, permissions and
 * what is left behind after a failure. Two wrappers are then stacked on it: one makes a chosen
 * operation fail, the other watches the errors passing through it for a full disk. Most operations
 * return an error code, which is true when something went wrong, so EXPECT_FALSE around a call
 * means that it succeeded.
 */
#include "platform/store/FileSystem.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "platform/store/FaultyFileSystem.h"
#include "platform/store/RoomWatch.h"

namespace knoll::platform {
namespace {

// The mask keeps the nine permission bits and drops the file type that st_mode also holds.
mode_t ModeOf(const Path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder.
class RealFileSystemTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  RealFileSystem files;
  Path File(const char* name) const { return folder.Path() / name; }
};

TEST_F(RealFileSystemTest, ReplacesWholeFilesForTheOwnerAlone) {
  const Path file = File("letter.csv");
  EXPECT_FALSE(files.ReplaceFile(file, "first"));
  EXPECT_FALSE(files.ReplaceFile(file, "second, longer"));
  EXPECT_EQ(files.ReadFile(file).bytes, "second, longer");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(files.ListFolder(folder.Path()), std::vector<std::string>{"letter.csv"})
      << "no temporary file is left";
}

TEST_F(RealFileSystemTest, AFailedReplaceLeavesNoTrace) {
  // The parent folder does not exist, so not even a temporary file can be made.
  EXPECT_TRUE(files.ReplaceFile(File("missing-folder/file"), "x"));
  EXPECT_TRUE(files.ListFolder(folder.Path()).empty());

  // The new content is written in full before the last step, taking the name, fails.
  const Path taken = File("taken");
  // A folder that is not empty holds the name, and a file cannot be renamed over it. The two
  // listings afterwards show that the temporary file was cleaned up and the folder was left alone.
  ASSERT_FALSE(files.MakeFolders(taken / "inside"));
  EXPECT_TRUE(files.ReplaceFile(taken, "x"));
  EXPECT_EQ(files.ListFolder(folder.Path()), std::vector<std::string>{"taken"});
  EXPECT_EQ(files.ListFolder(taken), std::vector<std::string>{"inside"});
}

TEST_F(RealFileSystemTest, AppendsRenamesAndRemoves) {
  const Path file = File("diary.csv");
  EXPECT_FALSE(files.AppendFile(file, "a\n"));
  EXPECT_FALSE(files.AppendFile(file, "b\n"));
  EXPECT_EQ(files.ReadFile(file).bytes, "a\nb\n");
  EXPECT_EQ(ModeOf(file), 0600u);

  const Path moved = File("moved.csv");
  EXPECT_FALSE(files.RenameFile(file, moved));
  EXPECT_FALSE(files.Exists(file));
  EXPECT_TRUE(files.Exists(moved));
  EXPECT_FALSE(files.RemoveFile(moved));
  EXPECT_FALSE(files.RemoveFile(moved)) << "removing a missing file is no error";
  EXPECT_TRUE(IsMissing(files.ReadFile(moved).error));
  EXPECT_TRUE(IsMissing(files.Status(moved).error));
}

TEST_F(RealFileSystemTest, MakesFoldersForTheOwnerAlone) {
  const Path nested = File("backup/deeper");
  EXPECT_FALSE(files.MakeFolders(nested));
  EXPECT_FALSE(files.MakeFolders(nested)) << "existing folders are fine";
  EXPECT_EQ(ModeOf(File("backup")), 0700u);
  EXPECT_EQ(ModeOf(nested), 0700u);
  EXPECT_FALSE(files.ReplaceFile(File("plain"), "x"));
  // A plain file stands where a parent folder is needed, so the call must report an error and
  // leave the file as it is.
  EXPECT_TRUE(files.MakeFolders(File("plain/below")));
  EXPECT_EQ(files.ListFolder(folder.Path()), (std::vector<std::string>{"backup", "plain"}));
}

TEST_F(RealFileSystemTest, TheStampChangesWithEveryWrite) {
  const Path file = File("Save1.hlf");
  files.ReplaceFile(file, "one");
  const FileStamp first = files.Status(file).stamp;
  // Asking twice without a write must give equal stamps. Otherwise the differences checked below
  // would prove nothing.
  EXPECT_EQ(files.Status(file).stamp, first);
  files.ReplaceFile(file, "two");
  const FileStamp replaced = files.Status(file).stamp;
  EXPECT_NE(replaced, first);
  files.AppendFile(file, "!");
  EXPECT_NE(files.Status(file).stamp, replaced);
}

TEST_F(RealFileSystemTest, WholeFileBytesNeverThrow) {
  EXPECT_EQ(ReadFileBytes(files, File("missing")), "");
  // This helper returns true on success, the reverse of the error codes above. The explicit length
  // of 6 keeps the leading zero byte in the test.
  EXPECT_TRUE(WriteFileBytes(files, std::string("\0bytes", 6), File("pbc.txt")));
  EXPECT_EQ(ReadFileBytes(files, File("pbc.txt")), std::string("\0bytes", 6));
  EXPECT_FALSE(WriteFileBytes(files, "x", File("missing-folder/pbc.txt")));
}

TEST_F(RealFileSystemTest, FaultsStrikeTheChosenOperation) {
  FaultyFileSystem faulty(files);
  const Path file = File("f");
  // The count starts at this call: the first replace goes through and the second one fails.
  faulty.FailAt(2, Fault::diskFull);
  EXPECT_FALSE(faulty.ReplaceFile(file, "old"));
  EXPECT_EQ(faulty.ReplaceFile(file, "new"), std::errc::no_space_on_device);
  EXPECT_EQ(faulty.ReadFile(file).bytes, "old") << "a write that failed is not done";
  EXPECT_TRUE(faulty.Struck());

  faulty.FailAt(1, Fault::doneButReported);
  EXPECT_EQ(faulty.ReplaceFile(file, "new"), std::errc::io_error);
  EXPECT_EQ(faulty.ReadFile(file).bytes, "new") << "this one is done, then reported";

  // A lasting fault also strikes the operations after the chosen one, reads included, until Heal
  // is called.
  faulty.FailAt(1, Fault::ioError, /*lasting=*/true);
  EXPECT_TRUE(faulty.Status(file).error);
  EXPECT_TRUE(faulty.ReadFile(file).error);
  EXPECT_TRUE(faulty.RemoveFile(file));
  faulty.Heal();
  EXPECT_EQ(faulty.ReadFile(file).bytes, "new");
  // Failed operations count too: four replaces, four reads... of which one failed, and one status
  // and one removal would be miscounted if failures were left out.
  EXPECT_EQ(faulty.Operations(), 9u);
}

TEST_F(RealFileSystemTest, AFullDiskIsOneSpellUntilAWriteFindsRoom) {
  FaultyFileSystem faulty(files);
  // The watch passes its calls to the faulty layer, which passes them to the real files, so the
  // watch sees injected errors just as it would see real ones.
  RoomWatch watch(faulty);
  const Path file = File("f");
  EXPECT_FALSE(watch.ReplaceFile(file, "old"));
  EXPECT_EQ(watch.FullSpells(), 0u);

  faulty.FailAt(1, Fault::diskFull, /*lasting=*/true);
  EXPECT_EQ(watch.ReplaceFile(file, "new"), std::errc::no_space_on_device) << "the error is passed on";
  EXPECT_TRUE(watch.AppendFile(file, "more"));
  EXPECT_TRUE(watch.MakeFolders(File("folder")));
  EXPECT_TRUE(watch.Full());
  EXPECT_EQ(watch.FullSpells(), 1u) << "writes failing one after another are one spell";

  // A failure of another kind tells nothing of the room left.
  faulty.FailAt(1, Fault::ioError);
  EXPECT_TRUE(watch.ReplaceFile(file, "new"));
  EXPECT_TRUE(watch.Full());

  // The single fault was used up by the write before, so this one reaches the disk, and its
  // success ends the spell.
  EXPECT_FALSE(watch.ReplaceFile(file, "new"));
  EXPECT_FALSE(watch.Full());
  faulty.FailAt(1, Fault::diskFull);
  EXPECT_TRUE(watch.ReplaceFile(file, "newer"));
  EXPECT_EQ(watch.FullSpells(), 2u) << "a write that found room ended the first spell";
  // The write of "newer" failed, so the content of the last successful write is still there.
  EXPECT_EQ(watch.ReadFile(file).bytes, "new");
}

}  // namespace
}  // namespace knoll::platform
