#pragma once

#include <string>

#include "engine/Component.h"
#include "garden/Objects.h"
#include "garden/Tree.h"

namespace knoll {

class UiText;

/// The magic shop: a moon seed and a star seed while the player has none of either, planted or held, and
/// packs of sun, star and lightning light. It opens once a life was lengthened.
class MagicShop : public Component {
 public:
  Object* moon = nullptr;
  Object* star = nullptr;
  Object* sunlight = nullptr;
  Object* eclairlight = nullptr;
  UiText* itemInfo = nullptr;
  UiText* itemName = nullptr;
  std::string buy_clip = "Sound/shop-buy";
  /// Item views so far: the first seven tell how to take an item.
  int tipcount = 0;

  void BuyMoonSeed();
  void BuyStarSeed();
  void Buy_SunLight();
  void Buy_StarLight();
  void Buy_EclairLight();
  void ShowItem(const std::string& item);

  void Activated() override;

 private:
  void Refresh();
  void GiveSeed(Tree species, const char* toast);
  void GiveLight(Objects kind, int n);
};

/// Which of a pair of items the shop shows: the special seed while none of it is held or planted, the light
/// pack once one is.
inline bool OffersSpecialSeed(bool planted, int seedsHeld) {
  return !planted && seedsHeld <= 0;
}

}  // namespace knoll
