/*
 * Turns quick taps on the sky into the use of the chosen light. Pressed counts the taps, DoubleTap
 * matches the light against day and weather, and ClearTheSky or Lightning carries out the effects
 * on trees, seed panel, weather state and sign. The collider follows the seed panel, so taps
 * arrive while it is open. Weather and snow cover live in state shared with WeatherMaster.
 */
#include "sky/SunnyMagic.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/SeedPanel.h"
#include "garden/TreeSelf.h"
#include "letters/DailyMissionState.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"
#include "sky/Constellation.h"
#include "sky/ConstellationState.h"
#include "sky/HillTrees.h"
#include "sky/Shower.h"
#include "sky/StarsRotate.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

/// Today's star note, by the saved date.
bool NotedToday() {
  // A date that fails to load is logged and counts as no note today, so a bad save entry cannot
  // stop the tap.
  try {
    platform::SaveStore& store = *Platform().store;
    return store.KeyExists("noteDate") && !BasicMethod::NewDay(store.Load<std::string>("noteDate"));
  } catch (const std::exception& error) {
    platform::Log(std::string("星座日期读取失败：") + error.what());
    return false;
  }
}

/// A passing shower is under way.
bool ShowerRunning() {
  const Shower* shower = ShowerStatics().instance.get();
  return shower && shower->rainning;
}

}  // namespace

void SunnyMagic::Started() {
  if (sign) signSprite_ = sign->Get<SpriteRenderer>();
  // The sun picture is whatever the sign shows at the start; it is remembered here because
  // ShowSign later replaces it with the star or lightning picture.
  if (signSprite_) sun = std::string(signSprite_->sprite.path);
  SeedPanelState& panel = SeedPanelStatics();
  // The events report changes alone, so a panel that is already open has to be read here.
  if (col) col->SetEnabled(panel.seedTime);
  subscriptions_.push_back(panel.SeedPanelOn.Subscribe([this] {
    if (col) col->SetEnabled(true);
  }));
  subscriptions_.push_back(panel.SeedPanelOff.Subscribe([this] {
    if (col) col->SetEnabled(false);
  }));
}

// Counts taps that follow one another within 0.4 seconds of game time; a slower tap starts again
// at 0. Taps at 1.0, 1.3 and 1.6 give 0, 1 and 2, so a sun light fires on the third tap and other
// choices on the second.
void SunnyMagic::Pressed() {
  const double now = world().Time().game;
  doubleTapYes = lastTime >= 0 && now - lastTime < TapSpeed ? doubleTapYes + 1 : 0;
  lastTime = now;
  const int needed = ObjectStatics().beUsedObject == Objects::SunLight ? 2 : 1;
  if (doubleTapYes < needed) return;
  DoubleTap();
  // From -1 the next quick tap counts as 0, a first tap, so one long burst does not use a light on
  // each tap.
  doubleTapYes = -1;
}

void SunnyMagic::DoubleTap() {
  const Objects chosen = ObjectStatics().beUsedObject;
  const bool day = TimeOnHillStatics().day;
  const Weather weather = WeatherStatics().today_weather;
  if (chosen == Objects::StarLight && !day && !starcheck) {
    if (NotedToday()) Tip_Disposable::ShowMenucsv("tip-starcollected");
    starcheck = true;
  } else if ((chosen == Objects::SunLight && day) || (chosen == Objects::StarLight && !day)) {
    // A sun light by night or a star light by day matches no branch and is left unspent.
    ClearTheSky(chosen == Objects::StarLight);
  } else if (chosen == Objects::EclairLight &&
             (weather == Weather::sun || (weather == Weather::rain && ShowerRunning()))) {
    Lightning();
  }
}

void SunnyMagic::ClearTheSky(bool starLight) {
  WeatherMasterState& weather = WeatherStatics();
  if (starLight) {
    if (StarsRotate* field = Statics<StarsRotateState>().instance.get()) field->AddConstellations();
    Constellation::UseStarLight();
    Later("CheckConstellation", kCheckAfter, [this] { CheckConstellation(); });
  } else if (weather.today_weather != Weather::cloud && weather.today_weather != Weather::rain) {
    // Returning here, before the sign and the panel are touched, keeps a sun light from being
    // spent on a sky without clouds or rain.
    platform::Log("不可用光");
    return;
  }
  ShowSign(starLight ? star : sun);
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) panel->UseLightToSunny();
  if (TreeSelf* revered = StandingSheShen()) revered->LongerMyLife(1);
  // The snow goes only if something listens to FangQing; otherwise the flag and both dates stay as
  // they are.
  SunnyMagicState& magic = Statics<SunnyMagicState>();
  if (EntreStatics().my_season == Season::winter && magic.FangQing.SubscriberCount() > 0 &&
      weather.snowCover) {
    magic.FangQing.Raise();
    platform::PreferenceStore& prefs = *Platform().prefs;
    // The dates are overwritten along with the flag because WeatherMaster::Started decides snow
    // cover anew from both of them.
    prefs.SetString(kSnowDateKey, "");
    prefs.SetString(kSnowCoverDateKey, "");
    weather.snowCover = false;
  }
  platform::Log(fmt::format("天气：{}", static_cast<int>(weather.today_weather)));
}

void SunnyMagic::Lightning() {
  WeatherMasterState& weather = WeatherStatics();
  if (WeatherMaster* master = weather.instance.get(); master && OldestTreeStands())
    master->LongerAllTreesLifeThenSave(1);
  ShowSign(eclair);
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) panel->UseEclair();
  if (Shower* shower = ShowerStatics().instance.get()) shower->ManualRain();
  SoundMaster::PlayAudio(1, thunder);
  RedBluePetal();
}

void SunnyMagic::ShowSign(const std::string& picture) {
  if (signSprite_ && !picture.empty()) signSprite_->SetSprite(picture);
  if (sign) {
    // Switching off first makes a sign still active from an earlier light go through activation
    // again.
    sign->SetActive(false);
    sign->SetActive(true);
  }
}

void SunnyMagic::CheckConstellation() {
  if (!ConstellationStatics().complete) {
    Tip_Disposable::ShowMenucsv("tip-constellationOn");
    return;
  }
  LongerRandomTree(kConsolationTrees);
  Tip_Disposable::Show(ReadMenuCsv::GetContent("tip-constellationOff") + "\n?" +
                       ReadMenuCsv::GetContent("mission_random") + "+1");
}

void SunnyMagic::RedBluePetal() {
  platform::Log("红蓝花?");
  // The draw gives 0 or 1, so half of the summer lightnings go on to look for the two trees.
  if (EntreStatics().my_season != Season::summer || Platform().random->Integer(0, 2) != 0) return;
  bool jacaranda = false, delonix = false;
  for (const auto& tree : TreeStatics().all_my_trees) {
    const int species = static_cast<int>(tree->Species);
    jacaranda = jacaranda || species == kJacaranda;
    delonix = delonix || species == kDelonix;
    if (jacaranda && delonix) break;
  }
  if (!jacaranda || !delonix) return;
  WeatherMasterState& weather = WeatherStatics();
  // The value 2 marks this pair of colours; Have7Color in WeatherMaster writes 0 or 1 to the same
  // field.
  weather.petal7color = 2;
  weather.petalday = true;
  platform::Log("红蓝花");
}

}  // namespace knoll
