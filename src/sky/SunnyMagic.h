#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "sky/SunnyMagicState.h"

namespace knoll {

class Collider;
class SpriteRenderer;

/// The sky sign. While the seed panel is open and a light is chosen, quick taps on the sky use it: a sun
/// light clears the day's rain or clouds, a star light at night clears the night and opens the star game,
/// and a lightning light brings a shower and a day more for every tree.
class SunnyMagic : public Component {
 public:
  static constexpr float TapSpeed = 0.4f;
  static constexpr double kCheckAfter = 1;
  static constexpr int kConsolationTrees = 3;
  static constexpr int kJacaranda = 41, kDelonix = 42;

  // Scene data.
  Ref<Collider> col;
  Ref<Object> sign;
  std::string star, eclair;
  std::vector<std::string> thunder;

  std::string sun;
  int doubleTapYes = 0;
  double lastTime = -1;
  bool starcheck = false;

  void Started() override;
  void Pressed() override;

  void DoubleTap();
  void CheckConstellation();
  void RedBluePetal();

 private:
  void ClearTheSky(bool starLight);
  void Lightning();
  void ShowSign(const std::string& picture);

  SpriteRenderer* signSprite_ = nullptr;
  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
