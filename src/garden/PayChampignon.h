#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Color.h"

namespace knoll {

class UiButton;
class UiImage;
class UiText;

/// The mushroom window: which kinds may grow, and a patch sown at once or for five fruit hearts.
class PayChampignon : public Component {
 public:
  UiText* tip = nullptr;
  Object* b_unlock = nullptr;
  Object* b_sow_byHeaart = nullptr;
  Object* b_sow_bySeed = nullptr;
  /// The hill's button that opens this window, and its look once a patch is sown.
  UiImage* yaokong_button = nullptr;
  Color greenbutton{0.62f, 0.9f, 0.55f, 1};
  /// The number of toggles that differ from the saved kinds.
  int money = 0;

  void CheckWindow();
  void Sow();
  void Unlock();

  void Started() override;

 private:
  void PaySow();
  void HeartSow();
  void PayLock();
  void Hide();
  void ShowSown();

  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
