/*
 * Directs the seed bag, the sowing panel, the lengthening of lives and the hiding of plants. Its
 * modes live in shared state: `plantTime` while sowing, `longerLifeTime` while lengthening, and
 * `prolongDays` for the days on offer. The species in the planter and `beUsedObject` say what is
 * about to be spent, and closing a panel clears both, so whatever spends them has to run first.
 * Single hidden plants wait on a stack, while `alltreecached` remembers a hiding made by event.
 */
#include "garden/SeedPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/PlantTree.h"
#include "garden/Sunflower.h"
#include "garden/TreeSelf.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kSeedDays = 7;
constexpr int kSongDays = 6;
constexpr double kHideOneWindow = 0.5;
constexpr double kHideAllWindow = 3;
constexpr int kVideoSongsLow = 50, kVideoSongsCap = 100;
constexpr double kYear = 365, kHalfYear = 180;
// Compared with a squared distance, so it stands for a hundred-thousandth of a unit.
constexpr float kAtOrigin = 1e-10f;

void Show(Object* object, bool on) {
  if (object) object->SetActive(on);
}

UiRect* RectOf(Object* object) {
  return object ? object->Get<UiRect>() : nullptr;
}

ObjectsMaster* TheObjectsMaster() {
  return ObjectStatics().instance.get();
}

}  // namespace

// The upper bound of a draw is not reached: above 365 days the bonus is 1 to 5, above 180 it is 0
// to 2. Exactly 365 days still falls in the second band, and exactly 180 gives nothing.
int AgeBonusDays(double sheshenAgeDays, platform::Random& random) {
  if (sheshenAgeDays > kYear) return random.Integer(1, 6);
  if (sheshenAgeDays > kHalfYear) return random.Integer(0, 3);
  return 0;
}

bool LightOfTheHour(Objects kind, bool day) {
  return (kind == Objects::StarLight && !day) || (kind == Objects::SunLight && day);
}

std::string SeedPanel::TreeName(Tree tree) {
  // The namespace has to be written out, since the plain name would find this method again and
  // call it without end.
  return ReadMenuCsv::GetContent(knoll::TreeName(tree));
}

void SeedPanel::Created() {
  SeedPanelState& state = SeedPanelStatics();
  if (state.instance && state.instance.get() != this) {
    platform::Log("SeedPanel多余！！");
    return;
  }
  state.instance = this;
  // The resting place, read before any slide. CacheSeedPanel and ShowSeedPanel tell by it whether
  // the panel is up or down.
  if (UiRect* rect = RectOf(seedPanel)) seedPanel_originPos_ = rect->anchoredPosition;
}

void SeedPanel::Activated() {
  SeedPanelState& state = SeedPanelStatics();
  if (plantTreeScript) plantTreeScript->species = Tree::none;
  ObjectStatics().beUsedObject = Objects::none;
  // Set before the event, so that listeners of SeedPanelOn already find the panel open.
  state.seedTime = true;
  state.SeedPanelOn.Raise();
  ShowSeedPanel();
  EmptyHideStack();
}

void SeedPanel::Deactivated() {
  SeedPanelState& state = SeedPanelStatics();
  state.seedTime = false;
  state.plantTime = false;
  state.longerLifeTime = false;
  keepBirdsong = false;
  if (plantTreeScript) plantTreeScript->species = Tree::none;
  ObjectStatics().beUsedObject = Objects::none;
  // Closing shows every hidden tree again, so nothing hidden outlives the panel.
  state.SeedPanelOff.Raise();
  EmptyHideStack();
  alltreecached = false;
}

// Slides the bag away only from its resting place, so a repeated call does not push it further
// down. With a slide of 300 it goes from 0 to -300 and stays there.
void SeedPanel::CacheSeedPanel() {
  Show(season_buttons_Panel, false);
  Show(b_cacheSeedPanel, false);
  if (UiRect* rect = RectOf(seedPanel)) {
    const glm::vec2 d = rect->anchoredPosition - seedPanel_originPos_;
    if (d.x * d.x + d.y * d.y < kAtOrigin) rect->anchoredPosition.y -= slide;
  }
  SeedPanelStatics().stopSlide = true;
}

