/*
 * Runs the daily challenge: a pledge of hearts opens a run, giving up closes it, and the result is
 * held against the day's best record on the server. The run lives in ChallengeStatics(), where a
 * pledge above 0 means that it is on and finish that it is over. DownLoad hands its answer to
 * GetInfo or NoWinner, which set the current winner and may offer the winner's panel. UpLoad
 * downloads again before it builds what it sends. Server traffic takes place only when the china
 * setting is on.
 */
#include "collection/ChallengeGame.h"

#include "collection/CardMasterState.h"
#include "collection/MenuFormat.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kClockSteps = 20;
constexpr double kDownloadAgain = 20;
constexpr int kUploadWaitFrames = 1000;
// From this count on, a winner's upload goes out even when the best downloaded meanwhile is
// higher.
constexpr int kHundred = 100;

std::string Number(int n) {
  return std::to_string(n);
}

std::string Today() {
  return BasicMethod::DateToString(Platform().clock->LocalNow());
}

std::string RecordId() {
  return ChallengeRecordId(EntreStatics().lastRealTime);
}

bool China() {
  return LocalizasionStatics().china;
}

int CardsOwned() {
  return static_cast<int>(CardStatics().all_my_cards.size());
}

void Shown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Shared by the callbacks of a request and the routine that waits for it. Shared ownership keeps
// it alive for an answer that comes after the routine has stopped waiting.
struct ChallengeGame::Reply {
  GetDataFromServer::State state = GetDataFromServer::State::wait;
  std::string text;
  bool arrived = false;
};

void ChallengeGame::Show(const std::string& text) {
  // The record carries other players' names and comments: they are shown as they were typed.
  if (content) content->SetPlainText(text);
}

bool ChallengeGame::RunOverToday() const {
  platform::SaveStore& store = *Platform().store;
  const platform::Json date = store.Get("challengeDate", SaveFiles::kFriends);
  if (!date.is_string()) return false;
  const platform::DateTime last = BasicMethod::StringToDate(date.get<std::string>());
  // A saved day later than today also counts as used, so setting the device's clock back opens no
  // second run. A zero date counts as no run.
  return !last.IsZero() && last >= BasicMethod::StringToDate(Today());
}

int ChallengeGame::Seconds() const {
  return static_cast<int>(world().Time().game);
}

void ChallengeGame::Started() {
  ChallengeGameState& state = ChallengeStatics();
  // A pledge left from before does not carry over: this start begins with no run on.
  state.pledge = 0;
  if (!IsChallengeDay(Platform().clock->LocalNow())) {
    Shown(buttons, false);
    Show("Not Weekend :)");
    return;
  }
  const bool over = RunOverToday();
  if (over) {
    oldrecord = Platform().prefs->GetInt("oldrecord", 0);
    Show(MenuFormat("t-challengeEnd", {Number(state.pledge), Number(oldrecord)}));
    state.finish = true;
    Shown(buttons, false);
  }
  StartDownload();
  // With the china setting on, the tip waits for the download, since NoWinner and GetInfo show it
  // with the best count they learn.
  if (!China() && !over) Show(MenuFormat("t-challengeTip", {CountText(CardsOwned()), "0"}));
}

void ChallengeGame::StartDownload() {
  if (China()) StartRoutine(DownLoad());
}

void ChallengeGame::Activated() {
  ChallengeGameState& state = ChallengeStatics();
  // A run goes on while the menu is closed, so its text is brought up to date at once instead of
  // at the next redraw step.
  if (state.pledge > 0) {
    clock = 0;
    Show(MenuFormat("t-challenging",
                    {Number(state.pledge), Number(state.count), Number(Seconds() - state.starttime)}));
    Shown(abandon, true);
    return;
  }
  if (!state.finish) return;
  oldrecord = Platform().prefs->GetInt("oldrecord", 0);
  // A best of 0 means that no winner is known, so there is nothing to show or report beyond the
  // player's own result.
  if (state.recorder_num == 0) {
    Show(MenuFormat("t-challengeEnd", {Number(state.pledge), Number(oldrecord)}));
    Shown(b_report, false);
  }
  // Finish sets the time to 0 to ask for a download at the next opening; otherwise 20 s of game
  // time must have passed since the last one began.
  if (state.downloadtime == 0 || world().Time().game - state.downloadtime > kDownloadAgain) StartDownload();
  Shown(abandon, false);
}

