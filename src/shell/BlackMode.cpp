/*
 * Runs a rest mode from two sides: the frame step watches taps, focus and idle time, while a
 * coroutine counts points once a minute under the cover. Daytime blocks add points and early-night
 * blocks subtract them, so the sign of one counter decides what waking pays. The shared rest state
 * holds the on/off flag, which the coroutine checks again after its waits. That state also carries
 * the counters over a reload: destruction stores them, and the next start takes them out and
 * resumes.
 */
#include "shell/BlackMode.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "letters/DiaryState.h"
#include "neighbours/Nb_TreeState.h"
#include "neighbours/TravelState.h"
#include "neighbours/WriteCommentState.h"
#include "platform/store/DeviceClock.h"
#include "shell/AutoFade.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr int kPointsPerBlock = 20;
constexpr int kMostBlocks = 6;
constexpr int kFullDayRest = 139;
// Negative because night points count downwards; seven blocks of 20 reach -140, the first total
// below this.
constexpr int kFullNight = -139;
constexpr int kSongsPerBlock = 200;
constexpr int kManyTrees = 150;
constexpr double kSongsPerTree = 1.4;
constexpr int kMostSongsPerBlock = 600;
constexpr int kDayFrom = 5, kDayUntil = 21;
constexpr int kEarlyNightHour = 22;
constexpr int kTextUntilHour = 23;
constexpr double kBeforeSlowing = 5;
constexpr double kMinute = 60;
constexpr double kSleepAfter = 10;
constexpr double kDayRestFps = 2, kNightRestFps = 1;
constexpr float kStarGrey = 0.1f;

BlackModeState& RestState() {
  return Statics<BlackModeState>();
}

int DeviceHour() {
  return Platform().clock->LocalNow().Hour();
}

void SetFrameRate(double fps) {
  Statics<ApplicationState>().targetFps = fps;
}

bool HillHasStarTree() {
  return TreeStatics().alreadyHave_starTree || Statics<Nb_TreeState>().alreadyHave_starTree;
}

}  // namespace

bool IdleLongEnough(double now, double lastTap) {
  return now - lastTap >= kIdleBeforeRest;
}

int BirdSongsPerBlock(int treeCount) {
  if (treeCount <= kManyTrees) return kSongsPerBlock;
  // 200 trees give 280 songs a block; from 429 trees on the cap of 600 holds.
  return std::min(static_cast<int>(treeCount * kSongsPerTree), kMostSongsPerBlock);
}

int RestBlocks(int rewards) {
  return rewards > kFullDayRest ? kMostBlocks : rewards / kPointsPerBlock;
}

bool EarlyMorning(int hour, float sunrise) {
  // The sunrise is cut to a whole hour: with 6.5 the hours 5, 6 and 7 count as early morning.
  return hour > 4 && hour <= static_cast<int>(sunrise) + 1;
}

void BlackMode::Started() {
  BlackModeState& rest = RestState();
  rest.instance = this;
  rest.blackMode = false;
  // The idle time counts from the scene's start: a player coming home from a visit has just touched the game.
  time = world().Time().game;
  ScreenNeverSleeps();
  SetFrameRate(kFps);
  // The exchange empties the carried rest as it is read, so it is resumed only once.
  if (std::optional<RestSoFar> carried = std::exchange(rest.carried, std::nullopt)) {
    rest.blackMode = true;
    StartRoutine(Rest(carried));
  }
}

void BlackMode::Destroyed() {
  // The next scene runs at the full rate. A rest that its hill's reload ends is taken up by the next hill,
  // since nobody has woken the game.
  BlackModeState& rest = RestState();
  if (rest.blackMode)
    rest.carried = RestSoFar{rest.earlyNight, starTree_, starPrize, minutes_, awayphone_count, rewards};
  rest.blackMode = false;
  SetFrameRate(kFps);
}

