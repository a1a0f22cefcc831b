#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace knoll {

/// The moon tree shows the moon of the day beside it: the phase follows the date, the moon is up between its
/// rise and set hours, circles the tree while up, and meanwhile the tree slowly rises into the sky.
class MoonTree : public Component {
 public:
  /// The leaves in front of the moon, and the moon; each with a fade.
  Ref<Object> leaf;
  Ref<Object> moonObj;
  /// The twelve phases, 0 the new moon and 6 the full moon.
  std::vector<Sprite> moon;
  float speed = 0.1f;
  float maxy = 16;
  Color yellow{1, 0.97f, 0.85f, 0.9f};
  float upTime = 6, downTime = 18;
  float radius = 0.5f;
  bool show = true;
  /// When set, the fades are left as they are while the moon is up.
  bool active = false;

  void MoonChange();
  void Order();

  void Started() override;

 private:
  Routine MoonRoutine();
  Routine Rising();
  void Fade(const char* message);
  void SwitchFades();
};

/// The phase of the day, as the moon tree found it when it started.
struct MoonTreeState {
  int curentIndex = -2;
};

}  // namespace knoll
