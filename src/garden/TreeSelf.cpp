/*
 * Runs a tree's life from seedling to departure, with one class serving both the seedling and the
 * grown tree. A seedling gets its record through BeTree and rechecks its stage until Grow creates
 * the species' own object and hands it the same record. From then on that object checks its
 * remaining life, sings, offers hearts and finally removes its record from the list. Events from
 * the seed panel hide, show and tint the trees meanwhile, and the selection, song spacing and save
 * flag are shared between them.
 */
#include "garden/TreeSelf.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/ObjectsMaster.h"
#include "garden/PlantPlacing.h"
#include "garden/PlantTree.h"
#include "garden/PopState.h"
#include "garden/SeedPanel.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "shell/BlackModeState.h"
#include "shell/EntreScene.h"
#include "shell/MobileNotification.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadTreeCsv.h"
#include "sky/NightTeinte.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kLeastGap = 2000;
constexpr int kGapEnd = 6000;
constexpr double kStageDelay = 1;
constexpr float kLeaveDelayLow = 5, kLeaveDelayHigh = 6;
constexpr double kSaveLeaveDelay = 8;
constexpr double kDestroyDelay = 5;
constexpr double kGrownSwapDelay = 0.1;
constexpr Color kNightBrown{0.3f, 0.66f, 0.9f, 0.9f};
// A grown tree offers a song bubble on one of its checks in eight, by day.
constexpr int kSongChance = 8, kSongDraw = 2;
constexpr int kMostSongBubbles = 50;
constexpr double kSongGap = 0.6;
constexpr int kRefusedSongs = 2;
// A fruiting tree rests 200 s after it starts and after each heart, and tries again every 10 to 199 s.
constexpr double kHeartRest = 200;
constexpr int kHeartWaitLow = 10, kHeartWaitEnd = 200;
constexpr double kHeartLeastDays = 10;
constexpr int kHeartDraw = 2;

bool SameColour(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Colours are compared by squared distance, so a tiny rounding difference still counts as the
  // same colour.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void SaveAllMyTrees() {
  TreeMasterState& trees = TreeStatics();
  if (!trees.loaded) {
    platform::Log("树的列表还没有读取，不保存");
    return;
  }
  try {
    Platform().store->Put("all_my_trees", TreeListJson(trees.all_my_trees),
                          platform::SaveStore::kMainDocument);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存树失败：") + error.what());
  }
}

void TreeSelf::Created() {
  // A random gap of 2000 to 5999 frames spreads the checks of many trees over time; at 60 frames a
  // second that is roughly 33 to 100 seconds.
  gap = Platform().random->Integer(kLeastGap, kGapEnd);
  spriteR_ = object().Get<SpriteRenderer>();
  if (const NightTeinte* tint = object().Get<NightTeinte>()) nightColor = tint->color;
  outline_ = object().FindChild("Outline");
  for (Collider* collider : object().GetAllInChildren<Collider>(true)) colliders_.push_back(collider);
  // Without an object named Seeds in the world, the tree starts with its colliders off, until
  // ColliderOn or ReshowMe enables them.
  if (!world().Find("Seeds")) SetColliders(false);

  TreeSelfState& shared = TreeSelfStatics();
  SeedPanelState& panel = SeedPanelStatics();
  // Two events share this name: the one in TreeSelfState only hides outlines, the one in
  // TreeMasterState also clears the selection and the panel.
  subscriptions_.push_back(shared.CacheOutLine.Subscribe([this] { SetOutline(false); }));
  subscriptions_.push_back(
      TreeStatics().CacheOutLine.Subscribe([this] { CloseAllInfoAboutLongerTreeLife(); }));
  subscriptions_.push_back(panel.SeedPanelOn.Subscribe([this] { ColliderOn(); }));
  subscriptions_.push_back(panel.TreeColliderOn.Subscribe([this] { ReshowMe(); }));
  subscriptions_.push_back(panel.SeedPanelOff.Subscribe([this] { ColliderOff(); }));
  subscriptions_.push_back(panel.CacheAllTrees.Subscribe([this] { TwoStepTransparent(); }));
  subscriptions_.push_back(panel.CacheNoLeavingTrees.Subscribe([this] { CacheIfNotLeaving(); }));
  // Kept apart from the other subscriptions so that Grow can end this one alone.
  longerAll_ = WeatherStatics().LongerAllTreesLife.Subscribe([this](int days) { LongerMyLifeNoSave(days); });
}

