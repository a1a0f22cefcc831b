#include <gtest/gtest.h>

#include <set>

#include "letters/AnimalMaster.h"
#include "shell/TypewriterEffect.h"
#include "tests/letters/LettersFixture.h"

namespace knoll {
namespace {

using platform::DateTime;

/// A player who opens the game every morning for a whole story year, on a hill that grows every tree the
/// letters ask for, in each language: every letter of the calendar comes, in order, and reads.
class StoryYearSimulation : public test::LettersFixture, public ::testing::WithParamInterface<Language> {
 protected:
  StoryYearSimulation() {
    assetDir = KNOLL_DEFAULT_ASSET_DIR;
    NewRun();
  }

  /// The ids of the letters in a shipped schedule, the choice letters with the branch they take.
  static std::vector<std::string> Calendar(const char* table) {
    std::vector<std::string> ids;
    const auto rows = platform::ParseCsv(
        platform::ReadFileBytes(*Platform().files, Platform().assetDir / (std::string(table) + ".csv")));
    for (std::size_t row = 1; row < rows.size(); ++row) ids.push_back(rows[row][0]);
    return ids;
  }

  /// Reads every letter that comes this morning, one after another as the schedule brings them.
  void Morning(std::vector<std::string>& read) {
    Hill(GetParam());
    for (double waited = 0; waited < 520;) {
      Pass(0.25, 0.25);
      waited += 0.25;
      if (!Waiting()) continue;
      const std::string id = letterStore->myid;
      const std::vector<std::string> pages = SplitPages(letterStore->originText);
      EXPECT_FALSE(pages.empty()) << id;
      for (const std::string& page : pages) EXPECT_FALSE(page.empty()) << id;
      Read();
      read.push_back(id);
      waited = 0;
    }
    Leave();
  }
};

TEST_P(StoryYearSimulation, EveryLetterOfTheYearArrivesInOrderAndReads) {
  // Half the languages grow an evergreen as the oldest tree, so both branches of every choice are read.
  const bool evergreen = GetParam() == Language::cnt || GetParam() == Language::ja;
  Trees({evergreen ? Tree::pinus : Tree::prunus, Tree::morus, Tree::amygdalus, Tree::juglans, Tree::diospyros,
         Tree::osmanthus});
  std::vector<std::string> read;
  for (DateTime day = *DateTime::Make(2026, 3, 21, 9); day < *DateTime::Make(2027, 3, 21);
       day = day.AddDays(1)) {
    clock.Set(day);
    Morning(read);
  }

  const std::vector<std::string> calendar = Calendar("date");
  std::vector<std::string> story;
  for (const std::string& id : read)
    if (id.size() > 1 && id.size() < 6) story.push_back(id);
  EXPECT_EQ(story, calendar);
  EXPECT_EQ(Ids(), [&] {
    std::string ids;
    for (const std::string& id : calendar) ids += (ids.empty() ? "" : " ") + id;
    return ids;
  }());
  // Every animal of the notes came with some letter.
  EXPECT_EQ(AnimalStatics().my_animalNotes.size(), static_cast<std::size_t>(kAnimalCount));
  const platform::Json branches = Saved("sheshen_branches");
  for (const auto& [id, branch] : branches.items()) EXPECT_EQ(branch, evergreen ? "2" : "1") << id;
  EXPECT_EQ(branches.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryYearSimulation,
                         ::testing::Values(Language::cn, Language::cnt, Language::en, Language::ja),
                         [](const ::testing::TestParamInfo<Language>& language) {
                           return std::string(LanguageName(language.param));
                         });

}  // namespace
}  // namespace knoll
