/*
 * Runs the panel of the day's two tasks and pays out their reward. A link registered at creation
 * lets other code open the panel; each opening checks the tasks, writes their words and tip keys,
 * and then tries the reward. The reward draws two birds, lengthens the stay of some trees and
 * stores birds and date in the preferences. On a later start the same day, those stored values
 * bring the birds back instead of a new draw.
 */
#include "letters/DailyMission.h"

#include "collection/MRFsay.h"
#include "collection/MRFsayState.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/TreeSelf.h"
#include "letters/DailyMissionState.h"
#include "letters/LettersChance.h"
#include "letters/MissionRules.h"
#include "letters/StoryYear.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/HillLinks.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SaveFiles.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr const char* kRewardDate = "mission_date";
constexpr const char* kBirdL = "bird_l";
constexpr const char* kBirdR = "bird_r";
/// Bird 0 comes more often: draws from here up to -1 bring it too.
constexpr int kFirstDraw = -5;
constexpr int kOpeningsShown = 2;
constexpr const char* kBetweenBirds = "    ";

const platform::DateTime& Today() {
  return EntreStatics().lastRealTime;
}

bool DoneToday(std::string_view stored) {
  return SameDay(stored, Today());
}

std::optional<int> Depot() {
  const platform::Json depot = Platform().store->Get("my_depot", SaveFiles::kFriends);
  if (!depot.is_number_integer()) return std::nullopt;
  return depot.get<int>();
}

/// A diary page is written today, or one was shared today.
bool DiaryDone() {
  if (DoneToday(TempSave::GetString("diary_date", ""))) return true;
  const std::vector<std::string_view> share = BasicMethod::Split(TempSave::GetString("share_info", ""), ';');
  // The stored text is a date and a number joined by ';'. The share counts only with today's date
  // and a number above 0.
  if (share.size() != 2 || !DoneToday(share[0])) return false;
  const auto index = WholeNumber(share[1]);
  return index && *index > 0;
}

/// The tip of a bird's own task, or of the other one when its own is done, or the word that both are.
void ShowTip(const std::string& own, const std::string& other) {
  if (own.empty() && other.empty())
    Tip_Disposable::ShowMenucsv("mission_alldone");
  else
    Tip_Disposable::ShowMenucsv(own.empty() ? other : own);
}

bool MerchantHere() {
  const Ref<MRFsay>& merchant = MRFsayStatics().instance;
  return merchant && merchant->object().ActiveInHierarchy();
}

}  // namespace

void DailyMission::Created() {
  DailyMissionState& state = Statics<DailyMissionState>();
  // A second copy destroys itself before it touches the link, which stays with the first.
  if (state.instance && state.instance.get() != this) {
    world().Destroy(object());
    return;
  }
  state.instance = this;
  // The link holds a Ref and tests it, so a call after the component is gone does nothing.
  HillLinks().showDailyMission = [self = Ref<DailyMission>(this)] {
    if (self) self->Show();
  };
}

void DailyMission::Started() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  // The reward was paid today: both tasks count as done and the stored birds return. Starting
  // showcount at 1 leaves one more opening before the panel stops at 2.
  if (DoneToday(prefs.GetString(kRewardDate))) {
    bird_l = prefs.GetInt(kBirdL, 0);
    bird_r = prefs.GetInt(kBirdR, 0);
    ShowBirds();
    missionL = missionR = true;
    showcount = 1;
  }
  if (Object* shown = panel.get()) shown->SetActive(false);
}

void DailyMission::Step() {
  Object* shown = panel.get();
  // The panel's own flag can stay on while its picture is hidden, for instance by a parent.
  // Clearing it matters because Show refuses to open a panel whose flag is still on.
  if (shown && shown->ActiveSelf() && image_l && !image_l->object().ActiveInHierarchy())
    shown->SetActive(false);
}

void DailyMission::Destroyed() {
  DailyMissionState& state = Statics<DailyMissionState>();
  // A duplicate that destroyed itself comes through here too and must not clear the link of the
  // instance in use.
  if (state.instance.get() != this) return;
  state.instance = nullptr;
  HillLinks().showDailyMission = nullptr;
}

void DailyMission::Show() {
  Object* shown = panel.get();
  if (!shown || showcount >= kOpeningsShown || shown->ActiveSelf() || SeedPanelStatics().seedTime) return;
  shown->SetActive(true);
  // The check must come before Note, which reads the two flags it sets.
  CheckMission();
  Note();
}

void DailyMission::CheckMission() {
  // The opening that first finds both tasks done runs past this test and is not counted; it pays
  // the reward. Two further openings bring showcount from 0 to 2.
  if (missionL && missionR) {
    ++showcount;
    return;
  }
  // With no merchant on the hill there is nobody to swap with, so the left task counts as done.
  if (DoneToday(Platform().prefs->GetString("changeseed_date")) || !MerchantHere()) {
    missionL = true;
    if (UiText* words = text.get()) words->SetText("");
    ml.clear();
  } else {
    missionL = false;
    if (UiText* words = text.get()) words->SetText(ReadMenuCsv::GetContent("mission1"));
    ml = "mission1_tip";
  }
  DiaryOrCardMission();
}