void ChallengeGame::FixedStep() {
  const ChallengeGameState& state = ChallengeStatics();
  // The step counter moves only during a run, and the text is redrawn on every 20th step.
  if (state.pledge <= 0 || ++clock % kClockSteps != 0) return;
  Show(MenuFormat("t-challenging",
                  {Number(state.pledge), Number(state.count), Number(Seconds() - state.starttime)}));
}

void ChallengeGame::SetPledge(int x) {
  ChallengeGameState& state = ChallengeStatics();
  // The refusals all come before the first change, so a pledge that is turned down costs no hearts
  // and does not use up the day.
  if (state.finish || x < kLeastPledge || x > kMostPledge || state.pledge > 0) return;
  ObjectsMaster* objects = ObjectStatics().instance.get();
  if (!ObjectsMaster::EnoughObject(Objects::FruitHeart, x) || !objects) {
    Tip_Disposable::ShowMenucsv("mogu_noheart");
    return;
  }
  if (CardStatics().different_cards.empty()) {
    Tip_Disposable::ShowMenucsv("t-nocard");
    return;
  }
  state.pledge = x;
  objects->RemoveSomeObject(Objects::FruitHeart, x);
  Tip_Disposable::Show(MenuFormat("t_inchallenge", {Number(x)}));
  state.count = 0;
  // The day is marked at the start of the run, not at its end, so a run broken off by closing the
  // game still counts as today's.
  Platform().store->Save("challengeDate", Today(), SaveFiles::kFriends);
  Shown(buttons, false);
  Show(MenuFormat("t-challenging", {Number(state.pledge), Number(state.count), "0"}));
  Shown(abandon, true);
  // Kept in whole seconds of game time; the running text and usedtime are differences from it.
  state.starttime = Seconds();
}

void ChallengeGame::Abandon() {
  ChallengeGameState& state = ChallengeStatics();
  if (state.pledge <= 0) return;
  // The text has to be made before Finish, which sets both the pledge and the count to 0.
  Show(MenuFormat("t-challengeEnd", {Number(state.pledge), Number(state.count)}));
  Finish();
  Shown(abandon, false);
}

void ChallengeGame::Finish() {
  ChallengeGameState& state = ChallengeStatics();
  // The songs are counted before the pledge is cleared, so the toast tells what the run paid.
  const int songs = state.count * state.pledge;
  // The count moves to record before it is cleared, because the winner's panel and the upload read
  // the result from there later. A count of 4 with a pledge of 3 leaves a record of 4 and a toast
  // of 12 songs.
  state.record = state.count;
  state.pledge = 0;
  state.count = 0;
  state.finish = true;
  ObjectsMaster* objects = ObjectStatics().instance.get();
  if (objects) objects->SaveObject();
  // The comparison is strict: equalling the best gets the ordinary toast. The best used here is
  // the last one downloaded, which may since have been beaten.
  if (state.recorder_num < state.record) {
    Tip_Disposable::Show(MenuFormat("t-callwinner", {Number(songs)}));
    if (objects) objects->PlayFrog();
  } else {
    Tip_Disposable::Show(MenuFormat("t_outchallenge", {Number(songs)}));
  }
  Platform().prefs->SetInt("oldrecord", state.record);
  state.downloadtime = 0;
  if (objects) state.usedtime = static_cast<int>(objects->world().Time().game) - state.starttime;
}

Routine ChallengeGame::Post(std::string path, std::string body, std::shared_ptr<Reply> reply) {
  using State = GetDataFromServer::State;
  StartRoutine(ReportedPost<State>(
      ServerUrl(path), std::move(body), State::fail,
      [reply](State state) {
        reply->state = state;
        // A report that the request is still waiting does not count as an arrival.
        if (state != State::wait) reply->arrived = true;
      },
      [reply](const std::string& text) { reply->text = text; }));
  const std::function<bool()> waiting = [reply] { return !reply->arrived; };
  // The wait ends with the answer or at the frame limit, so a caller must test arrived before it
  // trusts the state or the text.
  co_await FramesWhile(waiting, GetDataFromServer::normalWaitFrame);
}

