/*
 * Posts desktop notices that speak for the oldest tree on the hill, or for a neighbour's tree.
 * After the start the routine waits for the oldest tree, opens the channels and sends one tip, and
 * on the way fills the shared state with the tip title and the flag for tree notices. Sprouting
 * and leaving notices depend on both, and every notice goes through AndroidSend, which applies the
 * limits for the run.
 */
#include "shell/MobileNotification.h"

#include <fmt/format.h>
#include <chrono>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "platform/device/Notifier.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {
namespace {

constexpr double kFirstWait = 5;
constexpr double kLookAgain = 1;
// With a look after each 1-second wait, the routine gives up about 5 + 21 = 26 seconds after it
// starts.
constexpr int kMostLooks = 21;
constexpr double kBeforeChannels = 2;
constexpr double kOwnNoticeDelay = 5;
constexpr double kNeighborDelay = 2;
// Added to the hour from GoodMorningHour, so summer's 6 becomes 6:50.
constexpr int kGoodMorningMinute = 50;
// Symbols added after the first, so a chain holds at most 1 + 4 = 5.
constexpr int kChainMore = 4;
constexpr std::size_t kNamedTrees = 3;
constexpr const char* kGoodMorningKey = "saygoodmorningdate";

// Lists A and B serve the greeting of the player's own tree, C and D the greeting from a
// neighbour.
const std::vector<std::string_view> kEmojiA = {
    "😀", "😁", "😃", "😄", "😆", "😉", "😊",    "😘",    "😎", "😍", "🤠", "👻", "🕊", "🌺", "🤗", "🍻", "🤪",
    "❤", "🍄", "🌳", "🌹", "😜", "🍹", "🤩", "🥳", "🍒", "🍭", "🍉",    "🎃", "💘",    "🐦", "🎵",    "💖"};
const std::vector<std::string_view> kKaomojiB = {";)",
                                                 "^_~",
                                                 ";-)",
                                                 ":)",
                                                 "^_^",
                                                 ":D",
                                                 "^0^",
                                                 ":P",
                                                 "^o^",
                                                 ";D",
                                                 "^_-",
                                                 "♪♪♪",
                                                 "¬_¬",
                                                 "（づ￣3￣）づ╭❤～",
                                                 "o(〃'▽'〃)o",
                                                 "＾▽＾",
                                                 "O_O",
                                                 "（￣︶￣）↗",
                                                 "=￣ω￣=",
                                                 "(*/ω＼*)",
                                                 "(✿◕‿◕✿)",
                                                 "♪(^∇^*)",
                                                 "(●'◡'●)",
                                                 "w(ﾟДﾟ)w",
                                                 "(_　_)。゜zｚＺ",
                                                 "(:≡",
                                                 "(≧▽≦)/~",
                                                 "( •̀ ω •́ )✧",
                                                 "(❁´◡`❁)",
                                                 "♪(^∇^*)",
                                                 "(☆-ｖ-)",
                                                 "ㄟ( ▔, ▔ )ㄏ",
                                                 "╮(╯▽╰)╭",
                                                 "( ﹁ ﹁ ) ~→",
                                                 "( ⓛ ω ⓛ *)",
                                                 "_(:з)∠)_",
                                                 "(○´･д･)ﾉ",
                                                 "( ´◔︎ ‸◔︎`)",
                                                 "(๑•̀ㅂ•́)و✧",
                                                 "( *￣▽￣)((≧︶≦*)",
                                                 "Σ( ° △ °|||)︴",
                                                 "(*/ω＼*)",
                                                 "(つω｀)～",
                                                 "Σ(っ °Д °;)っ",
                                                 "～(￣▽￣～)(～￣▽￣)～",
                                                 "(｡･∀･)ﾉﾞ",
                                                 ":-)"};
const std::vector<std::string_view> kEmojiC = {"🎉", "🎊", "🎄",    "🤪", "🤣", "😆", "🍭",
                                               "🍀", "❤", "🏕", "🏝", "🌞",    "😙", "🤩",
                                               "😝", "💐", "👍",    "✨",    "🦄", "🐾"};
const std::vector<std::string_view> kKaomojiD = {"^_~", "^_^", ":D", "^0^", ":P", "^o^", ";D"};

MobileNotificationState& Notices() {
  return Statics<MobileNotificationState>();
}

Language PlayerLanguage() {
  return LocalizasionStatics().langue;
}

std::string_view Pick(platform::Random& random, const std::vector<std::string_view>& list) {
  // Integer's upper bound is left out, so each entry can be drawn and the index stays in range.
  // The list must not be empty.
  return list[static_cast<std::size_t>(random.Integer(0, static_cast<int>(list.size())))];
}

/// A device-clock time as the instant the desktop counts in.
std::chrono::system_clock::time_point Instant(platform::DateTime local) {
  // Taking the zone offset away turns local time into UTC: 09:00 at an offset of +8 hours becomes
  // 01:00.
  const auto offset = Platform().clock->ZoneOffset();
  return std::chrono::system_clock::time_point(local.TimePoint().time_since_epoch() - offset);
}

platform::DateTime SecondsFromNow(double seconds) {
  return Platform().clock->LocalNow().AddSeconds(seconds);
}

/// A tree's notice of its own life, when the revered tree's character asks for them.
void TreeStateNotice(Tree species, std::string_view en, std::string_view cnt, std::string_view cn) {
  MobileNotificationState& notices = Notices();
  // ShenshenLongerTreeTip sets this flag, and sets the title used below before it, so a notice
  // that passes here has its title.
  if (!notices.remind_treeState) return;
  const std::string name = ReadTreeCsv::TreeName(TreeName(species));
  MobileNotification::AndroidSend(notices.channel_guardian, notices.sheshenTip_title,
                                  fmt::format(fmt::runtime(InLanguage(PlayerLanguage(), en, cnt, cn)), name),
                                  SecondsFromNow(kOwnNoticeDelay));
}

}  // namespace

