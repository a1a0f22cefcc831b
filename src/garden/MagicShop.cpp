/*
 * Runs the shop page: what is on offer, what a purchase gives, and the text about an item. Each
 * opening and each purchase ends in Refresh, which works out the offers from the planted trees and
 * the held seeds, so no list of sold items is kept. Purchases go through GiveSeed or GiveLight,
 * which play the sound and hand over the goods through the shared seed and object masters.
 */
#include "garden/MagicShop.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedMaster.h"
#include "platform/store/PreferenceStore.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kSunLights = 5, kStarLights = 5, kEclairLights = 2;
constexpr int kHintViews = 6;

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsItem(const std::string& item) {
  return item == "moon" || item == "star" || item == "sunlight" || item == "starlight" ||
         item == "eclairlight";
}

}  // namespace

void MagicShop::Activated() {
  // While this preference is empty the shop says that it is closed and switches itself off, before
  // any offer is worked out.
  if (Platform().prefs->GetString("longertree").empty()) {
    Tip_Disposable::ShowMenucsv("t-closeshop");
    object().SetActive(false);
    return;
  }
  Refresh();
}

void MagicShop::Refresh() {
  const TreeMasterState& trees = TreeStatics();
  const bool starOffered =
      OffersSpecialSeed(trees.alreadyHave_starTree, SeedMaster::HowManySeed(Tree::starTree));
  const bool moonOffered =
      OffersSpecialSeed(trees.alreadyHave_moonTree, SeedMaster::HowManySeed(Tree::moonTree));
  Show(star, starOffered);
  // Star seed and sun light take turns, as do moon seed and lightning light below: exactly one of
  // each pair is shown.
  Show(sunlight, !starOffered);
  Show(moon, moonOffered);
  Show(eclairlight, !moonOffered);
}

void MagicShop::GiveSeed(Tree species, const char* toast) {
  SoundMaster::PlayAudio(1, {buy_clip});
  if (SeedMaster* seeds = SeedStatics().instance.get()) seeds->AddOneSeed(species);
  Tip_Disposable::ShowMenucsv(toast);
  if (ObjectsMaster* objects = ObjectStatics().instance.get()) objects->PlayFrog();
  // Comes after the seed is added, so that the offer just taken gives way to its light pack at
  // once.
  Refresh();
}

void MagicShop::GiveLight(Objects kind, int n) {
  SoundMaster::PlayAudio(1, {buy_clip});
  if (ObjectsMaster* objects = ObjectStatics().instance.get()) objects->AddSomeObject(kind, n);
  Refresh();
}

void MagicShop::BuyMoonSeed() {
  GiveSeed(Tree::moonTree, "tip-getmoonseed");
}
void MagicShop::BuyStarSeed() {
  GiveSeed(Tree::starTree, "tip-getstarseed");
}
void MagicShop::Buy_SunLight() {
  GiveLight(Objects::SunLight, kSunLights);
}
void MagicShop::Buy_StarLight() {
  GiveLight(Objects::StarLight, kStarLights);
}
void MagicShop::Buy_EclairLight() {
  GiveLight(Objects::EclairLight, kEclairLights);
}

void MagicShop::ShowItem(const std::string& item) {
  // The item's name is part of the text key: "moon" reads "item-info-moon" and "item-name-moon".
  if (itemInfo) itemInfo->SetText(ReadMenuCsv::GetContent("item-info-" + item));
  if (itemName) itemName->SetText(ReadMenuCsv::GetContent("item-name-" + item));
  // The hint shows while tipcount is 0 to 6 and stops at 7. Other names still set the texts but
  // neither show the hint nor count.
  if (!IsItem(item) || tipcount > kHintViews) return;
  Tip_Disposable::ShowMenucsv("t-longpresstobuy");
  ++tipcount;
}

}  // namespace knoll