Routine ChallengeGame::DownLoad() {
  if (!China()) co_return;
  ChallengeGameState& state = ChallengeStatics();
  // Cleared only when a usable answer has come. After a failure it stays set, which UpLoad takes
  // to mean that it has no fresh record to build on.
  state.downloading = true;
  state.downloadtime = world().Time().game;
  auto reply = std::make_shared<Reply>();
  platform::Json asked = platform::Json::object();
  asked["ID"] = RecordId();
  std::string body = platform::WriteJson(asked);
  co_await Post("data/read", std::move(body), reply);
  if (!reply->arrived || reply->state == GetDataFromServer::State::fail) {
    platform::Log("Http 请求失败");
    co_return;
  }
  platform::Log("从网络收到: " + reply->text);
  if (IsErrorWord(reply->text) || reply->state != GetDataFromServer::State::done) co_return;
  state.downloading = false;
  // The word null, with any spaces taken out, is the server's answer for a day without a record.
  // It is a valid answer, so downloading is already cleared.
  if (BasicMethod::DeleteAllSpace(reply->text) == "null") {
    platform::Log("无榜主");
    NoWinner();
    co_return;
  }
  GetInfo(reply->text);
}

void ChallengeGame::NoWinner() {
  ChallengeGameState& state = ChallengeStatics();
  // Both forms of the old winner go together: winner_ feeds the texts and the next record, and
  // cmsData feeds a report.
  winner_.reset();
  state.cmsData.reset();
  state.recorder_num = 0;
  // Before a run, the tip tells that no one has set the day's best yet.
  if (!state.finish && state.pledge <= 0) Show(MenuFormat("t-challengeTip", {CountText(CardsOwned()), "0"}));
  OfferWinnerPanel();
}

void ChallengeGame::GetInfo(const std::string& jsonStr) {
  ChallengeGameState& state = ChallengeStatics();
  const auto reply = platform::ParseJson(jsonStr);
  // The record is JSON text inside a JSON string, as UpLoad sends it, so it is parsed twice. A
  // missing field, a field that is not a string or a text that does not parse all end as no
  // winner.
  const auto record =
      reply && reply->is_object() && reply->contains("Record") && (*reply)["Record"].is_string()
          ? platform::ParseJson((*reply)["Record"].get<std::string>())
          : std::nullopt;
  winner_ = record ? ReadWinner(*record) : std::nullopt;
  if (!winner_) {
    platform::Log("无榜主");
    NoWinner();
    return;
  }
  // The whole record is kept as it came, because Dislike builds its report from it and not from
  // the fields read out below.
  state.cmsData = *record;
  state.recorder_num = winner_->num;
  recorder_nickname = winner_->nickname;
  recorder_comment = Pbc_Check::Clean(winner_->comment);
  recorder_dislike = Number(winner_->dislike);
  recorder_time = winner_->time;
  recorder_old1 = winner_->old1;
  recorder_old2 = winner_->old2;
  // The record is shown before the panel is offered, since Winner replaces the text with its own.
  // During a run only the fields are filled and the running text stays.
  if (state.finish) {
    ShowRecord();
    OfferWinnerPanel();
    Shown(b_report, !markdislike);
  } else if (state.pledge <= 0) {
    Show(MenuFormat("t-challengeTip", {CountText(CardsOwned()), CountText(state.recorder_num)}));
  }
}

void ChallengeGame::ShowRecord() {
  const ChallengeGameState& state = ChallengeStatics();
  Show(MenuFormat("t-record", {Number(oldrecord), Number(state.usedtime), recorder_nickname,
                               CountText(state.recorder_num), recorder_time, ShownToPlayer(recorder_comment),
                               recorder_old1, recorder_old2}));
}

void ChallengeGame::OfferWinnerPanel() {
  const ChallengeGameState& state = ChallengeStatics();
  // This is reached only from an answered download, so the result is measured against the best
  // just read. The winnercomment mark keeps the panel from being offered twice.
  if (!state.finish || state.winnercomment || !QualifiesAsWinner(state.record, state.recorder_num)) return;
  if (state.record <= 0) return;
  Winner();
}

void ChallengeGame::Winner() {
  ChallengeStatics().winnercomment = true;
  Show(MenuFormat("t-winner", {Number(ChallengeStatics().record)}));
  Shown(winnerPanel, true);
}

void ChallengeGame::FinishTap() {
  if (!inputfield || inputfield->Value().empty()) return;
  StartRoutine(CheckCommentThenSend());
}

