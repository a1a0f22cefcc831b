/*
 * Runs the merchant's day, from deciding whether he comes to his last line. Created reads the
 * visit record and switches him off outside his hours; otherwise Started prepares his lines and,
 * after a short delay, CheckDate picks the kind of visit. ComeOnMRF then shows him and walks him
 * in, at once or after the waits of WaitAds. From there stateNow steers what a tap does in
 * Pressed, and CheckBuy, Welcome, Lottery and GoAway move it on. Friendliness is kept in the
 * preferences and the visit record in the save store.
 */
#include "collection/MRFsay.h"

#include <fmt/format.h>

#include "collection/ChangeGiftWithMrfState.h"
#include "collection/MerchantRules.h"
#include "collection/MuRongFuDialogWriter.h"
#include "collection/ShopMaster.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "shell/HouseMenu.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"
#include "shell/TypewriterEffect.h"
#include "sky/ChunjiePicture.h"
#include "sky/Shower.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr std::string_view kVisitKey = "mrfComeDate2";
constexpr double kCheckDateDelay = 0.5;
constexpr double kLeftGiftDelay = 5;
constexpr int kHelloLines = 5;
constexpr int kThanksLines = 3;
constexpr int kRainLines = 5;
constexpr int kSpeciesOfTheDay = 6;
constexpr int kLotteryFriendliness = 5;
constexpr int kByeFriendliness = -5;
// He walks in at one world unit a second, changing step four times a second.
constexpr double kWalkSpeed = 1.0;
constexpr double kStepSeconds = 0.25;

// A list that is absent or not exactly six long counts as unknown, which holds back both his
// return visit and the lottery button.
bool SpeciesKnown() {
  const auto& six = ServerStatics().sixTreeSpecies;
  return six && static_cast<int>(six->size()) == kSpeciesOfTheDay;
}

// Both ends can be drawn: Integer leaves out its upper bound, hence the added 1.
int Draw(int lo, int hi) {
  return Platform().random->Integer(lo, hi + 1);
}

/// A walking step of a standing picture: "Cast/merchant/1spring_stand" walks on "…_walk1" and "…_walk2".
std::string WalkingStep(const std::string& standing, int step) {
  const std::string stand = "_stand";
  // A picture without the suffix comes back unchanged, so he then glides in on one picture.
  if (!standing.ends_with(stand)) return standing;
  return standing.substr(0, standing.size() - stand.size()) + "_walk" + std::to_string(step);
}

}  // namespace

void MRFsay::SetUp() {
  fileName = kTable;
  ReadCsv::SetUp();
}

void MRFsay::Created() {
  SetUp();
  const Season season = EntreStatics().my_season;
  go_off_work_time = GoOffWorkTime(season);
  platform::SaveStore& store = *Platform().store;
  if (store.KeyExists(kVisitKey)) {
    const platform::Json saved = store.Get(kVisitKey, platform::SaveStore::kMainDocument);
    // A stored value that is no text leaves the record empty, and CheckDate then takes the visit
    // for his first ever.
    if (saved.is_string()) mrfComeDate2 = saved.get<std::string>();
  }
  if (testNewWords) platform::Log("商人测试新台词");
  if (!MRFsayStatics().instance) MRFsayStatics().instance = this;
  spriteIndex_forSeason = std::max(static_cast<int>(season) - 1, 0);
  spriteR = object().Get<SpriteRenderer>();

  const int hour = Platform().clock->LocalNow().Hour();
  // Hour 3 is outside his hours but before closing, so he is hidden and leaves no gift. An empty
  // record also rules the gift out.
  if (EntreScene::WrongTime() || !WithinVisitingHours(hour, go_off_work_time)) {
    // An evening on which he missed the player: he leaves a gift instead.
    if (!EntreScene::WrongTime() && hour >= go_off_work_time && !mrfComeDate2.empty() &&
        BasicMethod::NewDay(BasicMethod::Split(mrfComeDate2, ';')[0]))
      Later("LeftGift", kLeftGiftDelay, [this] { LeftGift(); });
    object().SetActive(false);
  }
}

