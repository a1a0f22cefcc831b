#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "sky/Stars.h"

namespace knoll {

class SpriteRenderer;
class Rotate;

/// One star of the constellation template. A double tap on a star chooses its constellation, single taps
/// take its other stars, and the first constellation finished on a game day is noted as a star note. Too
/// many wrong stars start the attempt again; the third failure of a run ends the game until the next star
/// light.
class Constellation : public Component {
 public:
  static constexpr float kTapSpeed = 0.4f;
  static constexpr float kLowestTap = 1.25f;
  static constexpr float kReach = 0.2f;  // squared world units
  static constexpr int kWrongsToFail = 16;
  static constexpr int kFailuresToEnd = 3;
  static constexpr double kFreshAfterSuccess = 10;

  static constexpr Color yellow{1, 0.95f, 0.52f, 0.8f};
  static constexpr Color red{1, 0.7f, 0.95f, 1};
  static constexpr Color blue{0.6f, 0.97f, 1, 0.9f};
  static constexpr Color gray{0.5f, 0, 0.05f, 0.7f};

  // Scene data.
  Stars my_constelllation = Stars::none;
  std::vector<std::string> audios;
  std::vector<std::string> last_audios;

  int sum = 0;
  bool doubleTapYes = false;
  double lastTime = -1;
  bool chooseMe = false;
  bool alreadyNoteMe = false;
  bool freshme = false;
  glm::vec3 p{0, 0, 0};

  /// A new attempt after a star light.
  static void UseStarLight();

  void Started() override;
  void Step() override;

 private:
  /// The world point of a finger that went down this frame, if any.
  bool NewTouch(glm::vec3& point) const;
  /// The constellation whose star lies nearest the touch of this frame.
  Stars NearestConstellation(const glm::vec3& touch) const;
  void Tap();
  void TakeNew();
  void TakeNoted();
  void TakeWrong();
  void Show(Color colour);
  void Fresh();
  void FreshNow();

  SpriteRenderer* sprite_ = nullptr;
  Rotate* spin_ = nullptr;
  Subscription finish_;
};

}  // namespace knoll