// The way back from CacheSeedPanel: a panel away from its resting place is taken to be exactly one
// `slide` below it. Another displacement would not be undone by this.
void SeedPanel::ShowSeedPanel() {
  Show(b_cacheSeedPanel, true);
  Show(plantTree, false);
  Show(seed_object_buttons_panel, true);
  if (UiRect* rect = RectOf(seedPanel)) {
    const glm::vec2 d = rect->anchoredPosition - seedPanel_originPos_;
    if (d.x * d.x + d.y * d.y >= kAtOrigin) rect->anchoredPosition.y += slide;
  }
  Show(season_buttons_Panel, true);
  SeedPanelStatics().stopSlide = false;
}

void SeedPanel::ShowSowPanel() {
  SeedPanelState& state = SeedPanelStatics();
  state.plantTime = true;
  state.prolongDays = kSeedDays;
  Show(sowPanel, true);
  // The sow button stays hidden until the planter has checked its ground and calls AllowSow.
  Show(sow, false);
  state.SetCamera.Raise();
}

// Ends a sowing or a lengthening and returns to the bag. It forgets the species and the object in
// use, so callers spend them beforehand.
void SeedPanel::CacheSowPanel() {
  SeedPanelStatics().plantTime = false;
  Show(sowPanel, false);
  Show(plantTree, false);
  Show(sow, false);
  ShowSeedPanel();
  if (plantTreeScript) plantTreeScript->species = Tree::none;
  ObjectStatics().beUsedObject = Objects::none;
}

void SeedPanel::AllowSow() {
  Show(sow, true);
}
void SeedPanel::DontAllowSow() {
  Show(sow, false);
}

void SeedPanel::StartPlantTree() {
  if (plantTreeScript) plantTreeScript->PlantATree();
  // A successful sowing has already closed the panel by itself; this closes it when PlantATree
  // refused as well. Closing twice does no harm, as the slide is guarded.
  CacheSowPanel();
}

void SeedPanel::TreeInfoText(const std::string& text) {
  Show(treeInfos, true);
  if (treeInfoText) treeInfoText->SetText(text);
}

void SeedPanel::ClearTreeInfo() {
  if (TreeSelfStatics().currentClickTree || SunflowerStatics().currentClickFlower) return;
  Show(treeInfos, false);
  if (treeInfoText) treeInfoText->SetText("");
}

void SeedPanel::AllowLongerLife() {
  Show(longerPanel, true);
}
void SeedPanel::CloseLongerLife() {
  // Only a selected flower keeps this panel open; a selected tree does not, unlike in
  // ClearTreeInfo.
  if (SunflowerStatics().currentClickFlower) return;
  Show(longerPanel, false);
}

void SeedPanel::LongerHowManyDays(int days, const std::string& shown) {
  SeedPanelState& state = SeedPanelStatics();
  state.show_longer_days = shown;
  state.longerLifeTime = true;
  state.prolongDays = days;
  Show(b_Cancel_LongerLife, true);
}