void TreeSelf::Destroyed() {
  TreeSelfState& shared = TreeSelfStatics();
  shared.currentClickTree = nullptr;
  shared.latestClickTree = nullptr;
}

Object* TreeSelf::RootChild(std::string_view name) const {
  Object* root = object().FindChild("rootPosition");
  return root ? root->FindChild(name) : nullptr;
}

void TreeSelf::PlaceOnLayer() {
  PutOnLayer(object(), spriteR_, me->LayerValue);
}

// The record is shared, not copied. TreeMaster passes the pointers held in all_my_trees, so a
// change to LeftDay is part of what SaveAllMyTrees writes.
void TreeSelf::BeTree(std::shared_ptr<TreeInfo> record) {
  me = std::move(record);
  object().SetPosition(me->Position);
  PlaceOnLayer();
  if (Object* shadow = RootChild("Shadow")) shadow->SetActive(false);
  BeAlive();
  // If BeAlive has already grown the tree, the new object has done its own flight test in
  // BeSpecialTree.
  if (!growUp && !leaving_) TreeFly();
}

void TreeSelf::BeAlive() {
  if (growUp) return;
  // This must come before the stage is chosen, because it refreshes ageDays: 0.8 days becomes 19.2
  // hours, a bud.
  CheckAge();
  if (leaving_) return;
  const GrowthStage stage = StageAtAge(ageDays * 24);
  if (stage == GrowthStage::grown) {
    Grow();
    return;
  }
  if (spriteR_)
    spriteR_->sprite = stage == GrowthStage::seed ? seed : stage == GrowthStage::bud ? bud : littleTree;
  if (stage == GrowthStage::littleTree)
    if (Object* shadow = RootChild("Shadow")) shadow->SetActive(true);
  // last_state is empty on the first pass, so a tree that is already a bud when loaded sends no
  // notice; only a change seen while running does.
  if (last_state == GrowthStage::seed && stage == GrowthStage::bud)
    MobileNotification::SproutNotif(me->Species);
  last_state = stage;
}

void TreeSelf::CheckAge() {
  if (!me || leaving_) return;
  const platform::DateTime now = AgeingNow();
  lastDay = DaysLeft(*me, now);
  brownTree = InLastDay(lastDay);
  ageDays = now.DaysSince(me->Birthday);
  if (lastDay < 0) {
    // Set before the timers start, so later checks return early and the departure is scheduled
    // once.
    leaving_ = true;
    object().SetActive(false);
    // The order of the delays matters: the record leaves the list after 5 to 6 s, the list is
    // saved at 8 s, and the object goes 5 s after the removal, at 10 to 11 s. An earlier save
    // would still contain the tree.
    Later("leave", Platform().random->Real(kLeaveDelayLow, kLeaveDelayHigh), [this] { Leave(); });
    Later("saveLeave", kSaveLeaveDelay, [this] { SaveLeave(); });
    if (last_state) MobileNotification::LeftNotif(me->Species);
  } else if (growUp && brownTree && !noted_leaving) {
    TreeStatics().leavingTrees.push_back(me->Species);
    noted_leaving = true;
  }
}

void TreeSelf::Leave() {
  // While a neighbour is being visited the list is left alone.
  if (EntreStatics().neighbor) return;
  TreeList& list = TreeStatics().all_my_trees;
  // The search compares pointers, so another tree with equal values is not mistaken for this one.
  const auto it = std::find(list.begin(), list.end(), me);
  if (it == list.end()) return;
  list.erase(it);
  Later("destroy", kDestroyDelay, [this] { world().Destroy(object()); });
}

