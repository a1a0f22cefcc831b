#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiButton;

/// A panel of pages turned by its two buttons and by sideways swipes while it is shown.
class PageControl : public Component {
 public:
  std::vector<Ref<Object>> pages;
  /// Previous and next: both or neither.
  Ref<UiButton> lastButton, nextButton;
  bool stop_turnPage = false;
  int index = 0;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void Next();
  void Last();

 private:
  void Turn(int step);
  void CloseAll();

  Subscription onLast_, onNext_, onRight_, onLeft_;
};

/// The page shown after a turn by `step` from `index`, kept within the pages.
int TurnedPage(int index, int step, int pageCount);

}  // namespace knoll
