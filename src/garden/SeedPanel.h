#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "garden/Objects.h"
#include "garden/Tree.h"

namespace knoll {

class PlantTree;
class Sunflower;
class TreeSelf;
class UiText;

namespace platform {
class Random;
}

/// The days a lengthening adds on top for the age of the revered tree: 1 to 5 past a year, 0 to 2 past half
/// a year, none before.
int AgeBonusDays(double sheshenAgeDays, platform::Random& random);

/// Light of the hour (sun light by day, star light at night) lengthens by a hidden 5 to 10 days.
bool LightOfTheHour(Objects kind, bool day);

/// The garden's working panel: while it is open the hill is in garden mode. From it the player picks a seed
/// to sow, an object or a seed to lengthen a life, or hides trees in the way and shows them again.
class SeedPanel : public Component {
 public:
  // Scene data.
  Object* plantTree = nullptr;
  Ref<PlantTree> plantTreeScript;
  Object* sowPanel = nullptr;
  Object* longerPanel = nullptr;
  Object* seedPanel = nullptr;
  Object* season_buttons_Panel = nullptr;
  Object* sow = nullptr;
  Object* longerTreeLife = nullptr;
  Object* b_cacheSeedPanel = nullptr;
  Object* seed_object_buttons_panel = nullptr;
  Object* b_Cancel_LongerLife = nullptr;
  Object* SuccessLongerTipPanel = nullptr;
  Object* treeInfos = nullptr;
  UiText* treeInfoText = nullptr;
  /// How far the panel slides away.
  float slide = 600;

  bool keepBirdsong = false;
  bool alltreecached = false;

  static std::string TreeName(Tree tree);

  void ShowSeedPanel();
  void CacheSeedPanel();
  void ShowSowPanel();
  void CacheSowPanel();
  void AllowSow();
  void DontAllowSow();
  void StartPlantTree();

  void TreeInfoText(const std::string& text);
  void ClearTreeInfo();
  void AllowLongerLife();
  void CloseLongerLife();

  /// Chooses the pending lengthening: its days, and what the days are shown as.
  void LongerHowManyDays(int days, const std::string& shown);
  void LongerLifeByDays();
  void Longerlife(int days);
  void Cancel();
  /// A sun or star light used on the sky: spends it and clears the weather.
  void UseLightToSunny();
  /// A lightning light used on the sky: spends it.
  void UseEclair();

  void CacheSelectedTreeColliders();
  void CacheAllTreeCollider();
  void Cache2DaysLeaving();
  void ReshowCachedTree();
  void ShowAllTreesCollider();

  void Created() override;
  void Activated() override;
  void Deactivated() override;

 private:
  /// Leaves the lengthening modes after a light was used on the sky.
  void LeaveLightChoice();
  bool TooSoon(double window) const;
  void NoteCacheTime();
  void EmptyHideStack();

  glm::vec2 seedPanel_originPos_{0, 0};
  std::optional<double> sheshenage_;
  double lastcachetime_ = -1e9;
  /// The hide stack: each entry a tree or a flower.
  struct Hidden {
    Ref<TreeSelf> tree;
    Ref<Sunflower> flower;
  };
  std::vector<Hidden> cachedTrees_;
};

}  // namespace knoll
