#include "letters/StoryComments.h"

#include <functional>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/TravelState.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/ExchangeFile_Server.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/Held.h"
#include "shell/SaveFiles.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr const char* kSignatureKey = "story-mess-name";
constexpr const char* kDepotKey = "my_depot";
/// Four players in ten write on the wall of their seed depot.
constexpr int kDepotDraws = 10;
constexpr int kDepotFrom = 6;
/// A comment fits when its box shows no more than this many lines, or when all that follows the last line
/// the box shows is one line.
constexpr int kCommentLines = 6;
constexpr Color kDisliked{0, 0, 0, 1};
constexpr Color kNotDisliked{1, 1, 1, 1};
constexpr Color kAtNewest{0.5f, 0.5f, 0.5f, 1};

std::optional<int> Depot() {
  platform::SaveStore* store = Platform().store;
  if (store == nullptr) return std::nullopt;
  const platform::Json depot = store->Get(kDepotKey, SaveFiles::kFriends);
  if (!depot.is_number_integer()) return std::nullopt;
  return depot.get<int>();
}

std::string Scramble(std::string_view text) {
  return BasicMethod::TextEncrypt(Platform().settings.guestRecordKey, text);
}

std::string TodayKey() {
  return StoryDayKey(EntreStatics().lastRealTime);
}

/// Waits for an exchange to be over; the exchange keeps its own budget, this one only guards it.
Routine Over(ExchangeFile_Server::Ticket ticket) {
  const std::function<bool()> waiting = [ticket] {
    return ticket->state == ExchangeFile_Server::State::wait;
  };
  co_await FramesWhile(waiting, 2 * GetDataFromServer::normalWaitFrame);
}

}  // namespace

std::string StoryComments::RecordId() const {
  return WallRecordId(TodayKey(), index);
}

void StoryComments::Created() {
  if (index < 0) {
    const std::string& foreign = Statics<TravelState>().allow_foreigner_diary;
    platform::Random& random = *Platform().random;
    const bool useDepot = foreign != "normal" && random.Integer(0, kDepotDraws) >= kDepotFrom;
    const int drawn = foreign == "normal" ? 0 : random.Integer(0, sum);
    index = ChooseWall(foreign, useDepot, Depot(), drawn);
  }
  if (inputfield_name) inputfield_name->SetValue(TempSave::GetString(kSignatureKey, ""));
}

void StoryComments::Activated() {
  dislike = -1;
  newline = "";
  if (world().Time().game - downloadtime > interval) {
    StartRoutine(DownLoad());
    if (writeButton) writeButton->SetActive(true);
  }
}

void StoryComments::Deactivated() {
  if (inputfield_name) TempSave::SetString(kSignatureKey, inputfield_name->Value());
}

Routine StoryComments::DownLoad() {
  downloadtime = world().Time().game;
  downloading = true;
  ExchangeFile_Server* exchange = Statics<ExchangeFile_ServerState>().instance.get();
  if (!exchange) co_return;
  const ExchangeFile_Server::Ticket ticket = exchange->DownLoadVisiteHill(RecordId(), true);
  co_await Over(ticket);
  if (ticket->state != ExchangeFile_Server::State::done) co_return;
  platform::Log("从网络收到: " + ticket->record);
  downloading = false;
  // No wall yet, a wall of another day or one that does not read: no comments to show or to add to.
  allComments = ticket->record.empty()
                    ? std::vector<std::string>()
                    : ReadWall(ticket->record, TodayKey()).value_or(std::vector<std::string>());
  if (allComments.empty()) {
    ShowPage();
    co_return;
  }
  page = Platform().random->Integer(0, static_cast<int>(allComments.size()));
  ShowPage();
}