void DailyMission::DiaryOrCardMission() {
  const platform::DateTime& today = Today();
  // The right task is chosen afresh at each check from the share setting, the depot, the day and
  // hour, and whether visits are allowed.
  const RightMission mission = RightMissionOf(Platform().prefs->GetInt("hill_share", 1) > 0, Depot(),
                                              today.Day(), SaveCloudStatics().allow_visit, today.Hour());
  bool done = false;
  switch (mission) {
    case RightMission::visit:
      done = DoneToday(TempSave::GetString("visiteNeighborDate", ""));
      break;
    case RightMission::card:
      done = DoneToday(Platform().prefs->GetString("answerCardDate"));
      break;
    case RightMission::diary:
      done = DiaryDone();
      break;
  }
  missionR = done;
  // The text is left as CheckMission set it: the left task's words, or empty for Reward to fill.
  if (done) {
    mr.clear();
    return;
  }
  // The enum's number is part of the menu key, so renumbering RightMission would change which
  // words are shown.
  const std::string key = "mission" + std::to_string(static_cast<int>(mission));
  if (UiText* words = text.get()) {
    const std::string before = missionL ? "" : ReadMenuCsv::GetContent("mission1") + "\n";
    words->SetText(before + ReadMenuCsv::GetContent(key));
  }
  mr = key + "_tip";
}

void DailyMission::Note() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  // Paid once a day at most: the stored reward date must be an earlier day, and both tasks must be
  // done.
  if (!missionL || !missionR || !BasicMethod::NewDay(prefs.GetString(kRewardDate))) return;
  platform::Random& chance = LettersChance();
  const int count = static_cast<int>(birds.size());
  // The upper bound is not drawn, and each draw below 0 becomes bird 0. With 10 birds, the draws
  // -5 to 0 bring bird 0, six of fifteen, and each other bird has one.
  bird_l = std::max(chance.Integer(kFirstDraw, count), 0);
  bird_r = std::max(chance.Integer(kFirstDraw, count), 0);
  ShowBirds();
  prefs.SetInt(kBirdL, bird_l);
  prefs.SetInt(kBirdR, bird_r);
  Reward();
  // The date goes in last because Started trusts the stored birds as soon as it reads today's
  // date.
  prefs.SetString(kRewardDate, BasicMethod::DateToString(Today()));
}

void DailyMission::Reward() {
  const int amount = RewardAmount(bird_l, bird_r);
  std::string words = ReadMenuCsv::GetContent("bird" + std::to_string(bird_l)) + kBetweenBirds +
                      ReadMenuCsv::GetContent("bird" + std::to_string(bird_r));
  // Two birds of one class add a line of their own under the two names.
  if (Classify(bird_l) == Classify(bird_r))
    words += "\n" + ReadMenuCsv::GetContent("birdclass" + std::to_string(static_cast<int>(Classify(bird_l))));
  if (UiText* shown = text.get()) shown->SetText(words);
  platform::Random& chance = LettersChance();
  // The condition is drawn at random and decides which trees may be picked; the callback gives
  // PickLuckyTrees a 0 or 1 whenever it needs chance.
  const auto rule = static_cast<Condition>(chance.Integer(0, kConditionCount));
  const std::vector<TreeRecord> lucky = PickLuckyTrees(rule, amount, TreeStatics().all_my_trees, Today(),
                                                       [&chance] { return chance.Integer(0, 2); });
  // With no tree on the hill nothing is saved and no tip appears; the birds' words stay on the
  // panel.
  if (!LongerTree(1, lucky)) return;
  Tip_Disposable::Show(std::to_string(amount) +
                       ReadMenuCsv::GetContent("mission_" + std::string(ConditionName(rule))) + " +1");
  SaveAllMyTrees();
  platform::Log("每日任务奖励");
}

void DailyMission::ShowBirds() {
  const auto show = [this](const Ref<UiImage>& image, int bird) {
    UiImage* picture = image.get();
    // An index outside the list, such as the initial -1, leaves the picture as it was.
    if (!picture || bird < 0 || bird >= static_cast<int>(birds.size())) return;
    picture->SetSprite(birds[static_cast<std::size_t>(bird)]);
    picture->SetNativeSize();
  };
  show(image_l, bird_l);
  show(image_r, bird_r);
}

void DailyMission::ShowMissionL() {
  ShowTip(ml, mr);
}

void DailyMission::ShowMissionR() {
  ShowTip(mr, ml);
}

}  // namespace knoll
