#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "garden/Objects.h"

namespace knoll {

class UiText;

/// A button of the objects page that chooses one kind of object to lengthen a life with. It shows only while
/// enough of that kind are held.
class LongerDayButton : public Component {
 public:
  LongerDayButton(Objects kind, int days, int least, bool randomDays = false)
      : myObject(kind), longerDays(days), minAmount(least), random(randomDays) {}
  ~LongerDayButton() override = default;

  Objects myObject;
  int longerDays;
  int minAmount;
  /// The water-and-songs button: a hidden number of days.
  bool random;
  UiText* amount = nullptr;
  int num = 0;

  void Created() override;
  void Activated() override;
  virtual void Amount();
  virtual void Longer();

 private:
  void RandomLonger();

  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
