/*
 * These tests replay one fixed sequence of save steps and make each file operation in it fail in
 * turn. A run without faults first records the state on disk after each step and counts the
 * operations. The main test then repeats the sequence for each kind of fault and each position,
 * and compares the disk with the recorded states before and after the step that failed. A separate
 * store on the real file system does the looking, so that what is compared comes from the disk and
 * not from the memory of the store under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "SavedRecord.h"
#include "SharedSealer.h"
#include "TemporaryFolder.h"
#include "platform/store/FaultyFileSystem.h"
#include "platform/store/SaveStore.h"

namespace knoll::platform {
namespace {

// Whatever file operation fails, and however, the documents on disk hold the whole state from before the
// step that met the failure or the whole state after it, and the store reports what the disk holds.

constexpr const char* kFiles[] = {"Save1.hlf", "Save2.hlf", "Hill.hlf", "Save1.hlf.bac"};
constexpr const char* kKeys[] = {"a", "all_my_trees", "name", "neighbor_trees"};

/// Every known key of every known document, as the store reports them.
Json View(SaveStore& store) {
  Json view = Json::object();
  for (const char* file : kFiles) {
    // A missing document is left out of the view, while one without known keys appears as an empty
    // object, so the two can be told apart.
    if (!store.FileExists(file)) continue;
    Json& document = view[file] = Json::object();
    for (const char* key : kKeys)
      if (Json value = store.Get(key, file); !value.is_null()) document[key] = std::move(value);
  }
  return view;
}

using Step = std::function<void(SaveStore&)>;

// A step may be run twice, since the main test repeats the one that failed. Each therefore sets a
// fixed result, such as a = 2, and never builds on the current value.
const std::vector<Step>& SaveSequence() {
  static const std::vector<Step> steps{
      [](SaveStore& s) { s.Save("a", 1); },
      [](SaveStore& s) {
        s.Save("all_my_trees", std::vector<PlantRecord>{SomePlant(1), SomePlant(2)});
      },
      [](SaveStore& s) { s.Save("name", std::string("Mia"), "Save2.hlf"); },
      [](SaveStore& s) { s.CreateBackup(); },
      [](SaveStore& s) { s.Save("a", 2); },
      [](SaveStore& s) { s.DeleteKey("all_my_trees"); },
      [](SaveStore& s) { s.Save("neighbor_trees", std::vector<PlantRecord>{SomePlant(3)}, "Hill.hlf"); },
      [](SaveStore& s) { s.DeleteFile("Save2.hlf"); },
      [](SaveStore& s) {
        // This is not a StoreError, so the handler in the main test does not catch it, and a
        // backup wrongly reported as missing fails the test.
        if (!s.RestoreBackup()) throw std::logic_error("the backup was taken for missing");
      },
      [](SaveStore& s) { s.Save("a", 3); },
  };
  return steps;
}

class SaveStoreFaults : public ::testing::Test {
 protected:
  /// The state after each step of a run without faults, and the number of file operations it makes.
  static void SetUpTestSuite() {
    // This runs once for the suite. The results live in static members because each test gets a
    // new fixture object.
    TemporaryFolder folder;
    RealFileSystem real;
    FaultyFileSystem counting(real);
    SaveStore store(counting, folder.Path(), SharedSealer());
    // The observer bypasses the counting layer, so its reads do not add to the number of
    // operations.
    SaveStore observer(real, folder.Path(), SharedSealer());
    // Entry 0 is the state before any step, so step i leads from states_[i] to states_[i + 1].
    states_ = {View(observer)};
    for (const Step& step : SaveSequence()) {
      step(store);
      states_.push_back(View(observer));
    }
    operations_ = counting.Operations();
  }

  static std::vector<Json> states_;
  static std::size_t operations_;
};

std::vector<Json> SaveStoreFaults::states_;
std::size_t SaveStoreFaults::operations_ = 0;

TEST_F(SaveStoreFaults, TheSequenceTouchesEveryDocument) {
  ASSERT_EQ(states_.size(), SaveSequence().size() + 1);
  // The backup was taken while a was 1 and the trees were present. Later steps set a to 2 and
  // delete the trees, the restore brings both back, and the last step sets a to 3. Save2.hlf was
  // deleted on the way and so does not appear.
  EXPECT_EQ(states_.back(),
            Json::parse(R"({"Save1.hlf":{"a":3,"all_my_trees":)" +
                        WriteJson(Json(std::vector<PlantRecord>{SomePlant(1), SomePlant(2)})) +
                        R"(},"Hill.hlf":{"neighbor_trees":)" +
                        WriteJson(Json(std::vector<PlantRecord>{SomePlant(3)})) +
                        R"(},"Save1.hlf.bac":{"a":1,"all_my_trees":)" +
                        WriteJson(Json(std::vector<PlantRecord>{SomePlant(1), SomePlant(2)})) + "}}"));
  EXPECT_GT(operations_, SaveSequence().size());
}

TEST_F(SaveStoreFaults, EveryFailingOperationLeavesTheOldStateOrTheNew) {
  for (const Fault fault : {Fault::ioError, Fault::diskFull, Fault::doneButReported}) {
    for (const bool lasting : {false, true}) {
      // Positions count from 1, as FailAt does, and reach the last operation of the run without
      // faults.
      for (std::size_t n = 1; n <= operations_; ++n) {
        SCOPED_TRACE("operation " + std::to_string(n) + (lasting ? ", lasting" : "") + ", fault " +
                     std::to_string(static_cast<int>(fault)));
        TemporaryFolder folder;
        RealFileSystem real;
        FaultyFileSystem files(real);
        auto store = std::make_unique<SaveStore>(files, folder.Path(), SharedSealer());
        // The fault is armed only after the store is built, so the count starts with what the
        // steps do.
        files.FailAt(n, fault, lasting);
        bool failed = false;

        for (std::size_t i = 0; i < SaveSequence().size(); ++i) {
          const Step& step = SaveSequence()[i];
          try {
            step(*store);
          } catch (const StoreError&) {
            // One fault is set for each run and is healed once reported, so a second error would
            // mean that the store did not recover.
            ASSERT_FALSE(failed) << "a second failure at step " << i + 1;
            failed = true;
            // Healing comes first, because a lasting fault would also defeat the store's reads and
            // the second attempt below.
            files.Heal();
            SaveStore observer(real, folder.Path(), SharedSealer());
            const Json disk = View(observer);
            // Either side is allowed, because an operation may take effect and still report an
            // error. A mixture of the two states is what must not occur.
            ASSERT_TRUE(disk == states_[i] || disk == states_[i + 1])
                << "step " << i + 1 << " left " << disk.dump() << "\nbefore: " << states_[i].dump()
                << "\nafter:  " << states_[i + 1].dump();
            // A device that stopped starts again with a new run; otherwise the same store goes on.
            if (lasting) store = std::make_unique<SaveStore>(files, folder.Path(), SharedSealer());
            ASSERT_EQ(View(*store), disk) << "the store reports what the disk holds";
            // The repeat must reach the state after the step, whether or not the failed attempt
            // had already changed the disk.
            step(*store);  // the player's next attempt
          }
          // This check also covers steps that raised nothing, so a fault the store swallowed
          // cannot leave a wrong state unnoticed.
          SaveStore observer(real, folder.Path(), SharedSealer());
          ASSERT_EQ(View(observer), states_[i + 1]) << "after step " << i + 1;
        }
        // Without this, a position that was never reached would pass without having tested
        // anything.
        EXPECT_TRUE(files.Struck());
        files.Heal();
        EXPECT_EQ(View(*store), states_.back());
      }
    }
  }
}

}  // namespace
}  // namespace knoll::platform