// Lengthens the selected plant's life and spends what pays for it: the object in use if there is
// one, otherwise the seed in the planter. Nothing happens without days on offer or a selected
// plant. With bird songs it may stay open for another round.
void SeedPanel::LongerLifeByDays() {
  SeedPanelState& state = SeedPanelStatics();
  TreeSelf* tree = TreeSelfStatics().currentClickTree.get();
  Sunflower* flower = SunflowerStatics().currentClickFlower.get();
  if (state.prolongDays == 0 || (!tree && !flower)) return;
  platform::Random& random = *Platform().random;
  // A repeated round starts from the plain 6 days again. The bonus is added into `prolongDays`
  // below, so after a bonus of 3 the next round would otherwise start from 9.
  if (keepBirdsong) state.prolongDays = kSongDays;
  TreeMasterState& trees = TreeStatics();
  // Worked out once and then kept. Without an oldest tree it stays empty, counts as age 0 for the
  // bonus, and is tried again next time.
  if (!sheshenage_ && trees.oldestTree)
    sheshenage_ = EntreStatics().lastRealTime.DaysSince(trees.oldestTree->Birthday);
  state.prolongDays += AgeBonusDays(sheshenage_.value_or(0), random);

  ObjectsMasterState& objects = ObjectStatics();
  ObjectsMaster* master = TheObjectsMaster();
  if (objects.beUsedObject != Objects::none) {
    const Objects used = objects.beUsedObject;
    // Settled before Longerlife, which reads it to decide whether the panels close. The songs are
    // counted before any are taken, so holding exactly the price makes this the last round.
    keepBirdsong =
        used == Objects::BirdSongs && ObjectsMaster::GetAmount(Objects::BirdSongs) > kSongsPerLengthening;
    Longerlife(state.prolongDays);
    if (used == Objects::Video) {
      const int songs = ObjectsMaster::GetAmount(Objects::BirdSongs);
      const int h = random.Integer(kVideoSongsLow, std::min(songs, kVideoSongsCap));
      if (master) {
        master->RemoveSomeObject(Objects::BirdSongs, h);
        master->RemoveObject(Objects::Water);
      }
      Tip_Disposable::Show(fmt::format("{}{}\n+{}{}", ReadMenuCsv::GetContent("t-usesongs"), h,
                                       state.prolongDays, ReadMenuCsv::GetContent("t-day")));
    } else {
      if (master) master->RemoveObject(used);
      // A flower's days count six-fold.
      const double shown = tree ? state.prolongDays : kFlowerDaysPerDay * state.prolongDays;
      Tip_Disposable::Show(fmt::format("+{}", shown));
    }
    // Leaves the object in use and the open panels as they are, ready for the next press.
    if (keepBirdsong) return;
    objects.beUsedObject = Objects::none;
  } else {
    Longerlife(state.prolongDays);
    // Must come before CacheSowPanel, which clears the species; UseSeed would then return without
    // taking a seed.
    if (plantTreeScript) plantTreeScript->UseSeed();
    Tip_Disposable::Show(fmt::format("+{}", state.prolongDays));
  }
  CacheSowPanel();
}

// Applies the days to the selected plant, a tree before a flower if both are set, and closes the
// lengthening panels unless another round of songs follows.
void SeedPanel::Longerlife(int days) {
  SeedPanelState& state = SeedPanelStatics();
  TreeSelf* tree = TreeSelfStatics().currentClickTree.get();
  Sunflower* flower = SunflowerStatics().currentClickFlower.get();
  if (!tree && !flower) return;
  platform::Log(fmt::format("续缘天数：{}", days));
  if (!keepBirdsong) {
    state.longerLifeTime = false;
    ShowSeedPanel();
    Show(sow, false);
    Show(longerPanel, false);
    Show(b_Cancel_LongerLife, false);
  }
  if (tree) {
    tree->LongerMyLife(days);
    Show(SuccessLongerTipPanel, true);
  } else {
    flower->LongerMyLife(days);
  }
  platform::PreferenceStore& prefs = *Platform().prefs;
  prefs.SetString("haveplantorlongertree", BasicMethod::DateToString(EntreStatics().lastRealTime));
  prefs.SetString("longertree", "knew");
}

void SeedPanel::Cancel() {
  SeedPanelState& state = SeedPanelStatics();
  Show(season_buttons_Panel, true);
  if (plantTreeScript) plantTreeScript->species = Tree::none;
  ObjectStatics().beUsedObject = Objects::none;
  // Zero days make LongerLifeByDays do nothing until days are offered again.
  state.prolongDays = 0;
  state.longerLifeTime = false;
  keepBirdsong = false;
}

