/*
 * Checks the masking of unwanted words from three sources: the list shipped with the assets, a
 * downloaded list, and words the player enters. Both packed lists must contain a check word of
 * their own, or they are not used. The player's words are kept as one comma-separated preference
 * and change just the text shown on screen. The fixture ships a valid list before each test, and a
 * test may replace it.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "neighbours/Pbc.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/Pbc_Creat.h"
#include "neighbours/WordFilter.h"
#include "platform/store/FileSystem.h"
#include "shell/LocalizasionState.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

/// A run whose asset folder ships a built-in list of three words beside its check word.
class WordFilterTest : public test::GameHarness {
 protected:
  WordFilterTest() { Ship(PackWordList({"bad", std::string(kBuiltInCheckWord), "\u574f\u8bdd", "ugly"})); }
  void Ship(const std::string& packed) { files.ReplaceFile(assetDir / Pbc_Check::kListFile, packed); }
};

TEST_F(WordFilterTest, EveryOccurrenceBecomesOneQuestionMarkPerCharacter) {
  // The second word is two characters but six bytes in UTF-8, so it must give two marks. The empty
  // word must match nothing, or it would be found in every text.
  const std::vector<std::string> words = {"bad", "\u574f\u8bdd", ""};
  EXPECT_EQ(MaskWords("bad, so bad", words), "???, so ???");
  EXPECT_EQ(MaskWords("\u574f\u8bdd.", words), "??.");
  EXPECT_EQ(MaskWords("fine", words), "fine");
  // While typing only the first listed word found is masked.
  EXPECT_EQ(MaskWords("\u574f\u8bdd bad", words, true), "\u574f\u8bdd ???");
  EXPECT_TRUE(ContainsWord("a bad day", words));
  EXPECT_FALSE(ContainsWord("a good day", {""}));
}

TEST_F(WordFilterTest, TheBuiltInListCleansOthersWordsAndFlagsNames) {
  EXPECT_EQ(Pbc_Check::Clean("bad and ugly"), "??? and ????");
  EXPECT_TRUE(Pbc_Check::ContainForbiddenWord("\u574f\u8bdd"));
  EXPECT_FALSE(Pbc_Check::ContainForbiddenWord("kind"));
}

TEST_F(WordFilterTest, AListWithoutItsCheckWordMasksNothing) {
  // This list is packed properly but lacks the check word, so unpacking still gives nothing.
  EXPECT_FALSE(UnpackWordList(PackWordList({"bad", "\u3400"}), kBuiltInCheckWord));
  EXPECT_FALSE(UnpackWordList("bad,\u3400\u3400", kBuiltInCheckWord));  // not scrambled
  // The fixture's good list is overwritten before the first lookup; with the new one refused, even
  // "bad" passes through unmasked.
  Ship(PackWordList({"bad"}));
  EXPECT_EQ(Pbc_Check::Clean("bad"), "bad");
  EXPECT_FALSE(Pbc_Check::ContainForbiddenWord("bad"));
}

TEST_F(WordFilterTest, ADownloadedListThatFailsItsCheckIsDeletedForTheNextRun) {
  Statics<LocalizasionState>().china = true;
  const auto file = dataDir / "pbc.txt";
  files.ReplaceFile(file, PackWordList({"mean", std::string(kDownloadedCheckWord)}));
  Pbc::Check();
  ASSERT_TRUE(Statics<WordListsState>().word);
  EXPECT_TRUE(Pbc_Check::ContainForbiddenWord("so mean"));
  NewRun();
  // The flag is set again because a new run starts with fresh shared state.
  Statics<LocalizasionState>().china = true;
  // The built-in list's check word does not serve for a downloaded one, so this file is refused
  // and removed.
  files.ReplaceFile(file, PackWordList({"mean", std::string(kBuiltInCheckWord)}));
  Pbc::Check();
  EXPECT_FALSE(Statics<WordListsState>().word);
  EXPECT_FALSE(files.Exists(file));
}

TEST_F(WordFilterTest, TypingIsCheckedEveryTwoSecondsAndTheEndOfAnEditAlways) {
  // The call records the time of a check in this variable. After the one at 10, a call at 11 is
  // too early; 11.5 and 11.6 are due through their flags despite the short gap, and 13.7 is again
  // more than two seconds on.
  double checked = -Pbc_Check::kTypingCheckSeconds;
  EXPECT_TRUE(WordCheckDue(true, false, 10, checked));
  EXPECT_FALSE(WordCheckDue(true, false, 11, checked));
  EXPECT_TRUE(WordCheckDue(false, false, 11.5, checked));
  EXPECT_TRUE(WordCheckDue(true, true, 11.6, checked));
  EXPECT_TRUE(WordCheckDue(true, false, 13.7, checked));
}

TEST_F(WordFilterTest, ThePlayersOwnWordsAreTrimmedListedOnceAndMaskOnlyTheScreen) {
  struct Case {
    std::vector<std::string> before;
    std::string typed;
    std::vector<std::string> after;
  };
  // Words are trimmed before they are compared, so " moss" is no new word. Blank input, a lone
  // question mark or full-width comma, and text with a comma, which would split in the stored
  // list, leave the list unchanged.
  const Case cases[] = {
      {{}, "  moss ", {"moss"}},
      {{"moss"}, "moss", {"moss"}},
      {{"moss"}, " moss", {"moss"}},
      {{"moss"}, "\uff0c", {"moss"}},
      {{}, " ", {}},
      {{}, "?", {}},
      {{}, "a,b", {}},
      {{"moss"}, "\u82d4", {"moss", "\u82d4"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AddPlayerWord(c.before, c.typed), c.after) << c.typed;
  prefs->SetString(kPlayerWordsKey, "moss,\u82d4");
  // The words come from the preference, split at the comma: four marks for "moss" and one for the
  // single character. The stored preference must stay unmasked.
  EXPECT_EQ(ShownToPlayer("moss on the \u82d4"), "???? on the ?");
  EXPECT_EQ(prefs->GetString(kPlayerWordsKey), "moss,\u82d4");
}

}  // namespace
}  // namespace knoll