void TreeSelf::SaveLeave() {
  TreeSelfState& shared = TreeSelfStatics();
  // The flag is shared, so when several trees run out together the first to arrive writes the list
  // for them; their records are gone by then.
  if (shared.savedelete) return;
  shared.savedelete = true;
  SaveAllMyTrees();
}

void TreeSelf::Grow() {
  // Set first, so that a stage check still waiting on its timer returns at once and does not grow
  // a second tree.
  growUp = true;
  Object* grown = Instantiate(world(), "Trees/" + std::string(TreeName(me->Species)));
  TreeSelf* tree = grown ? grown->Get<TreeSelf>() : nullptr;
  if (!tree) {
    // Without a usable template the objects go, but the record stays in the list.
    if (grown) world().Destroy(*grown);
    world().Destroy(object());
    return;
  }
  const Object* root = object().FindChild("rootPosition");
  // Position comes before BeSpecialTree, whose TreeFly reads the local height to judge flight and
  // may then change the parent.
  tree->MoveToPosition(root ? root->Position() : object().Position(), me->Scale.y);
  tree->BeSpecialTree(me);
  longerAll_.Reset();
  if (spriteR_) spriteR_->SetEnabled(false);
  Later("swap", kGrownSwapDelay, [this] { world().Destroy(object()); });
}

void TreeSelf::MoveToPosition(glm::vec3 root, float scale) {
  growUp = true;
  const Object* own = object().FindChild("rootPosition");
  const glm::vec3 l = own ? own->LocalPosition() : glm::vec3(0);
  // Sets the object so that its own root lands on the given point. The scale is passed in because
  // it is not applied to the object yet: for a root at y 2, an offset of -1.5 and scale 1.2, the
  // object goes to 2 + 1.8 = 3.8.
  object().SetPosition({root.x - l.x, root.y - l.y * scale, root.z - l.z});
}

void TreeSelf::BeSpecialTree(std::shared_ptr<TreeInfo> record) {
  growUp = true;
  me = std::move(record);
  object().SetLocalScale(me->Scale);
  PlaceOnLayer();
  CheckAge();
  if (leaving_) return;
  TreeFly();
  fruit = ReadTreeCsv::FruitTime(TreeName(me->Species));
  // TreeFly may just have switched the tree off, and a hidden tree neither counts as fruiting nor
  // starts the heart routine.
  if (fruit && object().ActiveInHierarchy()) {
    TreeStatics().fruitingTrees.push_back(me->Species);
    StartRoutine(OfferHearts());
  }
  if (!TimeOnHillStatics().day) brown = kNightBrown;
}

void TreeSelf::TreeFly() {
  const Object* root = object().FindChild("rootPosition");
  // The root's height is the object's own height plus the root's offset: 6.5 - 1.5 = 5.0 lies
  // above the 4.8 of the hill, so such a tree flies.
  const float y = (root ? root->LocalPosition().y : 0) + object().LocalPosition().y;
  const FlyKind kind = FlyKindOf(SortingLayerName(me->LayerValue), y, hill_fly_y, rock_fly_y);
  if (kind == FlyKind::ground) return;
  flyTree = true;
  hill_flyTree = kind == FlyKind::hill;
  // Flying trees are shown only in cloudy weather. Then those of the hill move under Skytree if it
  // exists, while those of the rocks keep their parent.
  if (WeatherStatics().today_weather != Weather::cloud) {
    object().SetActive(false);
  } else if (hill_flyTree) {
    if (Object* sky = world().Find("Skytree")) object().SetParent(sky);
  }
}

void TreeSelf::Step() {
  // Created makes gap at least 2000, so the remainder never divides by zero. With a gap of 2500
  // the tree acts on frames 2500, 5000 and so on.
  if (Statics<BlackModeState>().blackMode || world().Time().frame % gap != 0 || leaving_) return;
  if (!growUp) {
    Later("stage", kStageDelay, [this] { BeAlive(); });
  } else {
    if (!EntreStatics().neighbor) CheckAge();
    if (TimeOnHillStatics().day && !musicPop.empty()) MaybeReleaseSong();
  }
}

