#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "garden/PlantRecords.h"

namespace knoll {

class SpriteRenderer;

/// One mushroom. Sown, it waits for the first rainy day to be born; it grows within an hour or an hour and a
/// half, fades in its last half day and leaves two and a half days after its birth. A tap makes it pop up
/// large, and taps while it is large play its kind's tune.
class Champignon : public Component {
 public:
  std::string pop = "Sound/mushroom-pop";
  /// The tune of each kind.
  std::vector<std::string> tune;
  /// The grown picture of each kind.
  std::vector<Sprite> mushroom;
  /// How far below the mushroom its shadow sits, by kind.
  std::vector<float> shadowPos;

  std::shared_ptr<ChampignonInfo> me;
  /// Fixed steps left in the enlarged state after a tap; -1 or 0 when not enlarged.
  int clickMe = -1;
  double lastDay = 2;
  double ageHours = 0;
  bool growUp = false;

  void BeMe(std::shared_ptr<ChampignonInfo> cc);

  void Started() override;
  void Step() override;
  void FixedStep() override;

 private:
  void CheckAge();
  void WaitGrow();
  void SetOrder();
  void Tapped();

  SpriteRenderer* spriteR_ = nullptr;
  bool leaving_ = false;
};

/// Saves the mushroom list unless it was saved since the latest birth or leave.
void SaveChampignonsOnce();

}  // namespace knoll
