#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "garden/PlantRecords.h"
#include "garden/TreeRules.h"

namespace knoll {

class Collider;
class SpriteRenderer;

/// One tree on the hill. A seedling shows the stage of its age and becomes the grown tree of its species at
/// 48 hours; a grown tree checks its life now and then, turns to the leaving tint in its last day and leaves
/// when its life runs out. While the seed panel is open it can be tapped, hidden and shown again.
class TreeSelf : public Component {
 public:
  // The young stages, for a seedling.
  Sprite seed, bud, littleTree;

  std::shared_ptr<TreeInfo> me;
  double lastDay = 0;
  double ageDays = 0;
  bool growUp = false;
  bool brownTree = false;
  bool noted_leaving = false;
  std::optional<GrowthStage> last_state;
  int gap = 2000;
  bool spriteOn = true;
  bool trans = false;
  Color brown{0, 0.3f, 1, 0.7f};
  Color nightColor{1, 1, 1, 1};
  bool flyTree = false;
  bool hill_flyTree = true;
  float hill_fly_y = kHillFlyY;
  float rock_fly_y = kRockFlyY;
  bool flying_trans = false;
  bool sheshen = false;
  bool fruit = false;
  /// The song bubble and the heart bubble this tree offers, as template paths; empty for none.
  std::string musicPop;
  std::string fruitHeartPop;
  /// Extra pictures hidden together with the tree.
  std::vector<SpriteRenderer*> couldBeCached;

  /// Places this seedling for a record.
  void BeTree(std::shared_ptr<TreeInfo> record);
  /// Places this grown tree for a record.
  void BeSpecialTree(std::shared_ptr<TreeInfo> record);
  void MoveToPosition(glm::vec3 root, float scale);

  void LongerMyLife(double days);
  void LongerMyLifeNoSave(double days);
  /// Lengthens the life without saving and shows the outline for a few seconds, so the player sees which
  /// tree was given the days.
  void LongerOnesLife(double days);
  void TransParentMe();
  void ReshowMe();
  void CloseAllInfoAboutLongerTreeLife();

  virtual void ColliderOn();
  virtual void CacheIfNotLeaving();
  virtual void ColliderOff();

  void Created() override;
  void Step() override;
  void Released() override;
  void Destroyed() override;

 private:
  void BeAlive();
  void CheckAge();
  void Grow();
  void TreeFly();
  void MaybeReleaseSong();
  Routine OfferHearts();
  void SaveLeave();
  void TwoStepTransparent();
  void PlaceOnLayer();
  void SetOutline(bool on);
  void ShowMarker(bool on);
  void TintForLastDay();
  void RestoreColour();
  void SetColliders(bool on);
  void RestoreCached();
  Object* RootChild(std::string_view name) const;

  SpriteRenderer* spriteR_ = nullptr;
  Ref<Object> outline_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<bool> couldBeCached_originActive_;
  bool leaving_ = false;
  std::vector<Subscription> subscriptions_;
  /// Ends when a seedling hands its record to its grown tree, so that a lengthening of all trees reaches
  /// the record once.
  Subscription longerAll_;
};

/// Saves the whole list of trees, but only once it was loaded, so that a list that failed to load is never
/// written over.
void SaveAllMyTrees();

}  // namespace knoll