void StoryComments::ShowPage() {
  const std::optional<int> shown = ShownFrom(allComments, page);
  if (newMark) newMark->SetActive(false);
  if (!shown) {
    if (showText) showText->SetPlainText("");
    return;
  }
  page = *shown;
  // Another player's words are shown as they were typed, never as markup.
  if (showText) showText->SetPlainText(Scramble(allComments[static_cast<std::size_t>(page)]));
  if (dislikeIcon) dislikeIcon->color = dislike == page ? kDisliked : kNotDisliked;
  const bool newest = page == static_cast<int>(allComments.size()) - 1;
  if (newMark) newMark->SetActive(newest);
  if (finalicon) finalicon->color = newest ? kAtNewest : yellow;
}

void StoryComments::NextPage() {
  if (allComments.empty()) return;
  page = (page + 1) % static_cast<int>(allComments.size());
  ShowPage();
}

void StoryComments::LastPage() {
  if (allComments.empty()) return;
  page = StepBack(allComments, page);
  ShowPage();
}

void StoryComments::LatestPage() {
  if (allComments.empty()) return;
  page = static_cast<int>(allComments.size()) - 1;
  ShowPage();
}

void StoryComments::Dislike() {
  if (!ShownFrom(allComments, page)) return;
  dislike = page;
  if (dislikeIcon) dislikeIcon->color = kDisliked;
}

void StoryComments::FinishTap() {
  if (sending_ || !inputfield || inputfield->Value().empty()) return;
  StartRoutine(CheckThenSend());
}

Routine StoryComments::CheckThenSend() {
  FlagHold busy(*this, sending_);
  const std::string comment = inputfield->Value();
  if (checkLimitText) {
    checkLimitText->SetPlainText(comment);
    co_await NextFrame();
    const int shown = checkLimitText->VisibleLineCount();
    if (shown > kCommentLines) {
      checkLimitText->SetPlainText(comment.substr(checkLimitText->LineStartAt(shown - 1).byte));
      co_await NextFrame();
      if (checkLimitText->Layout().LineCount() != 1) {
        platform::Log("超过一页！");
        Tip_Disposable::ShowMenucsv("tip-morethan1page");
        co_return;
      }
    }
  }
  newline = SignedComment(comment, inputfield_name ? inputfield_name->Value() : "");
  if (writeButton) writeButton->SetActive(false);
  co_await UpLoad();
}

Routine StoryComments::UpLoad() {
  // The comment is added to the wall as the server holds it now; a wall that could not be read is never
  // written.
  co_await DownLoad();
  if (downloading) {
    NotSent();
    co_return;
  }
  if (newline.empty()) co_return;
  std::vector<std::string> wall = allComments;
  wall.push_back(Scramble(newline));
  if (dislike >= 0 && dislike < static_cast<int>(allComments.size()))
    wall[static_cast<std::size_t>(dislike)] = std::string(kRemovedComment);
  const std::string record = WriteWall(TodayKey(), wall);
  co_await NextFrame();
  ExchangeFile_Server* exchange = Statics<ExchangeFile_ServerState>().instance.get();
  if (!exchange) {
    NotSent();
    co_return;
  }
  const ExchangeFile_Server::Ticket ticket = exchange->UpLoadGuestData(RecordId(), record);
  co_await Over(ticket);
  if (ticket->state != ExchangeFile_Server::State::done) {
    NotSent();
    co_return;
  }
  // Only a comment the server has taken leaves its field.
  allComments = std::move(wall);
  dislike = -1;
  newline = "";
  if (inputfield) inputfield->SetValue("");
  Tip_Disposable::ShowMenucsv("c_sendmess");
  LatestPage();
}

void StoryComments::NotSent() {
  // The comment stays in its field, to be sent again.
  newline = "";
  Tip_Disposable::ShowMenucsv("c-server-busy");
  if (writeButton) writeButton->SetActive(true);
}

void StoryComments::MessageDeleted() {
  if (inputfield) inputfield->SetValue("");
  newline = "";
  Tip_Disposable::ShowMenucsv("c_deletemess");
}

}  // namespace knoll
