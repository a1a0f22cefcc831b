#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class TurnPage;
class UiButton;

/// A month's tab on the letter book: hidden until the cut finds the month, then it opens the book there.
class BookMark : public Component {
 public:
  int myPage = 0;
  Ref<TurnPage> turnPage;
  Ref<UiButton> button;

  void Started() override;
  void ToPage();

 private:
  Subscription click_;
};

}  // namespace knoll
