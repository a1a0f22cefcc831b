#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/render/Sprite.h"
#include "shell/BlackModeState.h"

namespace knoll {

class AutoFade;
class Camera;
class Object;
class UiImage;
class UiText;

/// The whole seconds without a tap after which the game rests.
inline constexpr double kIdleBeforeRest = 120;
/// Rest counts in blocks of this many minutes.
inline constexpr int kRestBlockMinutes = 15;
/// The early night counts down from this many minutes.
inline constexpr int kEarlyNightMinutes = 106;

/// Whether the idle time has reached the rest: any frame at or past 120 s counts, so a rest cannot be
/// missed when no frame falls inside that very second.
bool IdleLongEnough(double now, double lastTap);
/// Bird songs per full block of daytime rest: 200, or on a hill of more than 150 trees 1.4 a tree, at most
/// 600.
int BirdSongsPerBlock(int treeCount);
/// Full blocks that reward points of a daytime rest pay for: a block per 20 points, at most 6.
int RestBlocks(int rewards);
/// The first light of morning: past 4 h and at most the hour after sunrise.
bool EarlyMorning(int hour, float sunrise);

/// Puts the game to rest when nobody has touched it for two minutes: a black cover with a small bird by day
/// or a star by night, a frame or two a second, and a line that counts the minutes away. Coming back pays
/// bird songs for daytime rest, and a star light for an early night beside a star tree. Two taps within 5 s
/// wake the game.
class BlackMode : public Component {
 public:
  static constexpr double kDoubleTap = 5;
  static constexpr double kFps = 45;

  Ref<AutoFade> black;
  Ref<Object> object_alongBlack;
  Ref<UiText> text;
  Ref<UiImage> birdImage;
  Sprite bird, star;
  double time = 0;
  int awayphone_count = 0;
  int rewards = 0;
  bool coro = false;
  bool starPrize = false;

  void BlackScreenMode();
  void BlackScreenModeOff();

  void Started() override;
  void Step() override;
  void Destroyed() override;

 private:
  /// Rests afresh, or on from a rest that the hill's reload cut short.
  Routine Rest(std::optional<RestSoFar> resumed);
  Routine Reward(int earned);
  void ShowCover();
  void CountBlock(int hour);
  void WriteText(int minutes, int hour);
  void ScreenMaySleepSoon();
  void ScreenNeverSleeps();
  void WakeCamera();

  Ref<Camera> restingCamera_;
  bool starTree_ = false;
  int minutes_ = 0;
};

}  // namespace knoll