void SeedPanel::UseLightToSunny() {
  // Copied first, because LeaveLightChoice clears the object in use through Cancel.
  const Objects used = ObjectStatics().beUsedObject;
  if (used != Objects::SunLight && used != Objects::StarLight) return;
  if (ObjectsMaster* master = TheObjectsMaster()) master->RemoveObject(used);
  if (WeatherMaster* weather = WeatherStatics().instance.get()) weather->GoToSunny();
  LeaveLightChoice();
}

void SeedPanel::UseEclair() {
  if (ObjectStatics().beUsedObject != Objects::EclairLight) return;
  if (ObjectsMaster* master = TheObjectsMaster()) master->RemoveObject(Objects::EclairLight);
  LeaveLightChoice();
}

void SeedPanel::LeaveLightChoice() {
  SeedPanelStatics().longerLifeTime = false;
  Show(sow, false);
  Show(longerPanel, false);
  Show(b_Cancel_LongerLife, false);
  Cancel();
}

// One time stamp serves every hiding and the showing of all. After hiding one plant at 10.0, the
// next single one can follow at 10.5, but hiding or showing all has to wait until 13.0.
bool SeedPanel::TooSoon(double window) const {
  return world().Time().game - lastcachetime_ < window;
}
void SeedPanel::NoteCacheTime() {
  lastcachetime_ = world().Time().game;
}
void SeedPanel::EmptyHideStack() {
  cachedTrees_.clear();
}

// Hides the selected flower or, without one, the tree clicked last, and puts it on the stack for
// ReshowCachedTree.
void SeedPanel::CacheSelectedTreeColliders() {
  TreeSelf* tree = TreeSelfStatics().latestClickTree.get();
  Sunflower* flower = SunflowerStatics().currentClickFlower.get();
  if (TooSoon(kHideOneWindow) || (!tree && !flower)) return;
  if (flower) {
    flower->TransParentMe();
    cachedTrees_.push_back({nullptr, flower});
  } else {
    tree->TransParentMe();
    cachedTrees_.push_back({tree, nullptr});
  }
  NoteCacheTime();
}

void SeedPanel::CacheAllTreeCollider() {
  SeedPanelState& state = SeedPanelStatics();
  // With no listener there is nothing to hide, so neither the stack nor the time stamp is touched.
  if (TooSoon(kHideAllWindow) || state.CacheAllTrees.SubscriberCount() == 0) return;
  EmptyHideStack();
  state.CacheAllTrees.Raise();
  alltreecached = true;
  NoteCacheTime();
}

void SeedPanel::Cache2DaysLeaving() {
  SeedPanelState& state = SeedPanelStatics();
  if (TooSoon(kHideAllWindow) || state.CacheNoLeavingTrees.SubscriberCount() == 0) return;
  state.CacheNoLeavingTrees.Raise();
  EmptyHideStack();
  alltreecached = true;
  NoteCacheTime();
}

// Brings plants back one at a time, the last hidden first: after hiding A and then B, the first
// call shows B and the second shows A. Once the stack holds none, a hiding of all is undone as a
// whole.
void SeedPanel::ReshowCachedTree() {
  // Plants that left meanwhile are skipped.
  while (!cachedTrees_.empty()) {
    const Hidden last = cachedTrees_.back();
    cachedTrees_.pop_back();
    if (last.tree) {
      last.tree->ReshowMe();
      return;
    }
    if (last.flower) {
      last.flower->ReshowMe();
      return;
    }
  }
  if (alltreecached) ShowAllTreesCollider();
}

void SeedPanel::ShowAllTreesCollider() {
  // Returning here leaves `alltreecached` set, so a later press can still show the trees.
  if (TooSoon(kHideAllWindow)) return;
  SeedPanelStatics().TreeColliderOn.Raise();
  EmptyHideStack();
  alltreecached = false;
  NoteCacheTime();
}

}  // namespace knoll
