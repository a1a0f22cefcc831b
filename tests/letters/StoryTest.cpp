/*
 * Checks the story of the day and the comment walls beside it, first as plain rules, then as
 * components that talk to a fake server. The rules cover the day key, the split of a story, the
 * choice of a wall and the paging over removed comments. In the component tests a request goes out
 * within a few frames, Answer replies to it, and further frames let the reply arrive. Comments
 * travel scrambled inside a wall record that carries its day, and Sent turns what was posted back
 * into readable text.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/StoryComments.h"
#include "letters/StoryDePlayer.h"
#include "letters/StoryRules.h"
#include "letters/StoryState.h"
#include "platform/store/Json.h"
#include "server/ExchangeFile_Server.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/Tip_Disposable.h"
#include "tests/server/ServerFixture.h"

namespace knoll::test {
namespace {

// The same call scrambles and unscrambles: the tests build server replies with it, and Sent
// applies it again to get the text back.
std::string Scrambled(std::string_view text) {
  return BasicMethod::TextEncrypt(Platform().settings.guestRecordKey, text);
}

// The key is 1000 followed by month and day, so 21 March gives 10000321. The year leaves no trace
// in it: 2026 and 2027 both begin with 1000. A wall's record id adds the wall number at the end.
TEST(StoryRulesTest, TheDayKeyNamesMonthAndDayWithTwoDigits) {
  EXPECT_EQ(StoryDayKey(*platform::DateTime::Make(2026, 3, 21, 9)), "10000321");
  EXPECT_EQ(StoryDayKey(*platform::DateTime::Make(2027, 11, 5, 23)), "10001105");
  EXPECT_EQ(WallRecordId("10000321", 4), "story100003214");
}

TEST(StoryRulesTest, AStorySplitsIntoTitleSubtitleAndText) {
  struct Case {
    const char* story;
    const char* title;
    const char* body;
  };
  // A dollar sign parts title, subtitle and text, and a bar becomes a line break. Missing parts
  // stay empty, but the subtitle's size tags are written all the same.
  const Case cases[] = {
      {"Rain$Rain Water$Drops fall.|One by one.", "Rain\n<size=50>Rain Water</size>",
       "Drops fall.\nOne by one."},
      {"Only a title", "Only a title\n<size=50></size>", ""},
      {"", "\n<size=50></size>", ""},
  };
  for (const Case& c : cases) {
    const StoryPage page = SplitStory(c.story);
    EXPECT_EQ(page.title, c.title) << c.story;
    EXPECT_EQ(page.body, c.body) << c.story;
  }
}

TEST(StoryRulesTest, EveryPlayerWritesOnWallZeroWhenTheServerSaysNormal) {
  // With normal, the player's number 13 and the last argument 4 are both passed over. Otherwise 13
  // leads to wall 3, and without a number the last argument is the wall.
  EXPECT_EQ(ChooseWall("normal", true, 13, 4), 0);
  EXPECT_EQ(ChooseWall("strict", true, 13, 4), 3);
  EXPECT_EQ(ChooseWall("strict", true, std::nullopt, 4), 4);
  EXPECT_EQ(ChooseWall("forbid", false, 13, 2), 2);
}

TEST(StoryRulesTest, AWallIsReadOnlyOnItsOwnDay) {
  const std::string wall = WriteWall("10000321", {"a", "?", "b"});
  // The date has to be written first. Keys sorted by name would put allComments before it.
  EXPECT_EQ(platform::ParseJson(wall)->begin().key(), "date");
  EXPECT_EQ(ReadWall(wall, "10000321"), (std::vector<std::string>{"a", "?", "b"}));
  // A wall of another day gives no value at all, which is different from an empty wall.
  EXPECT_FALSE(ReadWall(wall, "10000322"));
  for (const char* broken :
       {"", "null", "[]", R"({"date":"10000321"})", R"({"date":"10000321","allComments":"x"})"})
    EXPECT_FALSE(ReadWall(broken, "10000321")) << broken;
}

TEST(StoryRulesTest, PagesStepOverRemovedComments) {
  const std::vector<std::string> wall{"a", "?", "b"};
  // From 1 the search runs forward past the removed comment to 2. Stepping back from 2 passes over
  // 1 to 0, and stepping back from 0 wraps round to 2.
  EXPECT_EQ(ShownFrom(wall, 1), 2);
  EXPECT_EQ(StepBack(wall, 2), 0);
  EXPECT_EQ(StepBack(wall, 0), 2);
  // A start beyond the end is brought back into the wall, here to the one comment that is left.
  EXPECT_EQ(ShownFrom({"?", "a"}, 5), 1);
  // A wall of removed comments only shows nothing, and is done at once.
  EXPECT_FALSE(ShownFrom({"?", "?", "?"}, 1));
  EXPECT_FALSE(ShownFrom({}, 0));
}

TEST(StoryRulesTest, ASignatureFollowsTheCommentAfterTwoHyphens) {
  EXPECT_EQ(SignedComment("Lovely", "Mo"), "Lovely\n--Mo");
  // Without a signature the hyphens and the line break are left out too.
  EXPECT_EQ(SignedComment("Lovely", ""), "Lovely");
}

/// A story sheet and a wall, with the clients of the day's data and of the exchanges, on 21 March.
class StoryTest : public ServerFixture {
 protected:
  StoryTest() {
    clock.Set(*platform::DateTime::Make(2026, 3, 21, 10));
    EntreStatics().lastRealTime = clock.LocalNow();
    LocalizasionStatics().message_local = "/en";
    LocalizasionStatics().langue = Language::en;
    // The toasts are checked by these English words: sent and busy are what Toast returns in the
    // tests below.
    WriteAsset("menu",
               "id,cn,cnt,en,ja\nc_sendmess,s,s,sent,s\nc-server-busy,b,b,busy,b\n"
               "c_deletemess,d,d,deleted,d\ntip-morethan1page,l,l,long,l\n");
    Client();
    Object& exchange = world->Create("exchange");
    exchange.Add<ExchangeFile_Server>();
    Object& toast = world->Create("toast");
    world->Create("words", &toast).Add<UiText>();
    toast.Add<Tip_Disposable>();
    Frames(1);
  }

  // Gives the text a box of a fixed size under the parent and returns the component, ready to be
  // wired into a story or a wall.
  UiText& Text(Object& parent, const char* name) {
    Object& node = world->Create(name, &parent);
    node.Add<UiRect>().size = {900, 400};
    return node.Add<UiText>();
  }

  StoryComments& Wall() {
    Object& sheet = world->Create("wall");
    // The sheet stays inactive until its fields are wired, so the component first becomes active
    // with its text, field and buttons in place.
    sheet.SetActive(false);
    auto& wall = sheet.Add<StoryComments>();
    // Wall 2 on 21 March has the record id story100003212, the one that Sent expects.
    wall.index = 2;
    wall.showText = &Text(sheet, "comment");
    Object& field = world->Create("field", &sheet);
    field.Add<UiRect>().size = {900, 200};
    wall.inputfield = &field.Add<UiInputField>();
    Object& send = world->Create("send", &sheet);
    wall.writeButton = &send;
    wall.dislikeIcon = &world->Create("dislike", &sheet).Add<UiImage>();
    sheet.SetActive(true);
    Frames(1);
    return wall;
  }

  std::string Toast() { return Statics<Tip_DisposableState>().text->Text(); }

  static std::string WallReply(const std::vector<std::string>& comments) {
    platform::Json reply = platform::Json::object();
    // The record is a JSON text inside the JSON reply, so it is escaped once more when the reply
    // is written.
    reply["Record"] = WriteWall("10000321", comments);
    return platform::WriteJson(reply);
  }

  /// The walls that were sent, as their comments unscrambled.
  std::vector<std::vector<std::string>> Sent() {
    std::vector<std::vector<std::string>> sent;
    for (const auto& request : http.requests) {
      // Reads of the wall are recorded among the requests as well and are passed over here.
      if (request.url.find("data/insert") == std::string::npos) continue;
      const auto body = platform::ParseJson(request.body);
      EXPECT_EQ((*body)["ID"], "story100003212");
      // Taking the value directly relies on the record being a wall of 21 March, which ReadWall
      // checks.
      std::vector<std::string> comments = *ReadWall((*body)["Record"].get<std::string>(), "10000321");
      // The mark of a removed comment travels as it is; scrambling it would turn it into something
      // else.
      for (std::string& comment : comments)
        if (comment != "?") comment = Scrambled(comment);
      sent.push_back(comments);
    }
    return sent;
  }
};

TEST_F(StoryTest, TheStoryOfADayWithoutOneIsTheStoryOfEveryDay) {
  Object& sheet = world->Create("sheet");
  auto& story = sheet.Add<StoryDePlayer>();
  story.t_title = &Text(sheet, "title");
  story.text = &Text(sheet, "text");
  story.b_uri = &world->Create("link", &sheet);
  Frames(2);
  // The day's story has the day key 10000321 with a 0 at the end, and its link the same key with a
  // 1. Only after the server says that it has no such id is the common story asked for.
  ASSERT_TRUE(Answer("v1/messages/en/announce/100003210", FakeHttp::Ok(R"("no such id")")));
  ASSERT_TRUE(Answer("v1/messages/en/announce/100000001", FakeHttp::Ok(AnnounceReply("Hill$Today$Sun."))));
  Frames(8);
  EXPECT_EQ(story.text->Text(), "Sun.");
  // The state keeps the story as it came, separators included, while the sheet shows only its last
  // part.
  EXPECT_EQ(Statics<StoryDePlayerState>().content, "Hill$Today$Sun.");
  // A link that is no web address is never offered.
  ASSERT_TRUE(
      Answer("v1/messages/en/announce/100003211", FakeHttp::Ok(AnnounceReply("javascript:alert(1)"))));
  Frames(8);
  EXPECT_EQ(Statics<StoryDePlayerState>().www, "javascript:alert(1)");
  EXPECT_FALSE(story.b_uri->ActiveSelf());
}

TEST_F(StoryTest, ALostConnectionTriesNoFallbackAndASecondMissHidesTheStory) {
  Object& sheet = world->Create("sheet");
  sheet.Add<StoryDePlayer>();
  Frames(2);
  ASSERT_TRUE(Answer("announce/100003210", FakeHttp::Refused()));
  Frames(8);
  // A refused connection says nothing about whether the day has a story, so the sheet stays and no
  // second request goes out.
  EXPECT_EQ(http.CountOf("announce/100000001"), 0);
  EXPECT_TRUE(sheet.ActiveSelf());

  Object& again = world->Create("again");
  again.Add<StoryDePlayer>();
  Frames(2);
  ASSERT_TRUE(Answer("announce/100003210", FakeHttp::Ok(R"("no such id")")));
  // An empty reply counts as a miss as well. With the day's story and the common one both missing,
  // the sheet hides itself.
  ASSERT_TRUE(Answer("announce/100000001", FakeHttp::Ok("")));
  Frames(8);
  EXPECT_FALSE(again.ActiveSelf());
}

TEST_F(StoryTest, ACommentIsAddedToTheWallAsItNowIsAndTheDislikedOneRemoved) {
  StoryComments& wall = Wall();
  ASSERT_TRUE(Answer("data/read", FakeHttp::Ok(WallReply({Scrambled("a"), "?", Scrambled("b")}))));
  Frames(8);
  // Starts the paging at the first comment, whatever page the wall opened on.
  wall.page = 0;
  wall.NextPage();
  EXPECT_EQ(wall.showText->Text(), "b");
  wall.LastPage();
  EXPECT_EQ(wall.showText->Text(), "a");
  // Applies to the comment on show, which is a. It is only noted for now and goes out with the
  // next comment.
  wall.Dislike();
  // A dislike alone sends nothing.
  Frames(3);
  EXPECT_TRUE(Sent().empty());

  wall.inputfield->SetValue("<b>kind</b> words");
  wall.FinishTap();
  Frames(3);
  // Someone wrote meanwhile: the fresh wall is the one written.
  ASSERT_TRUE(
      Answer("data/read", FakeHttp::Ok(WallReply({Scrambled("a"), "?", Scrambled("b"), Scrambled("c")}))));
  ASSERT_TRUE(Answer("data/insert", FakeHttp::Ok("{}")));
  Frames(8);
  // The fresh wall is a, ?, b, c. The disliked a becomes a question mark in its place, so the
  // other positions hold, and the new comment goes to the end.
  EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{{"?", "?", "b", "c", "<b>kind</b> words"}}));
  EXPECT_EQ(Toast(), "sent");
  EXPECT_EQ(wall.inputfield->Value(), "");
  // The newest is shown as it was typed.
  EXPECT_EQ(wall.showText->Text(), "<b>kind</b> words");
  // Plain text keeps the typed tags from being read as markup.
  EXPECT_TRUE(wall.showText->IsPlain());
}

TEST_F(StoryTest, ACommentThatCouldNotBeSentStaysInItsField) {
  StoryComments& wall = Wall();
  // A reply of null means that the day has no wall yet, so the first comment can still be written.
  ASSERT_TRUE(Answer("data/read", FakeHttp::Ok("null")));
  Frames(8);
  wall.inputfield->SetValue("hello");
  wall.FinishTap();
  Frames(3);
  // The fresh read fails: nothing is written over a wall that was not read.
  ASSERT_TRUE(Answer("data/read", FakeHttp::Refused()));
  Frames(8);
  // Writing after a failed read would replace the others' comments with a wall that holds only the
  // new one.
  EXPECT_EQ(http.CountOf("data/insert"), 0);
  EXPECT_EQ(Toast(), "busy");
  EXPECT_EQ(wall.inputfield->Value(), "hello");
  // The button is back, so the player can send the same text again.
  EXPECT_TRUE(wall.writeButton->ActiveSelf());

  // The wall is read, but the server refuses the write.
  wall.FinishTap();
  Frames(3);
  ASSERT_TRUE(Answer("data/read", FakeHttp::Ok("null")));
  // The request itself succeeds; the refusal is in the body, so the status alone does not show it.
  ASSERT_TRUE(Answer("data/insert", FakeHttp::Ok(R"("db busy")")));
  Frames(8);
  EXPECT_EQ(Toast(), "busy");
  EXPECT_EQ(wall.inputfield->Value(), "hello");
  // A comment that was not stored does not appear on the wall either.
  EXPECT_EQ(wall.showText->Text(), "");
}

TEST_F(StoryTest, AWallOfRemovedCommentsShowsNothing) {
  StoryComments& wall = Wall();
  ASSERT_TRUE(Answer("data/read", FakeHttp::Ok(WallReply({"?", "?"}))));
  Frames(8);
  EXPECT_EQ(wall.showText->Text(), "");
  // With nothing to show, each way of paging must return and leave the text empty, not search on
  // for a comment.
  wall.NextPage();
  wall.LastPage();
  wall.LatestPage();
  EXPECT_EQ(wall.showText->Text(), "");
}

}  // namespace
}  // namespace knoll::test
