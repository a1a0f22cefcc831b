/*
 * Drives a SaveStore over a FaultyFileSystem that wraps the real one, in a temporary folder. Many
 * tests write through the fixture's store and read through a second one from NextRun, which shares
 * no memory with the first, so a pass shows that the bytes on disk carry the value. Bytes and
 * Overwrite go round both stores to look at or replace the raw file. Calls that give no document
 * name act on Save1.hlf. The first test needs no file and pins down the text format alone.
 */
#include "platform/store/SaveStore.h"

#include <gtest/gtest.h>

#include "SavedRecord.h"
#include "SharedSealer.h"
#include "TemporaryFolder.h"
#include "platform/store/Document.h"
#include "platform/store/FaultyFileSystem.h"

namespace knoll::platform {
namespace {

// The order of the members matters: files refers to real, and store is built from files and the
// folder. Members are destroyed in reverse, so the folder is removed after the store is gone.
class SaveStoreTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  RealFileSystem real;
  FaultyFileSystem files{real};
  SaveStore store{files, folder.Path(), SharedSealer()};

  /// A second store on the same folder, as in the next run of the game.
  SaveStore NextRun() { return SaveStore(real, folder.Path(), SharedSealer()); }
  // Gives the sealed bytes as they lie on disk. It goes through real and not files, so a look from
  // a test neither sets off a planned fault nor adds to the count of operations.
  std::string Bytes(const char* file) { return real.ReadFile(folder.Path() / file).bytes; }
  // Changes the file without telling the store, which can learn of it only from the file itself.
  void Overwrite(const char* file, const std::string& bytes) {
    real.ReplaceFile(folder.Path() / file, bytes);
  }
};

TEST(DocumentTest, KeepsItsShapeAndGivesBackItsValues) {
  // Saves already on players' machines have this shape, so it must not change.
  const Json values =
      Json::parse(R"({"all_my_trees":[{"Species":25,"Scale":[1.1,1,1]}],"名":"山\"","e":{}})");
  const std::string text = EncodeDocument(values);
  // The wrapper is compared letter by letter, while the text of the values is left to WriteJson.
  // Another order of format and values, or a space between them, fails here.
  EXPECT_EQ(text, R"({"format":1,"values":)" + WriteJson(values) + "}");
  EXPECT_EQ(DecodeDocument(text), values);
  EXPECT_EQ(DecodeDocument(EncodeDocument(Json::object())), Json::object());
}

