/*
 * A tap asks the shop to open the merchant's note, then saves a visit record dated by the last
 * real time and hides the gift, whether or not a note opened.
 */
#include "collection/Mrf_LeftGift.h"

#include "collection/MerchantRules.h"
#include "collection/ShopMaster.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "platform/store/SaveStore.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"

namespace knoll {

void Mrf_LeftGift::Pressed() {
  if (ShopMaster* shop = ShopStatics().instance.get()) shop->OpenMrfCard();
  Platform().store->Save("mrfComeDate2",
                         VisitRecord(BasicMethod::DateToString(EntreStatics().lastRealTime), false));
  object().SetActive(false);
}

}  // namespace knoll
