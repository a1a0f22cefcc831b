/*
 * Checks the wording and hour rules of the reminders as plain functions, then sends through
 * MobileNotification into a Notifier owned by the fixture. The sending test depends on order: a
 * send before Initialize leaves nothing waiting, and later sends are limited by a counter kept in
 * the run's statics.
 */
#include <set>

#include <gtest/gtest.h>

#include "HillFixture.h"
#include "platform/device/Notifier.h"
#include "shell/MobileNotification.h"

namespace knoll::test {
namespace {

TEST(Notices, TheLeavingReminderNamesThreeTreesOrNone) {
  const std::vector<std::string> four = {"Ginkgo", "Maple", "Cherry", "Pine"};
  // Pine, the fourth name, is dropped and the dots stand in for it. With the flag false the names
  // are ignored and a general sentence is used.
  EXPECT_EQ(LeavingReminder(four, true, Language::en), "Ginkgo ,Maple ,Cherry... are about to leave!");
  EXPECT_EQ(LeavingReminder({"银杏"}, true, Language::cn), "银杏要离开了哦！");
  EXPECT_EQ(LeavingReminder(four, false, Language::en), "Some trees are leaving!");
  EXPECT_EQ(LeavingReminder(four, false, Language::cnt), "有樹要走啦！要不要挽留？");
  EXPECT_EQ(LeavingReminder(four, false, Language::ja), "有树要走了哟！挽留一下？");
}

TEST(Notices, GoodMorningComesEarlierInSummerAndLaterInWinter) {
  const std::pair<Season, int> hours[] = {
      {Season::none, 7}, {Season::spring, 7}, {Season::summer, 6}, {Season::autume, 7}, {Season::winter, 8}};
  for (const auto& [season, hour] : hours) EXPECT_EQ(GoodMorningHour(season), hour);
}

TEST(Notices, AnEmojiChainHoldsOneToFive) {
  platform::Random random{3};
  const std::vector<std::string_view> list = {"a", "b", "c"};
  std::set<std::size_t> lengths;
  for (int i = 0; i < 300; ++i) {
    // The set keeps distinct lengths in ascending order, so its first and last elements are the
    // shortest and longest chain drawn.
    lengths.insert(EmojiChain(random, list).size());
    EXPECT_EQ(EmojiChain(random, list, true).size(), 1u);
  }
  EXPECT_EQ(*lengths.begin(), 1u);
  EXPECT_EQ(*lengths.rbegin(), 5u);
}

class NoticesRun : public HillFixture {
 protected:
  NoticesRun() { Platform().notifier = &notifier; }
  platform::Notifier notifier{"knoll-test"};
};

TEST_F(NoticesRun, NothingIsSentBeforeTheChannelsAndNoMoreThanFiftyOneInARun) {
  const platform::DateTime later = clock.LocalNow().AddDays(1);
  MobileNotification::AndroidSend("channel_sheshen", "title", "too early", later);
  EXPECT_EQ(notifier.Waiting(), 0u);
  MobileNotification::Initialize("channel_sheshen", "Guardian Tree Tip", "About other trees state",
                                 platform::Importance::High);
  for (int i = 0; i < 60; ++i) MobileNotification::AndroidSend("channel_sheshen", "title", "text", later);
  // Of 60 sends 51 are kept and 9 dropped. The early send was not counted: otherwise the counter
  // would stand one above the number waiting.
  EXPECT_EQ(notifier.Waiting(), 51u);
  EXPECT_EQ(Statics<MobileNotificationState>().notification_count, 51);
}

}  // namespace
}  // namespace knoll::test