Routine ChallengeGame::CheckCommentThenSend() {
  // The comment is measured by setting it in a text of its own and counting the laid-out lines a
  // frame later. Reaching kCommentLines is already too long. Without that text object the length
  // is not checked.
  if (checkLimitText) checkLimitText->SetPlainText(inputfield->Value());
  co_await NextFrame();
  if (checkLimitText && checkLimitText->Layout().LineCount() >= kCommentLines) {
    Tip_Disposable::ShowMenucsv("tip-morethan1page");
    co_return;
  }
  if (winnerPanel)
    if (Object* form = winnerPanel->FindChild("winner")) form->SetActive(false);
  StartRoutine(UpLoad([this]() -> std::optional<std::string> { return ConstructComment(); }, true));
}

std::string ChallengeGame::ConstructComment() {
  // This does more than build the text: comment, player_name and recorder_old1 are kept in fields,
  // and UpLoad shows them once the record is sent.
  comment = inputfield ? inputfield->Value() : "";
  const platform::Json name = Platform().store->Get("player_name", SaveFiles::kFriends);
  if (name.is_string()) player_name = name.get<std::string>();
  const ChallengeGameState& state = ChallengeStatics();
  // The winner now being replaced becomes the first of the two older lines.
  if (winner_) recorder_old1 = WinnerLine(winner_->nickname, winner_->num, winner_->time);
  const std::string nickname = BasicMethod::ConstructName(player_name, LocalizasionStatics().langue);
  return platform::WriteJson(WinnerRecord(winner_, nickname, state.record, comment, state.usedtime));
}

// The body comes as a function and not as a finished text because it must be built after the fresh
// download, from the winner or record found then. An empty result sends nothing.
Routine ChallengeGame::UpLoad(std::function<std::optional<std::string>()> body, bool winner) {
  if (!China()) co_return;
  ChallengeGameState& state = ChallengeStatics();
  StartRoutine(DownLoad());
  // The download runs as a routine of its own and is watched through the shared flag for at most
  // 1000 frames. If the flag is still set after that, nothing is sent.
  for (int frame = 0; frame < kUploadWaitFrames && state.downloading; ++frame) co_await NextFrame();
  if (state.downloading) co_return;
  // Someone did better meanwhile: the record stays theirs.
  if (winner && state.record < kHundred && state.record < state.recorder_num) co_return;
  const std::optional<std::string> originJs = body();
  if (!originJs) co_return;
  platform::Json insert = platform::Json::object();
  insert["ID"] = RecordId();
  insert["Record"] = *originJs;
  std::string sent = platform::WriteJson(insert);
  platform::Log(sent);
  auto reply = std::make_shared<Reply>();
  co_await Post("data/insert", std::move(sent), reply);
  if (!reply->arrived || reply->state == GetDataFromServer::State::fail) {
    platform::Log("Http 请求失败");
    co_return;
  }
  platform::Log("从网络收到: " + reply->text);
  // A report ends here. A winner sees the new record at once, put together from the fields that
  // ConstructComment filled, without another download.
  if (IsErrorWord(reply->text) || !winner) co_return;
  Show(MenuFormat("t-record",
                  {Number(state.record), Number(state.usedtime), player_name, CountText(state.record),
                   Number(state.usedtime), comment, recorder_old1, recorder_old2}));
}

void ChallengeGame::Dislike() {
  // One report is allowed for the life of this object, and only once a record has been downloaded.
  if (markdislike || !ChallengeStatics().cmsData) return;
  markdislike = true;
  Shown(b_report, false);
  // The report lands on the record as it is when it is sent, never on an older one.
  StartRoutine(UpLoad(
      []() -> std::optional<std::string> {
        const auto& fresh = ChallengeStatics().cmsData;
        if (!fresh) return std::nullopt;
        return platform::WriteJson(ReportedRecord(*fresh));
      },
      false));
  // The tip appears at once and does not wait for the upload to succeed.
  Tip_Disposable::ShowMenucsv("t-chaban");
}

void ChallengeGame::PleasePress() {
  if (ChallengeStatics().pledge <= 0) Tip_Disposable::ShowMenucsv("t_presschallenge");
}

void ChallengeGame::PressToUpload() {
  Tip_Disposable::ShowMenucsv("t-challengepressupload");
}

void ChallengeGame::CallDownload() {
  StartDownload();
}

}  // namespace knoll