void BlackMode::Step() {
  const double now = world().Time().game;
  // Losing focus ends the rest and pays it out, without any tap.
  if (RestState().blackMode && !Statics<ApplicationState>().focused) BlackScreenModeOff();
  InputSystem* input = InputSystem::Of(world());
  if (input && input->PointerDown()) {
    // `time` serves both the double tap and the idle clock. Taps at 10 s and 14 s wake a resting
    // game, while a lone tap only restarts the idle count.
    if (now - time < kDoubleTap) BlackScreenModeOff();
    time = now;
  } else if (IdleLongEnough(now, time) && !Statics<DiaryState>().writing &&
             !Statics<WriteCommentState>().writing && !RestState().wake) {
    BlackScreenMode();
  }
}

void BlackMode::BlackScreenMode() {
  BlackModeState& rest = RestState();
  if (rest.blackMode) return;
  starPrize = false;
  rest.earlyNight = false;
  rest.blackMode = true;
  StartRoutine(Rest(std::nullopt));
  ScreenNeverSleeps();
}

void BlackMode::BlackScreenModeOff() {
  BlackModeState& rest = RestState();
  if (!rest.blackMode) return;
  rest.blackMode = false;
  SetFrameRate(kFps);
  WakeCamera();
  // The points go in by value, so the payout works from the total at waking even though it has
  // waits of its own.
  StartRoutine(Reward(rewards));
  ScreenNeverSleeps();
  time = world().Time().game;
}

void BlackMode::ShowCover() {
  const int hour = DeviceHour();
  const bool byDay = (hour >= kDayFrom && hour <= kDayUntil) || TimeOnHillStatics().day;
  if (birdImage) {
    birdImage->sprite = byDay ? bird : star;
    birdImage->color = byDay ? Color::White() : Color{kStarGrey, kStarGrey, kStarGrey, 1};
  }
  if (black) {
    black->object().SetActive(true);
    black->FadeOn();
  }
  if (object_alongBlack) object_alongBlack->SetActive(true);
}

Routine BlackMode::Rest(std::optional<RestSoFar> resumed) {
  // After a wake the earlier routine may still sit in its minute's wait; this flag keeps a second
  // loop from counting beside it.
  if (coro) co_return;
  coro = true;
  ShowCover();
  int first = 0;
  if (resumed) {
    // The trees of a hill just loaded are not all placed yet, so the star tree is the one of the rest.
    Statics<BlackModeState>().earlyNight = resumed->earlyNight;
    starTree_ = resumed->starTree;
    starPrize = resumed->starPrize;
    first = resumed->minutes;
    awayphone_count = resumed->awayphone_count;
    rewards = resumed->rewards;
  } else {
    starTree_ = HillHasStarTree();
    // Both the device clock and the game's last real time must agree that it is no later than the
    // 22nd hour, and the device must be in that very hour.
    if (starTree_ && DeviceHour() == kEarlyNightHour && EntreStatics().lastRealTime.Hour() <= kEarlyNightHour)
      Statics<BlackModeState>().earlyNight = true;
    awayphone_count = 0;
    rewards = 0;
  }
  minutes_ = first;
  co_await GameSeconds(kBeforeSlowing);
  // The player may have woken the game during the wait; without this check the low frame rate and
  // the disabled camera would then stay.
  if (Statics<BlackModeState>().blackMode) {
    SetFrameRate(TimeOnHillStatics().day ? kDayRestFps : kNightRestFps);
    // The cover is opaque by now, so the hill behind it need not be drawn at all.
    if (Camera* eye = Camera::Main(world())) {
      eye->SetEnabled(false);
      restingCamera_ = eye;
    }
  }
  for (;; ++minutes_, ++awayphone_count) {
    // The first pass runs at once, so the text appears without a minute's delay; a resumed rest
    // likewise starts from its stored minute.
    if (minutes_ > first) co_await RealSeconds(kMinute);
    const BlackModeState& rest = Statics<BlackModeState>();
    if (!rest.blackMode) break;
    const int hour = DeviceHour();
    WriteText(minutes_, hour);
    CountBlock(hour);
    if (rest.earlyNight || (hour >= kDayFrom && hour <= kDayUntil)) continue;
    // A rest that reaches 22 h beside a star tree is ended and paid out. The `continue` leads to
    // the next minute's check, which finds the flag off and leaves the loop. Without such a tree,
    // or from 0 to 4 h, counting stops but the cover stays up.
    if (hour >= kEarlyNightHour && starTree_) {
      BlackScreenModeOff();
      continue;
    }
    ScreenMaySleepSoon();
    break;
  }
  if (text) text->SetText("");
  coro = false;
}

