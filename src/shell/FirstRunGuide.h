#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class Object;
class UiButton;

/// The pictured guide of a new player's first start: one page at a time, then the start-up goes on. Its
/// sheet steps aside while a window that comes before it is open, so that only one asks at a time.
class FirstRunGuide : public Component {
 public:
  std::vector<Ref<Object>> pages;
  Ref<UiButton> next;
  /// What shows of the guide: its paper, pages and button.
  Ref<Object> sheet;
  /// Windows that the player answers before the guide.
  std::vector<Ref<Object>> before;

  void Activated() override;
  void Started() override;
  void Step() override;
  /// Shows the next page; after the last one the guide closes and the start-up may load the hill.
  void Next();

 private:
  void Show(std::size_t page);
  std::size_t page_ = 0;
  Subscription click_;
};

}  // namespace knoll