int GoodMorningHour(Season season) {
  switch (season) {
    case Season::summer:
      return 6;
    case Season::winter:
      return 8;
    default:
      return 7;
  }
}

std::string EmojiChain(platform::Random& random, const std::vector<std::string_view>& list, bool one) {
  // The last symbol is kept because a later turn may repeat it instead of drawing anew.
  std::string_view last = Pick(random, list);
  std::string chain(last);
  for (int i = 0; i < kChainMore && !one; ++i) {
    // One value in three ends the chain, and of the turns that go on one in three repeats the last
    // symbol. After a first pick A, draws of 1, 0 and 0 give "AA": go on, repeat, stop.
    if (random.Integer(0, 3) == 0) break;
    if (random.Integer(0, 3) != 0) last = Pick(random, list);
    chain += last;
  }
  return chain;
}

std::string InLanguage(Language language, std::string_view en, std::string_view cnt, std::string_view cn) {
  if (language == Language::en) return std::string(en);
  if (language == Language::cnt) return std::string(cnt);
  // Japanese and none have no text of their own here and get the Simplified Chinese one.
  return std::string(cn);
}

std::string LeavingReminder(const std::vector<std::string>& leaving, bool nameThem, Language language) {
  if (!nameThem)
    return InLanguage(language, "Some trees are leaving!", "有樹要走啦！要不要挽留？",
                      "有树要走了哟！挽留一下？");
  std::string names;
  // Names at most three trees: A, B, C and D give "A ,B ,C..." before the closing words, while
  // exactly three get no dots.
  for (std::size_t i = 0; i < leaving.size() && i < kNamedTrees; ++i) names += (i ? " ," : "") + leaving[i];
  if (leaving.size() > kNamedTrees) names += "...";
  return names + InLanguage(language, " are about to leave!", "要離開了哦！", "要离开了哦！");
}

void MobileNotification::Initialize(const std::string& channel_id, const std::string& _name,
                                    const std::string& _description, platform::Importance level) {
  if (platform::Notifier* notifier = Platform().notifier)
    notifier->AddChannel({channel_id, _name, _description, level});
  // Set even without a notifier, so on such a platform sends are still counted but post nothing.
  Notices().initialised = true;
}

void MobileNotification::AndroidSend(const std::string& channel_id, const std::string& _title,
                                     const std::string& _content, platform::DateTime _time) {
  MobileNotificationState& notices = Notices();
  // A notice sent before the first Initialize is dropped, not kept for later.
  if (!notices.initialised || notices.notification_count > kMostPerRun) return;
  notices.notification_count += 1;
  if (platform::Notifier* notifier = Platform().notifier)
    notifier->Post(channel_id, _title, _content, Instant(_time));
}

void MobileNotification::SproutNotif(Tree _species) {
  TreeStateNotice(_species, "{0} has sprouted！", "{0}發芽了！", "{0}发芽了！");
}

void MobileNotification::LeftNotif(Tree _species) {
  TreeStateNotice(_species, "{0} is left.", "{0}離開了。", "{0}离开了。");
}

