#pragma once

#include <string>

#include <glm/glm.hpp>

#include "collection/ShopBoxMoveState.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiRect;
class UiText;

/// The lottery box: it rises onto the screen with the shop's music, shows its cards page or its lights page,
/// and slides away to the right after a last tap. It holds the lottery flag from the moment it opens until
/// it is gone, by whatever road it goes.
class ShopBoxMove : public Component {
 public:
  static constexpr float kSlideStep = 100;
  static constexpr float kBelow = 3000;
  static constexpr float kGoneAt = 2000;
  static constexpr int kPressWaitFrames = 1000;

  // Scene data.
  Ref<Object> cardsPanel;
  Ref<Object> lightPanel;
  Ref<UiText> shopText;
  std::string openBox = "Sound/box-open";
  std::string closeBox = "Sound/box-close";
  std::string putcard = "Sound/card-put";

  Ref<UiRect> shopboxPanel;
  glm::vec2 originPanel{0, 0};

  void Created() override;
  void Activated() override;
  void Deactivated() override;

  /// The box that holds this object, or null.
  static ShopBoxMove* Of(const Object& object);

  void Cards();
  void Light();
  void ShowText(const std::string& content);
  void PutCardAudio();
  void Close();
  Routine OpenPanel();
  Routine ClosePanel();

 private:
  LotteryHold lottery_;
  bool closing_ = false;
};

}  // namespace knoll