void TreeSelf::MaybeReleaseSong() {
  if (Platform().random->Integer(0, kSongChance) != kSongDraw) return;
  SongPopState& song = Statics<SongPopState>();
  TreeSelfState& shared = TreeSelfStatics();
  const double now = world().Time().game;
  // pop_gap is shared, so the 0.6 s separate bubbles of different trees too. A refused bubble
  // raises density instead.
  if (song.sum <= kMostSongBubbles && now - shared.pop_gap >= kSongGap) {
    if (Object* bubble = Instantiate(world(), musicPop)) bubble->SetPosition(object().Position());
    shared.pop_gap = static_cast<float>(now);
  } else {
    song.density += kRefusedSongs;
  }
}

Routine TreeSelf::OfferHearts() {
  co_await GameSeconds(kHeartRest);
  platform::Random& random = *Platform().random;
  // The flag is read again each round, so clearing it ends the routine once the current wait is
  // over. The first heart can come after 210 s at the earliest.
  while (fruit) {
    co_await GameSeconds(random.Integer(kHeartWaitLow, kHeartWaitEnd));
    // A tree with fewer than 10 days left offers no heart, but goes on trying in case its life is
    // lengthened.
    if (lastDay < kHeartLeastDays) continue;
    const int odds = FruitHeartOdds(ageDays, sheshen, ObjectsMaster::GetAmount(Objects::FruitHeart));
    // The draw runs from 0 to odds - 1 and one value wins, so odds of 37 mean one chance in 37. A
    // miss costs only the short wait, not the long rest.
    if (random.Integer(0, odds) != kHeartDraw) continue;
    if (Object* heart = Instantiate(world(), fruitHeartPop)) heart->SetPosition(object().Position());
    co_await GameSeconds(kHeartRest);
  }
}

void TreeSelf::Released() {
  TreeSelfState& shared = TreeSelfStatics();
  SeedPanelState& panel = SeedPanelStatics();
  // Recorded in every mode, whereas currentClickTree is set only when this tree may take part in a
  // lengthening.
  shared.latestClickTree = this;
  SeedPanel* seedPanel = panel.instance.get();
  if (panel.longerLifeTime) {
    shared.currentClickTree = this;
    if (seedPanel) seedPanel->AllowLongerLife();
  } else if (panel.plantTime) {
    PlantTree* planter = PlanterStatics().instance.get();
    // While planting, only a tree of the planter's own species is accepted. Another species clears
    // the selection, and its text is shown only if cacheTreePanel_on is set.
    if (planter && planter->species == me->Species) {
      shared.currentClickTree = this;
      if (seedPanel) seedPanel->AllowLongerLife();
    } else {
      platform::Log("不是同种树");
      CloseAllInfoAboutLongerTreeLife();
      if (!panel.cacheTreePanel_on) return;
    }
  }
  if (!panel.seedTime || !seedPanel) return;
  const bool revered = sheshen;
  const std::string text =
      fmt::format("{}{}\n{} {} {}, {} {} {}", SeedPanel::TreeName(me->Species),
                  revered ? "(" + ReadMenuCsv::GetContent("t-sheshen") + ")" : "",
                  ReadMenuCsv::GetContent("t-sheshen-age"), static_cast<long long>(ageDays),
                  ReadMenuCsv::GetContent("t-day"), ReadMenuCsv::GetContent("t-sheshen-left"),
                  static_cast<long long>(std::floor(lastDay + 0.5)), ReadMenuCsv::GetContent("t-day"));
  seedPanel->TreeInfoText(text);
  // The event also reaches this tree and switches its outline off, so its own outline has to be
  // turned on afterwards.
  shared.CacheOutLine.Raise();
  SetOutline(true);
}

void TreeSelf::LongerMyLife(double days) {
  LongerMyLifeNoSave(days);
  SaveAllMyTrees();
}