void MobileNotification::NeighborSay(Tree _species, const std::string& neighbor_name) {
  const std::string tree(TreeName(_species));
  const std::string name = ReadTreeCsv::TreeName(tree);
  const Language language = PlayerLanguage();
  // The placeholders are numbered because the languages order them differently: {0} is the
  // neighbour and {1} the tree. The text is chosen at run time, so fmt can't check it while
  // compiling, and a bad placeholder would throw here.
  const std::string title = fmt::format(
      fmt::runtime(InLanguage(
          language, "Sheshen {1} on {0}'s hill says:", "{0}山上的社神{1}說:", "{0}山上的社神{1}说:")),
      neighbor_name, name);
  const std::string e = ReadTreeCsv::TreeCharacter(tree, "e"), a = ReadTreeCsv::TreeCharacter(tree, "a");
  platform::Random& random = *Platform().random;
  // A "2" in either trait gives emoji, cut to a single one when a is "1"; a tree with neither gets
  // one text face.
  const std::string greeting =
      e == "2" || a == "2" ? EmojiChain(random, kEmojiC, a == "1") : std::string(Pick(random, kKaomojiD));
  AndroidSend(Notices().channel_neighbor, title, greeting, SecondsFromNow(kNeighborDelay));
}

void MobileNotification::Started() {
  StartRoutine(Start());
}

Routine MobileNotification::Start() {
  co_await GameSeconds(kFirstWait);
  // The oldest tree may not be known yet when the scene starts, so it is looked for again each
  // second.
  for (int looks = 0; !TreeStatics().oldestTree; ++looks) {
    if (looks == kMostLooks) co_return;
    co_await GameSeconds(kLookAgain);
  }
  co_await GameSeconds(kBeforeChannels);
  MobileNotificationState& notices = Notices();
  // The channels come before the tip because AndroidSend refuses everything until Initialize has
  // run.
  Initialize(notices.channel_guardian, "Guardian Tree Tip", "About other trees state",
             platform::Importance::High);
  Initialize(notices.channel_neighbor, "Neighbor", "When visit others' hill", platform::Importance::Default);
  ShenshenLongerTreeTip();
}

void MobileNotification::ShenshenLongerTreeTip() {
  // Looked up afresh, since the tree found by the routine may be gone after the wait that follows.
  const auto oldest = TreeStatics().oldestTree;
  if (!oldest) return;
  MobileNotificationState& notices = Notices();
  const std::string tree(TreeName(oldest->Species));
  const Language language = PlayerLanguage();
  notices.sheshenTip_title =
      fmt::format(fmt::runtime(InLanguage(language, "Sheshen {0} says:", "社神{0}說:", "社神{0}说:")),
                  ReadTreeCsv::TreeName(tree));
  const std::string e = ReadTreeCsv::TreeCharacter(tree, "e"), c = ReadTreeCsv::TreeCharacter(tree, "c"),
                    a = ReadTreeCsv::TreeCharacter(tree, "a");
  platform::Random& random = *Platform().random;
  std::string greeting;
  // An e of "2" always greets and also turns on the sprouting and leaving notices. Other trees
  // greet on one value in three and otherwise leave the greeting empty.
  if (e == "2") {
    notices.remind_treeState = true;
    greeting = EmojiChain(random, kEmojiA);
  } else if (random.Integer(0, 3) == 0) {
    greeting = Pick(random, kKaomojiB);
  }
  const std::vector<Tree>& leaving = TreeStatics().leavingTrees;
  // With c at "1", the values 2, 3 and 4 out of 0 to 4 pass over the leaving trees. Then, or when
  // none are leaving, the greeting goes out alone, and an empty one sends nothing.
  if ((c == "1" && random.Integer(0, 5) >= 2) || leaving.empty()) {
    if (!greeting.empty())
      AndroidSend(notices.channel_guardian, notices.sheshenTip_title, greeting,
                  SecondsFromNow(kOwnNoticeDelay));
    return;
  }
  std::vector<std::string> names;
  for (Tree species : leaving) names.push_back(ReadTreeCsv::TreeName(TreeName(species)));
  // Only an a of "2" names the trees; the others give the general warning.
  const std::string reminder = LeavingReminder(names, a == "2", language);
  std::optional<platform::DateTime> goodMorning;
  platform::PreferenceStore& prefs = *Platform().prefs;
  // Reached only when a leaving reminder is due, so a run that just greets neither plans a good
  // morning nor stores the date.
  if (BasicMethod::NewDay(prefs.GetString(kGoodMorningKey))) {
    // Date drops the time of day before the day and hour are added, so a start at any time on the
    // 3rd in winter plans the notice for 8:50 on the 4th.
    goodMorning = Platform()
                      .clock->LocalNow()
                      .Date()
                      .AddDays(1)
                      .AddHours(GoodMorningHour(EntreStatics().my_season))
                      .AddSeconds(kGoodMorningMinute * 60);
    prefs.SetString(kGoodMorningKey, BasicMethod::DateToString(EntreStatics().lastRealTime));
  }
  AndroidSend(notices.channel_guardian, notices.sheshenTip_title, reminder, SecondsFromNow(kOwnNoticeDelay));
  // This is a second notice with its own time, and it counts towards the run's limit like the
  // reminder.
  if (goodMorning)
    AndroidSend(notices.channel_guardian, notices.sheshenTip_title, "Good Morning☀", *goodMorning);
}

}  // namespace knoll
