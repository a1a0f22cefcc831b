#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "garden/Objects.h"

namespace knoll {

class UiText;

/// A count of one kind of object, shown while any is held.
class ShowObjectNum : public Component {
 public:
  explicit ShowObjectNum(Objects kind, bool differenceOnly = false)
      : myName(kind), onlyShowDifference(differenceOnly) {}
  ~ShowObjectNum() override = default;

  Objects myName;
  /// Shown only when the count changed since the last check.
  bool onlyShowDifference;
  int num = 0;
  int lastNum = 0;

  void Started() override;

 private:
  void Check();

  UiText* label_ = nullptr;
  Subscription onChange_;
};

/// Whether a count view shows: never with nothing held; with `differenceOnly`, only when the count moved,
/// and otherwise as it was.
bool CountShown(int num, int lastNum, bool differenceOnly, bool shownNow);

}  // namespace knoll
