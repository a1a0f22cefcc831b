/*
 * Checks a link that looks up its address in a table, and a settings panel that slides between two
 * positions. Both set themselves up in the first frame, so table, fields and language must be in
 * place before it.
 */
#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/JumpToUri.h"
#include "shell/LocalizasionState.h"
#include "shell/SettingBoard.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

class LinksAndBoardTest : public test::GameHarness {};

TEST_F(LinksAndBoardTest, ALinkTakesItsAddressFromTheTableInTheLanguageOfTheRun) {
  WriteAsset("www",
             "id,cn,cnt,en,ja\nhelp,https://a.example/cn,https://a.example/cnt,https://a.example/en,x\n");
  LocalizasionStatics().langue = Language::en;
  // The row is found by id and the column by language, so help in en gives the fourth column after
  // the id.
  JumpToUri& link = world->Create("link").Add<JumpToUri>();
  link.id = "help";
  Frames(1);
  EXPECT_EQ(link.www, "https://a.example/en");
}

TEST_F(LinksAndBoardTest, TheBoardSlidesInAndTurnsBackAtOnceWhenClosedOnTheWay) {
  Object& holder = world->Create("board");
  Object& panel = world->Create("panel", &holder);
  UiRect& rect = panel.Add<UiRect>();
  rect.anchoredPosition = {-600, 0};
  UiText& version = world->Create("version", &panel).Add<UiText>();
  SettingBoard& board = holder.Add<SettingBoard>();
  board.boardPanel = &panel;
  board.version = &version;
  Frames(1);
  EXPECT_EQ(version.Text(), std::string("Version：") + KNOLL_VERSION);
  board.OpenPanel();
  Seconds(0.5);
  const float halfway = rect.anchoredPosition.x;
  EXPECT_NEAR(halfway, -600 + board.speed * 0.5f, 40) << "it keeps its speed however the frames fall";
  board.ClosePanel();
  // One frame is enough to see the panel turn: it does not finish opening first.
  Frames(1);
  EXPECT_LT(rect.anchoredPosition.x, halfway);
  Seconds(3);
  // Closed means x at -600 or beyond, open means 10 or more; the last step may overshoot either
  // end.
  EXPECT_LE(rect.anchoredPosition.x, -600);
  board.OpenPanel();
  Seconds(3);
  EXPECT_GE(rect.anchoredPosition.x, 10);
  board.DestroyMe();
  EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
}  // namespace knoll
