#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;

/// Shows while the deck is empty.
class NoCardSign : public Component {
 public:
  Ref<UiText> image;

  void Created() override;
  void Started() override;
  void Activated() override;
  void Destroyed() override;

  void Show();

 private:
  Subscription haveNewCards_;
};

}  // namespace knoll
