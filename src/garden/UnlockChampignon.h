#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Color.h"

namespace knoll {

class UiImage;

/// One toggle of the mushroom window: whether its kind may grow. A change counts until it is applied.
class UnlockChampignon : public Component {
 public:
  explicit UnlockChampignon(int index) : myIndex(index) {}

  int myIndex;
  bool myValue = false;
  bool myNewValue = false;
  UiImage* sprite = nullptr;
  Color gray{0, 0, 0, 0.25f};

  void Fresh();
  void Lock();

  void Created() override;
  void Activated() override;

 private:
  void Colour();

  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
