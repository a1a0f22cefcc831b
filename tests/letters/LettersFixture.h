#pragma once

#include <string>

#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "letters/DemandLetter.h"
#include "letters/LetterFile.h"
#include "letters/LettreWriter.h"
#include "letters/NewLettre.h"
#include "platform/store/Csv.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/SaveStore.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadPlot.h"
#include "tests/support/GameHarness.h"

namespace knoll::test {

/// A hill whose time is trusted, with the letter schedule, store and writer of a hill scene.
class LettersFixture : public GameHarness {
 protected:
  LettersFixture() { clock.Set(*platform::DateTime::Make(2026, 6, 15, 10)); }

  /// The hill holds one tree of each species, the first of them the oldest.
  void Trees(std::initializer_list<Tree> species) {
    TreeMasterState& trees = TreeStatics();
    trees.all_my_trees.clear();
    trees.sameTrees.clear();
    for (Tree tree : species) {
      auto info = std::make_shared<TreeInfo>();
      info->Species = tree;
      trees.all_my_trees.push_back(info);
      ++trees.sameTrees[tree];
    }
    trees.oldestTree = trees.all_my_trees.empty() ? nullptr : trees.all_my_trees.front();
  }

  /// The letter components of a hill scene, in a language, started. The button and the paper begin hidden.
  void Hill(Language language = Language::en) {
    Scene(language);
    Frames(1);
  }

  void Scene(Language language) {
    LocalizasionStatics().langue = language;
    Trust();
    World::Batch batch(*world);
    Object& letters = world->Create("Letters");
    letters.Add<ReadPlot>();
    Object& buttonObject = world->Create("letter");
    buttonObject.Add<UiRect>();
    button = &buttonObject.Add<UiButton>();
    buttonObject.SetActive(false);
    paper = &world->Create("paper");
    Object& words = world->Create("words", paper);
    words.Add<UiRect>().size = {900, 1400};
    words.Add<UiText>();
    writer = &words.Add<LettreWriter>();
    writer->secondPerChars = 0.001f;
    letterStore = &letters.Add<NewLettre>();
    letterStore->letterButton = button;
    letterStore->typewriter = writer;
    schedule = &letters.Add<DemandLetter>();
  }

  /// The scene of the letters ends, as when another scene is loaded.
  void Leave() {
    for (const char* name : {"Letters", "letter", "paper"})
      if (Object* object = world->Find(name)) world->Destroy(*object);
    Frames(1);
  }

  /// A letter waits behind the button.
  bool Waiting() { return button->object().ActiveSelf(); }

  /// Presses the button and reads the letter to its end.
  void Read() {
    ASSERT_TRUE(Waiting());
    button->onClick.Raise();
    button->object().SetActive(false);
    ASSERT_EQ(LettreStatics().lettreState, NewLettreState::LettreState::reading);
    EXPECT_TRUE(paper->ActiveSelf());
    // The tap after the last page.
    writer->End();
  }

  platform::Json Saved(std::string_view key) { return store->Get(key, platform::SaveStore::kMainDocument); }

  /// The ids of the letter file, in order.
  std::string Ids() {
    std::string ids;
    const auto rows = platform::ParseCsv(platform::ReadFileBytes(files, LetterFile::PathIn(dataDir, false)));
    for (std::size_t row = 1; row < rows.size(); ++row) ids += (ids.empty() ? "" : " ") + rows[row][0];
    return ids;
  }

  UiButton* button = nullptr;
  Object* paper = nullptr;
  LettreWriter* writer = nullptr;
  NewLettre* letterStore = nullptr;
  DemandLetter* schedule = nullptr;
};

}  // namespace knoll::test