void MRFsay::Started() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  mrfLike = LoadedFriendliness(prefs.GetInt("mrfLike", mrfLike));
  secondSay = GetMrfDialog();
  rainingSay = "mrf-rain" + std::to_string(Draw(1, kRainLines));
  if (spriteR && !Statics<ChunjiePictureState>().yes) spriteR->SetSprite(SeasonPicture(mrf_sprite));
  // He stays unseen, though his object is active, until ComeOnMRF enables the renderer.
  if (spriteR) spriteR->SetEnabled(false);
  rainStop_ = WeatherStatics().RainStop.Subscribe([this] {
    if (Statics<ChunjiePictureState>().yes || !spriteR || mrf_rainStop_sprite.empty()) return;
    // Only the rain picture is exchanged; if he shows another one when the rain stops, it stays.
    if (spriteR->sprite.path == SeasonPicture(mrf_rain_sprite))
      spriteR->SetSprite(SeasonPicture(mrf_rainStop_sprite));
  });
  Later("CheckDate", kCheckDateDelay, [this] { CheckDate(); });
}

std::string MRFsay::SeasonPicture(const std::vector<std::string>& pictures) const {
  if (pictures.empty()) return "";
  // A list shorter than the seasons repeats its last picture: with two pictures, index 3 uses
  // index 1.
  return pictures[static_cast<std::size_t>(std::min<int>(spriteIndex_forSeason, pictures.size() - 1))];
}

std::string MRFsay::Today() const {
  // The visit's date comes from lastRealTime, whereas his hours and the birthday are judged by the
  // device clock.
  return BasicMethod::DateToString(EntreStatics().lastRealTime);
}

void MRFsay::CheckDate() {
  if (spriteR) spriteR->SetEnabled(false);
  // Picture and place must be settled before ComeOnMRF, because WalkIn takes the current ones as
  // those to end on.
  if (WeatherStatics().today_weather == Weather::rain) {
    if (spriteR && !Statics<ChunjiePictureState>().yes && !mrf_rain_sprite.empty())
      spriteR->SetSprite(SeasonPicture(mrf_rain_sprite));
    if (mrf_object && !mrf_rain_object_sprite.empty())
      if (auto* sprite = mrf_object->Get<SpriteRenderer>()) sprite->SetSprite(mrf_rain_object_sprite);
    object().Translate({mrf_rain_degaler, 0});
  }
  platform::PreferenceStore& prefs = *Platform().prefs;
  const std::string today = Today();
  switch (ReadVisit(mrfComeDate2, today)) {
    case MerchantVisit::firstEver:
      historyFirstCome = true;
      // The record changes in memory only; Pressed or GoAway writes it to the store.
      mrfComeDate2 = VisitRecord(today, false);
      mrfguide = 1;
      prefs.SetInt("mrfguide", mrfguide);
      ComeOnMRF(State::firstCome);
      return;
    case MerchantVisit::newDay:
      // The default of 98 lies beyond the guide days, so without a stored counter the draw alone
      // decides.
      mrfguide = prefs.GetInt("mrfguide", 98);
      // With a friendliness of 15, the draws 0 to 15 bring him, 16 of the 22 possible.
      if (!ComesOnNewDay(mrfguide, Draw(0, kVisitDrawMax), mrfLike)) {
        object().SetActive(false);
        return;
      }
      last_mrfComeDate2 = mrfComeDate2;
      mrfComeDate2 = VisitRecord(today, false);
      ComeOnMRF(State::firstCome);
      // The counter rises until it reaches 11, where the guide days end and the draw takes over.
      // Since it is raised before he can be tapped, a stored 1 gives the line guide2 on this
      // visit.
      if (mrfguide <= kGuideDays) prefs.SetInt("mrfguide", ++mrfguide);
      return;
    case MerchantVisit::cameToday:
      StartRoutine(WaitAds(State::secondeCome));
      return;
    case MerchantVisit::sentAwayToday:
      // Being sent away does not rule out a return today: at a friendliness of 10, 11 of the 22
      // draws still bring him back.
      if (Draw(0, kVisitDrawMax) <= mrfLike)
        StartRoutine(WaitAds(State::secondeCome));
      else
        object().SetActive(false);
      return;
  }
}

