/*
 * Checks how announcements are chosen, sized and shown. Two plain functions decide the box size
 * and the first words; the scene tests then run the bubble with its next button, and the board.
 * What was said is kept in TempSave and outlasts NewRun, while the current text and id come from
 * statics that must be set before Start builds the bubble.
 */
#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "server/GetDataFromServer.h"
#include "server/ShowAnnounce.h"
#include "server/ShowAnnounceState.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/TempSave.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

TEST(AnnounceRules, TheBoxFitsTheWeightedTextAndItsButton) {
  // Ten Chinese characters on two lines need a wider box than twenty Latin letters, so the size
  // does not follow from the character count alone.
  EXPECT_EQ(AnnounceBoxSize(std::string(20, 'a')), glm::vec2(490, 250));
  EXPECT_EQ(AnnounceBoxSize("山上的树山上的树山\n上"), glm::vec2(510, 330));
  EXPECT_EQ(AnnounceBoxSize(std::string(700, 'a')), glm::vec2(800, 160));
}

TEST(AnnounceRules, WhatTheBubbleSaysAtTheStart) {
  struct Case {
    const char *used, *today, *id;
    FirstWords says;
  };
  // An empty stored id means nothing was ever said, so the greeting wins. Otherwise a text is
  // needed, and its id must differ from the stored one: "0" against "12" is fresh, "12" against
  // "12" is silent. The ids "temp" and "temp_sayed" mark the dated text before and after it was
  // said.
  const Case cases[] = {
      {"", "", "", FirstWords::greeting},
      {"0", "news", "12", FirstWords::fresh},
      {"12", "news", "12", FirstWords::nothing},
      {"12", "dated", "temp", FirstWords::dated},
      {"12", "dated", "temp_sayed", FirstWords::nothing},
      {"0", "", "12", FirstWords::nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(WhatToSay(c.used, c.today, c.id), c.says) << c.used << c.id;
}

class ShowAnnounceTest : public test::GameHarness {
 protected:
  void SetUp() override {
    // The bubble splits a text into pages at the dollar sign, so the English greeting has two.
    WriteAsset("dialog",
               "id,cn,cnt,en,ja\npost-first,欢迎,歡迎,Welcome$to the hill,ようこそ\n"
               "post-version,更新,更新,Please update,更新\n");
    Start();
  }
  void Start() {
    EntreStatics().seed_id = "00112233445566778899aabbccddeeff";
    LocalizasionStatics().langue = Language::en;
    bubble = &world->Create("bubble");
    bubble->Add<UiRect>();
    text = &world->Create("text", bubble).Add<UiText>();
    next = &world->Create("next", bubble);
    next->Add<UiRect>();
    next->Add<UiButton>();
    announce = &bubble->Add<ShowAnnounce>();
    // The button is wired before the first frame, so the component finds it when it starts.
    announce->button = next;
    Frames(1);
  }
  Object* bubble = nullptr;
  Object* next = nullptr;
  UiText* text = nullptr;
  ShowAnnounce* announce = nullptr;
};

TEST_F(ShowAnnounceTest, AFreshInstallIsGreetedThenTheNextStartSaysTheNewAnnouncementOnce) {
  EXPECT_FALSE(bubble->ActiveSelf());
  Seconds(1.1);
  ASSERT_TRUE(bubble->ActiveSelf());
  EXPECT_EQ(text->Text(), "Welcome");
  // The greeting stores "0", which is not empty and equals no id used here. The next start
  // therefore skips the greeting and treats id 42 as new.
  EXPECT_EQ(TempSave::GetString("usedAnnouceId", ""), "0");
  EXPECT_FALSE(next->ActiveSelf());
  Seconds(1.1);
  ASSERT_TRUE(next->ActiveSelf());
  announce->NextPage();
  EXPECT_EQ(text->Text(), "to the hill");
  announce->NextPage();
  // Turning past the last page leaves no page text.
  EXPECT_TRUE(announce->page.empty());

  NewRun();
  ServerStatics().todayAnnounce = "Spring|fair\u3000today";
  Statics<ShowAnnounceState>().currentAnnId = "42";
  Start();
  Seconds(1.1);
  EXPECT_EQ(text->Text(), "Spring\nfair today");
  EXPECT_TRUE(announce->newAnnounce);
  EXPECT_EQ(TempSave::GetString("usedAnnouceId", ""), "42");
  // The text is stored with its marks; the bar and the wide space are replaced only for display.
  EXPECT_EQ(TempSave::GetString("usedAnnouce", ""), "Spring|fair\u3000today");
  // A client too old for a new species says nothing more in the scene that announced something.
  announce->NeedUpDate();
  EXPECT_EQ(text->Text(), "Spring\nfair today");
}

TEST_F(ShowAnnounceTest, TheDatedAnnouncementIsSaidOnceAndNeverKeptForTheBoard) {
  TempSave::SetString("usedAnnouceId", "42");
  TempSave::SetString("usedAnnouce", "old");
  NewRun();
  ServerStatics().todayAnnounce = "Solar term";
  Statics<ShowAnnounceState>().currentAnnId = "temp";
  Start();
  Seconds(1.1);
  EXPECT_EQ(text->Text(), "Solar term");
  // Renaming the id in the static state is what silences the dated text for the rest of the run.
  // The stored text stays "old".
  EXPECT_EQ(Statics<ShowAnnounceState>().currentAnnId, "temp_sayed");
  EXPECT_EQ(TempSave::GetString("usedAnnouce", ""), "old");
  // After a dated text the update notice may still replace the words, unlike after a fresh
  // announcement.
  announce->NeedUpDate();
  EXPECT_EQ(text->Text(), "Please update");
}

TEST_F(ShowAnnounceTest, TheBoardShowsTheAnnouncementOrWhatWasLastSaid) {
  TempSave::SetString("usedAnnouce", "last$words");
  Object& board = world->Create("board");
  board.SetActive(false);
  UiText& shown = board.Add<UiText>();
  board.Add<ShowAnnouce>();
  board.SetActive(true);
  // The board gets some frames before it falls back to the stored text. An announcement that is
  // already there shows as soon as the board is activated. Here the dollar sign becomes a line
  // break, not a page.
  Frames(21);
  EXPECT_EQ(shown.Text(), "last\nwords");
  ServerStatics().todayAnnounce = "new$news";
  board.SetActive(false);
  board.SetActive(true);
  EXPECT_EQ(shown.Text(), "new\nnews");
}

}  // namespace
}  // namespace knoll