void BlackMode::WriteText(int minutes, int hour) {
  if (!text) return;
  // The gap before the clock holds a blank, since the text layout draws nothing after a line that is empty.
  const platform::DateTime now = Platform().clock->LocalNow();
  const std::string clock = fmt::format("{:02}:{:02}", now.Hour(), now.Minute());
  // The early night shows the minutes left, so 66 after 40 minutes, and never falls below 0.
  if (Statics<BlackModeState>().earlyNight) {
    text->SetPlainText(fmt::format("{}\n{}\n \n{}", ReadMenuCsv::GetContent("tip-goodnight"),
                                   std::max(kEarlyNightMinutes - minutes, 0), clock));
  } else if (hour < kTextUntilHour) {
    text->SetPlainText(fmt::format("{}\n{}/{}min\n \n{}", ReadMenuCsv::GetContent("tip-dayblackmode"),
                                   minutes, kRestBlockMinutes, clock));
  }
}

void BlackMode::CountBlock(int hour) {
  if (awayphone_count < kRestBlockMinutes) return;
  awayphone_count = 0;
  if (Statics<BlackModeState>().earlyNight) {
    rewards -= kPointsPerBlock;
  } else if (hour < kEarlyNightHour) {
    rewards += kPointsPerBlock;
  }
  // By day the sixth block, at minute 90, brings 120 points and passes the limit of 119. In an
  // early night the seventh, at minute 105, brings -140. From then on the screen may sleep.
  if (rewards > kFullDayRest - kPointsPerBlock || rewards < kFullNight) ScreenMaySleepSoon();
  // The star is granted during the rest itself, and `starPrize` stops both a later block and the
  // payout from granting it again.
  if (rewards < kFullNight + 1 && !starPrize) {
    starPrize = true;
    if (ObjectsMaster* objects = ObjectStatics().instance.get()) objects->AddObject(Objects::StarLight);
  }
}

Routine BlackMode::Reward(int earned) {
  if (earned < kFullNight) co_await GameSeconds(1);
  while (EntreStatics().sceneloading) co_await NextFrame();
  if (black) black->FadeOff();
  if (object_alongBlack) object_alongBlack->SetActive(false);
  ObjectsMaster* objects = ObjectStatics().instance.get();
  if (earned >= 1 && objects) {
    // 45 minutes of daytime rest make 60 points, so 3 blocks; with 100 trees that pays 3 * 200 =
    // 600 songs. Totals from -139 to 0 pay nothing, as when an early night is broken off after an
    // hour at -80.
    const int songs =
        BirdSongsPerBlock(static_cast<int>(TreeStatics().all_my_trees.size())) * RestBlocks(earned);
    objects->AddSomeObject(Objects::BirdSongs, songs);
    Tip_Disposable::Show(ReadMenuCsv::GetContent("tip-awayphone") + std::to_string(songs));
    if (EntreStatics().neighbor) Statics<TravelState>().birdsong += songs;
  }
  if (earned < kFullNight && objects) {
    if (!starPrize) objects->AddObject(Objects::StarLight);
    starPrize = true;
    Tip_Disposable::ShowMenucsv("tip-getstar");
    if (EarlyMorning(DeviceHour(), TimeOnHillStatics().sunrise)) {
      objects->AddObject(Objects::SunLight);
      Tip_Disposable::ShowMenucsv("tip-goodmorning");
    }
  }
  awayphone_count = 0;
  rewards = 0;
}

void BlackMode::WakeCamera() {
  if (restingCamera_) restingCamera_->SetEnabled(true);
  restingCamera_ = nullptr;
}

void BlackMode::ScreenMaySleepSoon() {
  Later("sleep", kSleepAfter, [] { Statics<ApplicationState>().screenMaySleep = true; });
}

void BlackMode::ScreenNeverSleeps() {
  // The name must match the one used when scheduling, or a pending timer would let the screen
  // sleep after the game has woken.
  CancelLater("sleep");
  Statics<ApplicationState>().screenMaySleep = false;
}

}  // namespace knoll
