#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace knoll {

class SpriteRenderer;

/// A run of frames shown at a rate, once or over and over. A clip with a flag plays while that flag is set.
struct AnimationClip {
  std::string flag;  // "" for the clip that plays when no flagged clip does
  std::vector<Sprite> frames;
  float framesPerSecond = 12;
  bool loop = true;
};

/// Shows the frames of its clips on the sprite renderer of its object, in game time. The game sets named
/// flags; the first clip whose flag is set plays, else the first clip without a flag. Changing clip starts it
/// from its first frame; a clip that does not loop holds its last frame.
class SpriteAnimator : public Component {
 public:
  std::vector<AnimationClip> clips;

  void SetFlag(std::string_view name, bool value);
  bool Flag(std::string_view name) const;
  /// The clip playing, or null.
  const AnimationClip* Playing() const;
  int FrameIndex() const { return frame_; }

  void Started() override;
  void Step() override;

 private:
  int Choose() const;
  void Show();

  std::vector<std::string> flagsOn_;
  int playing_ = -1;  // index into clips
  double clipTime_ = 0;
  int frame_ = 0;
  int shownClip_ = -1, shownFrame_ = -1;  // what the renderer holds, so that a held frame is not set again
};

}  // namespace knoll
