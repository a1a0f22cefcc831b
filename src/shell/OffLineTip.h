#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiImage;

/// The sign that time is not trusted. Shown, it asks for a clock check and asks again each second, up to
/// ten times, until time is trusted again.
class OffLineTip : public Component {
 public:
  static constexpr int kChecks = 10;
  static constexpr double kEvery = 1;

  Ref<UiImage> image;
  Ref<Object> tip;
  /// A recheck routine runs.
  bool coro = false;

  void Activated() override { Show(); }
  void Show();

 private:
  /// Shows the sign and asks for a check while time is not trusted; hides it otherwise.
  void Check();
  Routine Recheck();
  bool found_ = false;
};

}  // namespace knoll
