/*
 * Runs the shared diary page of a visited hill, from the pigeon that decides whether it may be
 * read to the likes and the report. The pigeon leaves its verdict in the shared page state, and
 * the panel closes itself on activation when that verdict is no. Likes gather in the same state,
 * and Travel notes them in the host's guest record on leaving.
 */
#include "neighbours/ShowNeighborDiary.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/Travel.h"
#include "neighbours/TravelState.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "server/ExchangeFile_Server.h"
#include "shell/LocalizasionState.h"
#include "shell/StopMoveCamera.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kMostLikes = 5;
constexpr int kMiddleLike = 3;
constexpr float kHeartSpread = 70;
constexpr int kReportedLikes = -9;
constexpr int kErasingReports = 2;
constexpr int kForeignVisits = 20;
constexpr int kForeignOff = -9;
constexpr const char* kWorldDiaryKey = "worlddiary";
constexpr const char* kVisitTimesKey = "visittimes";

ShowNeighborDiaryState& Page() {
  return Statics<ShowNeighborDiaryState>();
}

}  // namespace

// An unset preference arrives as -1, which "normal" accepts and "strict" refuses: with 20 visits
// and an oldest tree, a foreign page shows in the first mode only. An empty or unknown mode
// refuses foreign pages, while language 0 passes before any other test.
bool ForeignDiaryAllowed(int langue, int visittimes, int worlddiary, bool hasOldestTree,
                         const std::string& mode) {
  if (langue == 0) return true;
  if (visittimes < kForeignVisits || worlddiary == kForeignOff || !hasOldestTree) return false;
  if (mode == "normal") return true;
  return mode == "strict" && worlddiary >= 0;
}

void ShowNeighborDiary::Started() {
  const SaveCloudMasterState& hill = SaveCloudStatics();
  Page().like = 0;
  neighbor_id = hill.neighbor_id;
  diary = hill.sharedDiary;
  // The page is another player's: shown as written, with no markup or page break of theirs obeyed.
  if (UiText* date = date_text.get()) date->SetPlainText(hill.sharedDiary_date);
  if (UiText* page = diary_text.get()) page->SetPlainText(ShownToPlayer(Pbc_Check::Clean(diary)));
  ShowLikes();
}

void ShowNeighborDiary::Activated() {
  if (!Page().showDiary) object().SetActive(false);
}

void ShowNeighborDiary::ShowLikes() {
  if (UiText* counter = like_num.get()) counter->SetPlainText(std::to_string(Page().all_likes));
}

// The total on the counter rises with the visitor's own count, but the two stay apart, since only
// the own count goes into the visit's note. The fifth press makes the host a neighbour, and
// further ones do nothing.
void ShowNeighborDiary::Like() {
  ShowNeighborDiaryState& page = Page();
  if (page.like >= kMostLikes) return;
  ++page.like;
  ++page.all_likes;
  ShowLikes();
  HeartJump();
  if (page.like == kMostLikes) SaveCloudMaster::AddNeighborId(neighbor_id);
}

// Like must raise the count before calling this: the offset is 70 * (like - 3), so the first heart
// lands at -140, the third at 0 and the fifth at 140.
void ShowNeighborDiary::HeartJump() {
  if (!heartPlace) return;
  Object* jumped = InstantiateUnder(world(), heart, *heartPlace);
  // Each like of the visit sends its heart a little further along, so that they fan out.
  if (UiRect* rect = jumped ? jumped->Get<UiRect>() : nullptr)
    rect->anchoredPosition = {kHeartSpread * static_cast<float>(Page().like - kMiddleLike), 0};
}

void ShowNeighborDiary::Report() {
  ShowNeighborDiaryState& page = Page();
  SaveCloudStatics().sharedDiary = "";
  ++page.report;
  SaveCloudMaster::AddForbidden(neighbor_id);
  // The count is not cleared when the page is destroyed, so it runs on over visits. Reports one
  // and two blank the page; from the third on, a host of another language makes foreign pages
  // switch off instead, and a host of language 0 is only blocked.
  if (page.report <= kErasingReports) {
    // BackHill below leads to NoteInfo, which passes this value on in place of the visitor's
    // likes.
    page.like = kReportedLikes;
    try {
      Platform().store->Save("sharedDiary", std::string(), SaveCloudMaster::shareFile);
      if (ExchangeFile_Server* exchange = Statics<ExchangeFile_ServerState>().instance.get())
        exchange->UpLoadVisiteHill(neighbor_id);
    } catch (const std::exception& error) {
      // A failure here is only logged, so the visitor still gets the tip and goes home; the block
      // was already added above.
      platform::Log(std::string("举报上传失败: ") + error.what());
    }
  } else if (SaveCloudStatics().neighbor_langue != 0) {
    Platform().prefs->SetInt(kWorldDiaryKey, kForeignOff);
  }
  Tip_Disposable::ShowMenucsv("tip-report-ok");
  if (Travel* travel = Statics<TravelState>().instance.get()) travel->BackHill(false);
}

// NoteInfo must have read the likes before this runs, which is why PrepareHill notes the visit
// before it changes the scene.
void ShowNeighborDiary::Destroyed() {
  ShowNeighborDiaryState& page = Page();
  page.showDiary = false;
  page.all_likes = 0;
  page.like = 0;
}

void ShowPigeon::Started() {
  const SaveCloudMasterState& hill = SaveCloudStatics();
  bool shown = !hill.sharedDiary.empty() && !SaveCloudMaster::HaveForbidden(hill.neighbor_id);
  if (shown && Statics<LocalizasionState>().china) {
    platform::PreferenceStore& prefs = *Platform().prefs;
    // Raised before the test, so the twentieth counted visit is the first that can show a foreign
    // page. Hills without a page and blocked hills do not count, but pages in language 0 do.
    const int visits = prefs.GetInt(kVisitTimesKey, 0) + 1;
    prefs.SetInt(kVisitTimesKey, visits);
    shown = ForeignDiaryAllowed(hill.neighbor_langue, visits, prefs.GetInt(kWorldDiaryKey, -1),
                                TreeStatics().oldestTree != nullptr,
                                Statics<TravelState>().allow_foreigner_diary);
  }
  Page().showDiary = shown;
  object().SetActive(shown);
}

void ShowPigeon::Pressed() {
  if (Statics<StopMoveCameraState>().menusOn) return;
  if (Object* panel = diaryPanel.get()) panel->SetActive(true);
}

}  // namespace knoll
