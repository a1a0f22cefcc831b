#pragma once

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/render/Sprite.h"
#include "garden/TreeSelf.h"

namespace knoll {

class SpriteAutoFade;

/// Where a finger taps the star tree for its wish: 1.6 below the tree, 1 higher once the revered tree is
/// over 90 days old and 1.6 higher once it is over 180, as the crown grows.
glm::vec3 StarTapCentre(glm::vec3 tree, double oldestAgeDays);
/// The crown the star tree shows for the revered tree's age: 0 the template's own, 1 middle, 2 large.
int StarTreeSize(double oldestAgeDays);

/// The star tree: a tree whose crown of stars shows only at night and grows with the hill's revered tree.
/// A tap on it at night shows the player's wish.
class StarTree : public TreeSelf {
 public:
  Sprite m_trunk, m, l_trunk, l;
  Ref<Object> trunk;
  glm::vec3 treeMiddle{0, 0, 0};
  bool seedTime = false;
  Ref<SpriteAutoFade> spriteAutoFade;

  void ColliderOn() override;
  void CacheIfNotLeaving() override;
  void ColliderOff() override;

  void Started() override;
  void Step() override;
  void Destroyed() override;

 private:
  void SetUp();
  void SizePictures();
  void DayOrNight();
  SpriteRenderer* Crown() const;

  Subscription onSunSet_, onSunRise_;
};

}  // namespace knoll
