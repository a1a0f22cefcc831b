#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// A button that explains itself with a toast of a menu text.
class ClickTip : public Component {
 public:
  std::string menuCsvId;
  /// Also explain itself in Simplified and Traditional Chinese.
  bool showChinese = true;

  void Started() override;
  void ShowTip();

 private:
  Subscription onClick_;
};

}  // namespace knoll
