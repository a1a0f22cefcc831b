#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "garden/Ground.h"
#include "garden/PlantRecords.h"
#include "garden/Tree.h"

namespace knoll {

class SpriteRenderer;
class PlantTree_alongTouch;

/// Near a solar term, in the first ten minutes of the hour or of its second half, the river welcomes flowers.
bool RiverHour(bool nearSolarTerm, int minute);
/// The river takes a sowing only for a sunflower at the river's hour.
inline bool RiverOpen(Tree species, bool nearSolarTerm, int minute) {
  return species == Tree::sunFlower && RiverHour(nearSolarTerm, minute);
}
/// The river's hour now.
bool RiverHourNow();

/// The planter: a ghost of the seedling follows the finger, the planter's trigger tests the ground it is
/// dropped on, and the sow button shows only where planting is allowed.
class PlantTree : public Component {
 public:
  Tree species = Tree::none;
  std::string sampleTree = "Garden/seedling";
  /// The light that rises where a seed was sown.
  std::string seedLight = "Garden/seedLight";
  /// The ghost that follows the finger.
  Ref<Object> sampleTree_alongTouch;
  std::shared_ptr<TreeInfo> me;
  PlanterGround ground;
  bool plant = false;
  Color red{1, 0.3f, 0.16f, 0.7f};

  void Appear();
  void PlantATree();
  void UseSeed();

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void Step() override;
  void TriggerEntered(Object& other) override;
  void TriggerStayed(Object& other) override;
  void TriggerExited(Object& other) override;

 private:
  void Check();

  SpriteRenderer* GhostSprite() const;
  void HoldCamera(bool hold);

  SpriteRenderer* sprite_ = nullptr;
  bool pressOnGround_ = false;
  bool holdingCamera_ = false;
};

/// The ghost of the planter: it colours itself by the ground it is dragged over.
class PlantTree_alongTouch : public Component {
 public:
  Color red{1, 0.3f, 0.16f, 0.7f};

  void Created() override;
  void TriggerEntered(Object& other) override;
  void TriggerStayed(Object& other) override;
  void TriggerExited(Object& other) override;

 private:
  SpriteRenderer* sprite_ = nullptr;
};

}  // namespace knoll
