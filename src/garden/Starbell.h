#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class Body;
class SpriteRenderer;

/// Where bell number `num` hangs and what it is tied to: the first seven hang from the three joints of the
/// star tree's branches in a fixed pattern; every later one hangs below the bell three before it.
struct BellPlace {
  std::string parent;
  std::string anchor;
};
BellPlace PlaceOfBell(int num);

/// Hangs star bells on the star tree, one for every full 182 days of the revered tree's age.
class Starbell : public Component {
 public:
  /// The bell template, by path.
  std::string bell;

  void CreatOneBell(int num);
  void CreatBells(int amount);
};

/// What the bells share for the run.
struct StarbellpushState {
  /// Bells started in this run; never decreased.
  int bellcount = 0;
};

/// One star bell. At night it swings when the phone is tilted one way and then the other, and the first bell
/// rings on its first swing and then after a quick shake of more than five turns.
class Starbellpush : public Component {
 public:
  Ref<Body> rigid;
  Ref<SpriteRenderer> sprite;
  std::vector<std::string> rings;
  double lastTime = 0;
  float lastX = 1;
  int shake = 0;
  double shaketime = 0;
  float lastXshake = 1;

  void Started() override;
  void Step() override;

 private:
  void Night();
  void Day();
  bool Swing(float ax, double now);
  void CountShake(float ax, double now);

  bool working_ = true;
  Subscription onSunSet_, onSunRise_;
};

}  // namespace knoll