void MRFsay::ComeOnMRF(State state) {
  // The state is set before the walk starts, so a tap on him while he walks in already gets the
  // greeting.
  stateNow = state;
  object().SetActive(true);
  if (spriteR) spriteR->SetEnabled(true);
  StartRoutine(WalkIn());
}

Routine MRFsay::WalkIn() {
  // He walks the last stretch onto the hill on alternate steps, then stands where he stops.
  if (!spriteR || walkFrom == glm::vec2(0, 0)) co_return;
  const std::string standing = spriteR->sprite.path;
  const glm::vec3 place = object().LocalPosition();
  const float distance = glm::length(walkFrom);
  const double seconds = distance / kWalkSpeed;
  const double start = world().Time().game;
  for (double t = 0; t < seconds; t = world().Time().game - start) {
    // The share of the offset still to go: walking in from 2 units away takes 2 seconds, and after
    // 1 second he is 1 unit off. At 0.3 seconds the step number is 1 + 1 % 2, the second walking
    // picture.
    const float left = 1.0f - static_cast<float>(t / seconds);
    object().SetLocalPosition(place + glm::vec3(walkFrom * left, 0));
    if (spriteR) spriteR->SetSprite(WalkingStep(standing, 1 + static_cast<int>(t / kStepSeconds) % 2));
    co_await NextFrame();
  }
  // The last frame of the loop falls short of the end, so the exact place and the standing picture
  // are put back here.
  object().SetLocalPosition(place);
  if (spriteR) spriteR->SetSprite(standing);
}

Routine MRFsay::WaitAds(State second) {
  // While this routine waits he is active but hidden, and the walking state makes Pressed answer
  // with a tip instead of his box.
  stateNow = State::walking;
  for (int step = 0; step < kSpeciesWaitSteps && !SpeciesKnown(); ++step) co_await RealSeconds(1);
  co_await RealSeconds(Draw(5, 14));
  // The species are checked once more after the extra wait, so a list that arrives during it still
  // counts. Once they are known he needs another 7 to 33 seconds in all.
  if (!SpeciesKnown()) {
    object().SetActive(false);
    co_return;
  }
  co_await RealSeconds(Draw(2, 19));
  co_await NextFrame();
  ComeOnMRF(second);
}

std::string MRFsay::GetMrfDialog() const {
  const auto& oldest = TreeStatics().oldestTree;
  // A hill without an oldest tree counts as 0 days old, so it gets the lines of a young hill.
  const double age = oldest ? EntreStatics().lastRealTime.DaysSince(oldest->Birthday) : 0;
  return OrdinaryLineId(*Platform().random, EntreStatics().my_season, age, dialog_mrf2_indexMax);
}

std::string MRFsay::GetDialog(std::string_view id) const {
  const char* column = LanguageName(LocalizasionStatics().langue);
  std::string line = GetStringByIdAndName(id, column, true);
  // The fallback is read from the same language column, so the result can still be empty if that
  // row has no text there.
  if (line.empty()) line = GetStringByIdAndName("mrf-default", column, true);
  return line;
}

bool MRFsay::Visible() const {
  return object().ActiveInHierarchy() && spriteR && spriteR->IsEnabled();
}

void MRFsay::Say(std::string_view origin) {
  if (!Visible() || !typewriter) return;
  originSay = std::string(origin);
  paragraphSay = SplitPages(originSay);
  typewriter->GetPages(paragraphSay);
}

void MRFsay::SayWords(std::string_view dialog_id) {
  Say(GetDialog(dialog_id));
}

