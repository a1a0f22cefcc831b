#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class SettingBoard;
class UiRect;
class UiText;

struct SettingBoardState {
  Ref<SettingBoard> instance;
};

/// The board of the start screen: it slides in from the left edge and back, shows the version and a link to
/// what is new, and goes once the hill has loaded.
class SettingBoard : public Component {
 public:
  /// Where the open board stops, in canvas pixels.
  static constexpr float kOpenX = 10;

  Ref<Object> boardPanel;
  Ref<UiText> version;
  /// Canvas pixels a second.
  float speed = 500;
  Ref<UiRect> boardPanel_recttrans;
  glm::vec2 originBoardPos{0, 0};
  /// A button whose children hold the link.
  Ref<Object> activity_button;

  void Started() override;

  void OpenPanel();
  void ClosePanel();
  void DestroyMe();
  void ChangeActivityButtonText0();

 private:
  Routine Slide(bool opening);
  void ChangeActivityButtonText();

  RoutineId sliding_ = 0;
  Subscription pressed_;
};

}  // namespace knoll
