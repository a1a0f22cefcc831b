/*
 * Asks ShopMaster at each activation; nothing here switches the object on again.
 */
#include "collection/EnableAdsButton.h"

#include "collection/ShopMaster.h"
#include "engine/Object.h"

namespace knoll {

void EnableAdsButton::Activated() {
  if (!ShopMaster::TodayCouldLottery()) object().SetActive(false);
}

}  // namespace knoll