void MRFsay::SayWordsOnce(std::string_view dialog_id) {
  MRFsay* merchant = MRFsayStatics().instance.get();
  if (!merchant || !merchant->object().ActiveInHierarchy()) return;
  SayWordsOnce_Content(merchant->GetDialog(dialog_id));
}

void MRFsay::SayWordsOnce_Content(std::string_view origin_Dialog) {
  MRFsay* merchant = MRFsayStatics().instance.get();
  // A line for a merchant who is away is dropped, not kept for his next visit.
  if (!merchant || !merchant->object().ActiveInHierarchy()) return;
  if (merchant->Visible())
    merchant->Say(origin_Dialog);
  else
    merchant->StartRoutine(merchant->SayWhenMrfCome(std::string(origin_Dialog)));
  merchant->stateNow = State::justsay;
}

Routine MRFsay::SayWhenMrfCome(std::string text) {
  platform::Log("wait mrf say");
  // If he is still hidden after the last check, Say drops the text.
  for (int check = 0; check < kSayWaitChecks && !Visible(); ++check) co_await RealSeconds(1);
  Say(text);
  // Set again because ComeOnMRF may have put its own state in place when he walked in.
  stateNow = State::justsay;
}

void MRFsay::SaveVisit() {
  Platform().store->Save(kVisitKey, mrfComeDate2);
}

void MRFsay::SetFriendliness(int like) {
  mrfLike = like;
  Platform().prefs->SetInt("mrfLike", mrfLike);
}

void MRFsay::Pressed() {
  if (!HouseMenuStatics().allow_houseMenu) return;
  // The visit is stored at the first tap that finds him visible. If he is never tapped, the store
  // keeps the older record, and the next start decides again whether he comes.
  if (!save && Visible()) {
    save = true;
    SaveVisit();
  }
  if (stateNow == State::walking) {
    // The tip is chosen once and kept, so repeated taps give the same words even if the weather
    // changes.
    if (walkingDialog.empty()) {
      if (FlowerStatics().all_champigons.size() > 1)
        walkingDialog = GetDialog("mrf-notHere-mo");
      else if (WeatherStatics().today_weather == Weather::rain)
        walkingDialog = GetDialog("mrf-notHere-rain");
      else
        walkingDialog = GetDialog("mrf-notHere");
    }
    Tip_Disposable::Show(walkingDialog);
    return;
  }
  if (mrf_object) mrf_object->SetActive(false);
  // A finished visit opens again while a lottery can still be had; the switch below then treats
  // this tap as a return visit.
  if (stateNow == State::finishJob && ShopMaster::TodayCouldLottery()) stateNow = State::secondeCome;
  switch (stateNow) {
    case State::firstCome:
      if (historyFirstCome) {
        SayWords("mrf-first");
        ShopMaster::SetLotteryDate(platform::DateTime{});
      } else {
        // A missing birthday, or one that is no text, leads to one of the five ordinary greetings.
        const platform::Json birthday = Platform().store->Get("birthday", SaveFiles::kFriends);
        hbd = birthday.is_string() && IsBirthday(birthday.get<std::string>(), Platform().clock->LocalNow());
        SayWords(hbd ? std::string("happybirthday") : "mrf-hello" + std::to_string(Draw(1, kHelloLines)));
      }
      todayFisrtCome = true;
      CheckBuy();
      return;
    case State::secondeCome:
      SayWords(secondSay);
      // On half of the draws the closing line will come from the server; the flag then stays set
      // for later taps.
      if (Draw(0, 1) == 1) sayDialogFromServer = true;
      CheckBuy();
      return;
    case State::afterBuy:
    case State::justsay:
      // This tap says nothing; it only hands back to the return visit, whose line comes with the
      // next tap.
      stateNow = State::secondeCome;
      return;
    case State::finishJob:
      Say(ClosingLine());
      if (testNewWords) {
        const std::string& server = ServerStatics().todayMRFsay;
        Say(server.empty() ? GetDialog("mrf-default") : server);
      }
      if (GiftStatics().allow_sendGift && gift_button) gift_button->SetActive(true);
      return;
    // After a greeting the state is buyOrLottery, so further taps do nothing until a button or
    // another feature moves it on.
    default:
      return;
  }
}

