#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class Object;
class UiButton;

/// The pictured guide of a new player's first start: one page at a time, then the start-up goes on.
class FirstRunGuide : public Component {
 public:
  std::vector<Ref<Object>> pages;
  Ref<UiButton> next;

  void Activated() override;
  void Started() override;
  /// Shows the next page; after the last one the guide closes and the start-up may load the hill.
  void Next();

 private:
  void Show(std::size_t page);
  std::size_t page_ = 0;
  Subscription click_;
};

}  // namespace knoll
