#pragma once

#include <string>

#include "engine/Component.h"

namespace knoll {

class UiImage;

/// One flower of the shop's row: the row shows the kinds a flower may get, tinted with the day's colour,
/// and the kind that a flower sown in these ten minutes usually gets stands out large with a star.
class Mshop_Flower : public Component {
 public:
  explicit Mshop_Flower(int index) : myIndex(index) {}

  int myIndex = 1;
  UiImage* flower = nullptr;
  /// The two pictures of the first kind: the ordinary one and the one near a solar term.
  std::string normalFlower, jieqiFlower;
  Object* highlight = nullptr;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void Step() override;

 private:
  void Stand(bool large);
};

/// The kind a flower sown at that minute usually gets: one for each ten minutes, none on the hour, and the
/// term's kinds near a solar term.
int KindOfTheMinute(int minute, bool jieqi);

}  // namespace knoll