TEST_F(SaveStoreTest, SavesAndLoadsTypedValuesAcrossRuns) {
  const std::vector<PlantRecord> trees{SomePlant(1), SomePlant(2), SomePlant(3)};
  store.Save("all_my_trees", trees);
  store.Save("seed_id", std::string("0123456789abcdef0123456789abcdef"));
  store.Save("lastRealTime", DateTime::Make(2026, 6, 15, 10).value());
  store.Save("hhbr", true);
  // The same store can hold several documents. This key goes to a second one, so the check at the
  // end must not find it in the main document.
  store.Save("all_my_objects", std::map<int, int>{{3, 8}, {4, 120}}, "Save2.hlf");

  SaveStore next = NextRun();
  EXPECT_EQ(next.Load<std::vector<PlantRecord>>("all_my_trees"), trees);
  EXPECT_EQ(next.Load<std::string>("seed_id"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(next.Load<DateTime>("lastRealTime"), DateTime::Make(2026, 6, 15, 10));
  EXPECT_TRUE(next.Load<bool>("hhbr"));
  // The whole numbers used as keys come back as texts: the pair 3 and 8 reads as "3":8.
  EXPECT_EQ(next.Get("all_my_objects", "Save2.hlf"), Json::parse(R"({"3":8,"4":120})"));
  EXPECT_FALSE(next.KeyExists("all_my_objects"));
}

TEST_F(SaveStoreTest, AMissingDocumentHasNoKeys) {
  EXPECT_FALSE(store.FileExists("Save1.hlf"));
  EXPECT_FALSE(store.KeyExists("all_my_trees"));
  // Get answers a missing key with null, whereas Load has no value of the wanted type to give and
  // throws.
  EXPECT_TRUE(store.Get("all_my_trees", "Save1.hlf").is_null());
  EXPECT_THROW(store.Load<int>("all_my_trees"), StoreError);
  store.Save("a", 1);
  EXPECT_TRUE(store.FileExists("Save1.hlf"));
  // The document exists by now, so this is the other way to miss: a known file without the key.
  EXPECT_THROW(store.Load<int>("b"), StoreError);
  EXPECT_THROW(store.Load<std::string>("a"), StoreError) << "a number is not a text";
}

TEST_F(SaveStoreTest, DeletesKeysAndDocuments) {
  store.Save("a", 1);
  store.Save("b", 2);
  store.DeleteKey("a");
  // Deleting what is not there is no error, for a key here and for a whole document below.
  store.DeleteKey("never there");
  EXPECT_FALSE(NextRun().KeyExists("a"));
  EXPECT_EQ(NextRun().Load<int>("b"), 2);
  store.DeleteFile("Save1.hlf");
  store.DeleteFile("Save1.hlf");
  EXPECT_FALSE(store.FileExists("Save1.hlf"));
  // The store had this document in memory. It must drop that copy along with the file, or b would
  // still be found.
  EXPECT_FALSE(store.KeyExists("b"));
}

TEST_F(SaveStoreTest, ReadingAKeyDoesNotReadTheFileAgain) {
  store.Save("a", 1);
  // Built on files and not through NextRun, so that its operations are counted. The first Load
  // takes the one real read, before the count starts.
  SaveStore next(files, folder.Path(), SharedSealer());
  EXPECT_EQ(next.Load<int>("a"), 1);
  const std::size_t before = files.Operations();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(next.Load<int>("a"), 1);
  EXPECT_EQ(files.Operations() - before, 10u) << "one look at the stamp a read, no read of the file";
}

TEST_F(SaveStoreTest, ADocumentReplacedBehindTheStoreIsReadAgain) {
  store.Save("a", 1);
  SaveStore other = NextRun();
  other.Save("a", 2);
  // The store still remembers 1 from its own Save. It must notice that the file was changed by the
  // other store and read it again.
  EXPECT_EQ(store.Load<int>("a"), 2);
  Overwrite("Save1.hlf", store.FileBytes("Save1.hlf"));
  EXPECT_EQ(store.Load<int>("a"), 2);
}

TEST_F(SaveStoreTest, KeepsTheOrderOfKeysAndMembers) {
  store.Put("z", Json::parse(R"({"b":1,"a":2})"), "Hill.hlf");
  store.Put("a", 1, "Hill.hlf");
  // Putting a key that exists replaces its value but keeps its place, so z stays ahead of a. The
  // members d and c also keep the order they were written in, where a sorted map would turn both
  // pairs round.
  store.Put("z", Json::parse(R"({"d":1,"c":2})"), "Hill.hlf");
  const Json values = NextRun().OpenBytes(Bytes("Hill.hlf"));
  EXPECT_EQ(WriteJson(values), R"({"z":{"d":1,"c":2},"a":1})");
}

TEST_F(SaveStoreTest, DamagedTruncatedTamperedOrForeignDocumentsNeverOpen) {
  store.Save("all_my_trees", std::vector<PlantRecord>{SomePlant()});
  const std::string good = Bytes("Save1.hlf");
  std::string tampered = good;
  // Flips a single bit in the middle of the file and leaves its length as it was.
  tampered[tampered.size() / 2] ^= 0x20;
  const Sealer other("otherword");
  // The brackets alone reach the limit of nesting. The document and its values map add two more
  // levels around them, which takes the whole text past it.
  const std::string deep = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"cut by one byte", good.substr(0, good.size() - 1)},
      {"one byte changed", tampered},
      {"not sealed at all", "{\"format\":1,\"values\":{}}"},
      {"sealed under another password", other.Seal(EncodeDocument(Json::object()))},
      {"sealed text that is no document", SharedSealer().Seal("all_my_trees=[]")},
      {"a format this build does not read", SharedSealer().Seal(R"({"format":2,"values":{}})")},
      {"values that are not a map", SharedSealer().Seal(R"({"format":1,"values":[]})")},
      {"nesting too deep", SharedSealer().Seal(R"({"format":1,"values":{"a":)" + deep + "}}")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Overwrite("Save1.hlf", c.bytes);
    SaveStore next = NextRun();
    try {
      // Even a plain question about a key must throw. An answer of false would make a damaged save
      // look like a new game.
      next.KeyExists("all_my_trees");
      ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
      EXPECT_TRUE(error.Damaged());
      EXPECT_NE(std::string(error.what()).find("Save1.hlf"), std::string::npos) << error.what();
    }
    EXPECT_THROW(next.Load<std::vector<PlantRecord>>("all_my_trees"), StoreError);
    // Saving one key rewrites the document with its other keys, and those can't be read here.
    // Refusing leaves the bytes as they were, which the next check confirms.
    EXPECT_THROW(next.Save("all_my_trees", 1), StoreError) << "a damaged document is not overwritten";
    EXPECT_EQ(Bytes("Save1.hlf"), c.bytes);
    EXPECT_THROW((void)next.OpenBytes(c.bytes), StoreError);
    EXPECT_TRUE(next.FileExists("Save1.hlf"));
  }
}

TEST_F(SaveStoreTest, OpensDocumentBytesFromElsewhere) {
  store.Save("neighbor_trees", std::vector<PlantRecord>{SomePlant()}, "Hill.hlf");
  // FileBytes gives the document still sealed, and OpenBytes opens it without a file of its own,
  // as for a hill that came from another player.
  const Json values = NextRun().OpenBytes(store.FileBytes("Hill.hlf"));
  EXPECT_EQ(values.at("neighbor_trees").get<std::vector<PlantRecord>>(),
            std::vector<PlantRecord>{SomePlant()});
  EXPECT_THROW(store.FileBytes("missing.hlf"), StoreError);
}

TEST_F(SaveStoreTest, BacksUpAndRestoresTheMainDocument) {
  EXPECT_THROW(store.CreateBackup(), StoreError) << "there is nothing to back up";
  EXPECT_FALSE(store.RestoreBackup());

  store.Save("a", 1);
  store.CreateBackup();
  store.Save("a", 2);
  store.Save("b", 3);
  EXPECT_TRUE(store.RestoreBackup());
  EXPECT_EQ(store.Load<int>("a"), 1);
  // A restore replaces the whole document and does not merge, so a key added after the backup is
  // gone.
  EXPECT_FALSE(store.KeyExists("b"));
  EXPECT_EQ(NextRun().Load<int>("a"), 1);
  // The backup outlives the restore and can be opened like any other document under its own name.
  EXPECT_EQ(NextRun().Load<int>("a", "Save1.hlf.bac"), 1);
}

TEST_F(SaveStoreTest, ABackupThatDoesNotOpenCountsAsNone) {
  store.Save("a", 1);
  store.CreateBackup();
  store.Save("a", 2);
  std::string backup = Bytes("Save1.hlf.bac");
  // One changed bit in the last byte is enough for the backup not to open. The restore must find
  // that out before it touches the main document, which still holds 2 afterwards.
  backup.back() ^= 0x01;
  Overwrite("Save1.hlf.bac", backup);
  EXPECT_FALSE(store.RestoreBackup());
  EXPECT_EQ(store.Load<int>("a"), 2);
}

TEST_F(SaveStoreTest, DocumentNamesStayInTheDataFolder) {
  // A name has to be a plain file name. Even backup/Save1.hlf is refused, though it would stay
  // inside the folder. Reading and deleting are held to the same rule as writing.
  for (const char* name : {"", ".", "..", "../Save1.hlf", "backup/Save1.hlf", "/etc/passwd"}) {
    EXPECT_THROW(store.Save("a", 1, name), StoreError) << name;
    EXPECT_THROW(store.KeyExists("a", name), StoreError) << name;
    EXPECT_THROW(store.DeleteFile(name), StoreError) << name;
  }
}

TEST_F(SaveStoreTest, RefusesValuesTooDeepToOpenAgain) {
  Json deep = 1;
  // Each round wraps the value in one more array, which ends one level past the limit. If the
  // limit were 3, there would be 4 arrays here, and deep[0] below would peel off one and fit
  // exactly.
  for (int i = 0; i < kMaxValueDepth + 1; ++i) deep = Json::array({deep});
  EXPECT_THROW(store.Put("deep", deep, "Save1.hlf"), StoreError);
  // The refusal comes before anything is written, so no document was created.
  EXPECT_FALSE(store.FileExists("Save1.hlf"));
  store.Put("deep", deep[0], "Save1.hlf");
  EXPECT_EQ(NextRun().Get("deep", "Save1.hlf"), deep[0]);
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndChangesNothing) {
  store.Save("a", 1);
  const std::string before = Bytes("Save1.hlf");
  for (const Fault fault : {Fault::ioError, Fault::diskFull}) {
    files.FailAt(2, fault);  // the look at the stamp passes, the write fails
    try {
      store.Save("a", 2);
      ADD_FAILURE() << "the failed write was not reported";
    } catch (const StoreError& error) {
      // A failed write is told apart from a damaged document, since the old file is still whole.
      EXPECT_FALSE(error.Damaged());
      EXPECT_NE(std::string(error.what()).find("Save1.hlf"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Bytes("Save1.hlf"), before);
    // The value 2 must not stay in the store's memory after the failed write, or the game would go
    // on with a state that the next run doesn't find.
    EXPECT_EQ(store.Load<int>("a"), 1) << "what the store reports is what the file holds";
  }
}

}  // namespace
}  // namespace knoll::platform