void TreeSelf::LongerMyLifeNoSave(double days) {
  if (!me) return;
  me->LeftDay += days;
  // Refreshes lastDay and brownTree from the new LeftDay; without it the test below would use the
  // old tint state.
  CheckAge();
  if (!brownTree) RestoreColour();
}

void TreeSelf::CloseAllInfoAboutLongerTreeLife() {
  SetOutline(false);
  TreeSelfStatics().currentClickTree = nullptr;
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) {
    panel->ClearTreeInfo();
    panel->CloseLongerLife();
  }
}

void TreeSelf::SetOutline(bool on) {
  if (outline_) outline_->SetActive(on);
}

void TreeSelf::ShowMarker(bool on) {
  if (Object* marker = RootChild("sheshen")) marker->SetActive(on);
}

void TreeSelf::TintForLastDay() {
  if (brownTree && spriteR_) spriteR_->color = brown;
}

void TreeSelf::RestoreColour() {
  if (spriteR_) spriteR_->color = TimeOnHillStatics().day ? Color::White() : nightColor;
}

void TreeSelf::SetColliders(bool on) {
  for (const Ref<Collider>& collider : colliders_)
    if (collider) collider->SetEnabled(on);
}

void TreeSelf::ColliderOn() {
  if (spriteR_) spriteR_->SetEnabled(spriteOn);
  SetColliders(true);
  TreeMasterState& trees = TreeStatics();
  // The revered tree is claimed here rather than at placing: the first tree whose record is
  // oldestTree takes the role, and a filled sheShen keeps others from doing so.
  if (!trees.sheShen && trees.oldestTree && trees.oldestTree == me) {
    trees.sheShen = this;
    sheshen = true;
  }
  if (sheshen) ShowMarker(true);
  TintForLastDay();
}

void TreeSelf::ColliderOff() {
  trans = false;
  if (spriteR_) {
    spriteR_->SetEnabled(spriteOn);
    // Only the leaving tint is undone, so a seasonal shade on the sprite survives the closing of
    // the panel.
    if (SameColour(spriteR_->color, brown)) RestoreColour();
  }
  SetColliders(false);
  SetOutline(false);
  ShowMarker(false);
  RestoreCached();
  flying_trans = false;
}

void TreeSelf::TransParentMe() {
  // A second pass would record the extra pictures as already off, and RestoreCached could never
  // bring them back.
  if (trans) return;
  trans = true;
  if (spriteR_) spriteR_->SetEnabled(false);
  SetColliders(false);
  couldBeCached_originActive_.clear();
  for (SpriteRenderer* part : couldBeCached) {
    couldBeCached_originActive_.push_back(part->IsEnabled());
    part->SetEnabled(false);
  }
  if (sheshen) ShowMarker(false);
}

void TreeSelf::ReshowMe() {
  trans = false;
  if (spriteR_) spriteR_->SetEnabled(spriteOn);
  SetColliders(true);
  if (sheshen) ShowMarker(true);
  TintForLastDay();
  RestoreCached();
}

void TreeSelf::RestoreCached() {
  // Both lengths are checked because the saved states are empty unless the tree was hidden;
  // clearing them afterwards makes a repeated call do nothing.
  for (std::size_t i = 0; i < couldBeCached_originActive_.size() && i < couldBeCached.size(); ++i)
    couldBeCached[i]->SetEnabled(couldBeCached_originActive_[i]);
  couldBeCached_originActive_.clear();
}

void TreeSelf::CacheIfNotLeaving() {
  // Trees close to their end stay visible, and one whose sprite is already off is left as it is.
  if (lastDay > kTreeCacheDays && spriteR_ && spriteR_->IsEnabled()) TransParentMe();
}

void TreeSelf::TwoStepTransparent() {
  // A tree on the ground hides at the first request. A flying one only notes the first and hides
  // at the second; ColliderOff resets that count.
  if (!flyTree) {
    TransParentMe();
  } else if (!flying_trans) {
    flying_trans = true;
  } else {
    TransParentMe();
    flying_trans = false;
  }
}

}  // namespace knoll
