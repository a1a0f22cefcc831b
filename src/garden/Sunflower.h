#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "garden/PlantRecords.h"
#include "garden/TreeRules.h"

namespace knoll {

class SpriteRenderer;
class SpriteAutoFade;

/// One flower on the hill. A seedling shows its seed and then its bud, and at 12 hours becomes the grown
/// flower of its kind; a grown flower opens its blossom by day and closes it at night, checks its life now
/// and then and leaves when its days run out. While a light is chosen for a lengthening it can be picked.
class Sunflower : public Component {
 public:
  /// This kind is the true sunflower, whose head follows the sun.
  bool xiangrikui = false;
  // The seedling's first two stages.
  Sprite seed, bud;
  /// The blossom, with its own sprite and fade.
  Ref<Object> flower;

  std::shared_ptr<SunflowerInfo> me;
  Color nightColor{1, 1, 1, 1};
  bool growUp = false;
  double lastDay = 0;
  bool brownTree = false;
  double ageDays = 0;
  bool flyTree = false;
  bool hill_flyTree = true;
  float hill_fly_y = kHillFlyY;
  float rock_fly_y = kRockFlyY;
  Color brown{0, 0.3f, 1, 0.6f};
  glm::vec3 originScale{1, 1, 1};
  bool clickMe = false;
  bool allowClick = true;
  bool big = false;

  /// Places this seedling for a record.
  void BeTree(std::shared_ptr<SunflowerInfo> info);
  /// Places this grown flower for a record.
  void BeSpecialTree(std::shared_ptr<SunflowerInfo> info);

  void LongerMyLife(double days);
  void LongerMyLifeNoSave(double days);
  void TransParentMe();
  void ReshowMe();

  void Created() override;
  void Step() override;
  void LateStep() override;
  void Destroyed() override;

 private:
  void BeAlive();
  void CheckAge();
  void Grow();
  void FlyTest();
  /// By day, now and then, a butterfly of the blossom's colour comes out of the flower.
  void SendButterfly(Color colour);
  void SaveLeave();
  void PlaceOnLayer();
  void BrownFlower();
  void CancelOutline();
  void Outline();
  void CacheIfNotLeaving();
  void NoFLowerCLick();
  void Choose();
  void ChooseMe();
  void ShowBlossom(bool shown);
  SpriteAutoFade* BlossomFade() const;
  Routine Blossom();
  Routine FollowTheSun();

  SpriteRenderer* spriteR_ = nullptr;
  bool leaving_ = false;
  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
