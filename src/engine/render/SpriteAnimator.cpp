/*
 * Each step picks a clip from the flags, runs or restarts its clock, and hands the resulting frame
 * to the sprite renderer on the same object. Flags are kept as the list of names now set, so
 * changing one has no effect on screen until Started or Step next chooses. A frame already shown
 * is not written again.
 */
#include "engine/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {

void SpriteAnimator::SetFlag(std::string_view name, bool value) {
  auto it = std::find(flagsOn_.begin(), flagsOn_.end(), name);
  if (value && it == flagsOn_.end()) flagsOn_.emplace_back(name);
  if (!value && it != flagsOn_.end()) flagsOn_.erase(it);
}

bool SpriteAnimator::Flag(std::string_view name) const {
  return std::find(flagsOn_.begin(), flagsOn_.end(), name) != flagsOn_.end();
}

const AnimationClip* SpriteAnimator::Playing() const {
  return playing_ >= 0 && playing_ < static_cast<int>(clips.size()) ? &clips[playing_] : nullptr;
}

int SpriteAnimator::Choose() const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (!clips[i].flag.empty() && Flag(clips[i].flag)) return static_cast<int>(i);
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].flag.empty()) return static_cast<int>(i);
  return -1;
}

void SpriteAnimator::Started() {
  playing_ = Choose();
  Show();
}

void SpriteAnimator::Step() {
  const int chosen = Choose();
  if (chosen != playing_) {
    playing_ = chosen;
    // The step that changes clip adds no time, so the new clip shows its first frame for this
    // step.
    clipTime_ = 0;
  } else {
    clipTime_ += world().Time().delta;
  }
  Show();
}

void SpriteAnimator::Show() {
  const AnimationClip* clip = Playing();
  if (!clip || clip->frames.empty()) return;
  const int count = static_cast<int>(clip->frames.size());
  const int passed = static_cast<int>(std::floor(clipTime_ * std::max(clip->framesPerSecond, 0.0f)));
  // At 12 frames a second, 0.3 s gives floor(3.6) = 3; with three frames, a looping clip wraps to
  // frame 0 and one that does not loop holds frame 2.
  frame_ = clip->loop ? passed % count : std::min(passed, count - 1);
  if (frame_ == shownFrame_ && playing_ == shownClip_) return;
  if (auto* renderer = object().Get<SpriteRenderer>()) renderer->sprite = clip->frames[frame_];
  shownClip_ = playing_;
  shownFrame_ = frame_;
}

}  // namespace knoll