std::string MRFsay::ClosingLine() const {
  // The order sets the priority: a summer shower comes before everything, then the ordinary line
  // of a return visit, the birthday, the guide and last the server's line.
  if (ShowerStatics().instance && ShowerStatics().instance->rainning &&
      EntreStatics().my_season == Season::summer)
    return GetDialog(rainingSay);
  if (!todayFisrtCome && !sayDialogFromServer) return GetDialog(secondSay);
  if (hbd) return GetDialog("happybirthday");
  // Guide lines run from guide1 to guide9; at 10 he still comes without a draw but closes with the
  // server's line or the default.
  if (todayFisrtCome && mrfguide < kGuideDays) return GetDialog("guide" + std::to_string(mrfguide));
  const std::string& server = ServerStatics().todayMRFsay;
  return server.empty() ? GetDialog("mrf-default") : server;
}

void MRFsay::CheckBuy() {
  stateNow = State::buyOrLottery;
  if (!buy_lottery_button) return;
  Object& button = buy_lottery_button->object();
  // The button is wired here alone, and anew each time, so that however often he offers it a tap opens
  // one lottery.
  lotteryClick_.Reset();
  if (!SpeciesKnown()) {
    button.SetActive(false);
    return;
  }
  if (ShopMaster::TodayCouldLottery()) {
    if (auto* label = button.GetInChildren<UiText>(true))
      label->SetText(ReadMenuCsv::GetContent("b-lottery"));
    lotteryClick_ = buy_lottery_button->onClick.Subscribe([this] { Lottery(); });
    button.SetActive(true);
    return;
  }
  button.SetActive(false);
  // The old line has been spoken by now, so a new one is drawn for the closing words or the next
  // return visit.
  secondSay = GetMrfDialog();
}

void MRFsay::Welcome() {
  SetFriendliness(Friendliness(mrfLike, 1));
  SayWords("mrf-thanks" + std::to_string(Draw(1, kThanksLines)));
  stateNow = State::finishJob;
}

void MRFsay::Lottery() {
  ShopMaster* shop = ShopStatics().instance.get();
  // Asked again because the chance may have gone between wiring the button and the tap.
  if (!shop || !ShopMaster::TodayCouldLottery()) return;
  shop->SetButton();
  if (choiceGift) choiceGift->SetActive(true);
  Say(fmt::format("{} {}{} {}!", GetDialog("mrf-l-activity"), GetDialog(shop->gift_one), GetDialog("l-or"),
                  GetDialog(shop->gift_two)));
  stateNow = State::finishJob;
  SetFriendliness(Friendliness(mrfLike, kLotteryFriendliness));
}

void MRFsay::GoAway() {
  // A friendliness of 15 drops to 10 and one of 3 stops at 0, which LoadedFriendliness raises to 1
  // at the next start.
  SetFriendliness(Friendliness(mrfLike, kByeFriendliness, kMrfLikeAfterBye));
  SayWords("mrf-bye");
  stateNow = State::bye;
  // The mark for being sent away replaces the one for having come and is stored at once, so a
  // restart today goes through the draw in CheckDate.
  mrfComeDate2 = VisitRecord(Today(), true);
  SaveVisit();
}

void MRFsay::LeftGift() {
  if (mrf_leftGift) mrf_leftGift->SetActive(true);
}

void MRFsay::Deactivated() {
  if (gift_button) gift_button->SetActive(false);
}

void MRFsay::Destroyed() {
  // Both callbacks hold this object's pointer, so they must not outlive it.
  rainStop_.Reset();
  lotteryClick_.Reset();
}

}  // namespace knoll
