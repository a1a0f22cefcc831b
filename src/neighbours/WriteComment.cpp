/*
 * Pages through the comments held in the shared writer state, toggles dislikes on them and takes
 * one typed comment into that same state. Opening the panel chooses between reading and writing,
 * and page changes and dislikes end in ShowPage, which redraws text, signature and icon together.
 * Sending uploads nothing: it only stores the text for the host's record. The dislike flags share
 * their index with the comments, so both must have the same length before a flag is read.
 */
#include "neighbours/WriteComment.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "neighbours/CommentRules.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/WideBlock.h"
#include "neighbours/WordFilter.h"
#include "neighbours/WriteCommentState.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SoundMaster.h"
#include "shell/TempSave.h"
#include "shell/TextScrollController.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr Color kDislikedTint{1, 0, 0, 1};
constexpr Color kPlainTint{1, 1, 1, 1};
constexpr int kSongsLow = 5, kSongsEnd = 10;
constexpr float kFailVolume = 0.5f;
constexpr float kSendVolume = 0.8f;
constexpr int kStoredLimit = 3;

WriteCommentState& Writer() {
  return Statics<WriteCommentState>();
}

}  // namespace

void WriteComment::Started() {
  if (UiButton* button = b_write.get()) write_ = button->onClick.Subscribe([this] { OpenWrite(); });
  if (UiButton* button = b_next.get()) next_ = button->onClick.Subscribe([this] { Next(); });
  if (UiButton* button = b_last.get()) last_ = button->onClick.Subscribe([this] { Last(); });
  // The disliked writers start afresh, while the dislike count carries on from the saved value.
  Writer().badid.clear();
  Writer().dislikelimit = TempSave::GetInt(kDislikeLimitKey, 0);
}

void WriteComment::Activated() {
  page = 0;
  const auto& comments = Writer().allMess;
  if (comments && !comments->empty()) {
    // The flags are reset only when the number of comments differs, so closing and reopening the
    // panel keeps the marks already set.
    if (dislike.size() != comments->size()) dislike.assign(comments->size(), false);
    if (Object* shown = showpanel.get()) shown->SetActive(true);
    if (Object* writing = writepanel.get()) writing->SetActive(false);
    ShowPage();
  } else {
    if (Object* shown = showpanel.get()) shown->SetActive(false);
    OpenWrite();
  }
}

void WriteComment::Deactivated() {
  Writer().writing = false;
}

// The shared state outlives this panel, so it is emptied here to keep one hill's comments and
// message from reaching the next. Whoever needs the message must have taken it before. The dislike
// count is left alone and runs on.
void WriteComment::Destroyed() {
  WriteCommentState& writer = Writer();
  writer.allMess.reset();
  writer.message.clear();
  writer.badid.clear();
  writer.writing = false;
  dislike.clear();
}

void WriteComment::OpenWrite() {
  if (Object* writing = writepanel.get()) writing->SetActive(true);
  // The field is filled with the message already stored, so a sent comment can be edited and sent
  // again.
  if (UiInputField* field = inputfield.get()) field->SetValue(Writer().message);
  Writer().writing = true;
}

void WriteComment::ShowPage() {
  const auto& comments = Writer().allMess;
  // With no comments, or a page outside the list, the panel keeps what it last showed.
  if (!comments || page < 0 || page >= static_cast<int>(comments->size())) return;
  // A record read again on leaving may hold more comments than the panel first showed.
  if (dislike.size() != comments->size()) dislike.resize(comments->size(), false);
  const Comment& comment = (*comments)[static_cast<std::size_t>(page)];
  // Another player's words, shown as written save for what this player chose not to read.
  const std::string message = ShownToPlayer(comment[2]);
  if (UiText* text = showtext.get()) text->SetPlainText(message);
  if (TextScrollController* scroll = textScrollController.get()) scroll->UpdateContentText(message);
  if (UiText* name = showname.get())
    name->SetPlainText(Signature(ShownToPlayer(comment[1]), page, comments->size()));
  if (UiImage* icon = dislikeIcon.get())
    icon->color = dislike[static_cast<std::size_t>(page)] ? kDislikedTint : kPlainTint;
}

void WriteComment::Next() {
  const auto& comments = Writer().allMess;
  if (!comments || comments->size() <= 1) return;
  page = NextCommentPage(page, static_cast<int>(comments->size()));
  ShowPage();
}

void WriteComment::Last() {
  const auto& comments = Writer().allMess;
  if (!comments || comments->size() <= 1) return;
  page = LastCommentPage(page);
  ShowPage();
}

void WriteComment::Dislike() {
  WriteCommentState& writer = Writer();
  if (!writer.allMess || page < 0 || page >= static_cast<int>(writer.allMess->size())) return;
  const auto at = static_cast<std::size_t>(page);
  if (dislike.size() != writer.allMess->size()) dislike.resize(writer.allMess->size(), false);
  Comment& comment = (*writer.allMess)[at];
  // An element of a vector of bool is no plain bool, so the flag is worked on in a local and
  // written back afterwards.
  bool flag = dislike[at];
  const bool wasDisliked = flag;
  const DislikeOutcome outcome = ToggleDislike(comment, flag, writer.dislikelimit, writer.badid);
  dislike[at] = flag;
  // Only setting a dislike reports and forbids the writer. Taking it back changes the flag and the
  // icon here but withdraws neither step.
  if (!wasDisliked) {
    if (outcome.report) WideBlock::AddBlock({comment[0]});
    // The fixed value 3 is stored rather than the running count, and Started reads it back as the
    // starting count.
    if (outcome.storeLimit) TempSave::SetInt(kDislikeLimitKey, kStoredLimit);
    SaveCloudMaster::AddForbidden(comment[0]);
  }
  ShowPage();
}

void WriteComment::FinishTap() {
  UiInputField* field = inputfield.get();
  if (!field || field->Value().empty()) return;
  StartRoutine(Send());
}

Routine WriteComment::Send() {
  co_await NextFrame();
  // The field is looked up again because it may have gone during the frame waited.
  UiInputField* field = inputfield.get();
  if (!field) co_return;
  const std::string text = field->Value();
  // A text over the limit stays in the field and the stored message is untouched, so the player
  // can shorten it and send again.
  if (!BasicMethod::LimitedText(text, kMostWeight)) {
    platform::Log("超过一页！");
    SoundMaster::PlayAudio(kFailVolume, {failSave});
    Tip_Disposable::ShowMenucsv("tip-morethan1page");
    co_return;
  }
  SaveMessage(text);
}

void WriteComment::SaveMessage(const std::string& text) {
  Writer().message = text;
  std::string toast = ReadMenuCsv::GetContent("c_sendmess");
  // The reward is paid once per panel: after the first send addsong is no longer 0, so later sends
  // replace the message without paying.
  if (addsong == 0) {
    addsong = NeighbourChance().Integer(kSongsLow, kSongsEnd);
    if (ObjectsMaster* objects = ObjectStatics().instance.get()) {
      objects->AddSomeObjectNoSave(Objects::BirdSongs, addsong);
      ObjectsMaster::SaveObject();
    }
    toast += "\n" + ReadMenuCsv::GetContent("tip-birdsong") + "+" + std::to_string(addsong);
  }
  SoundMaster::PlayAudio(kSendVolume, {sendSound});
  Tip_Disposable::Show(toast);
  Writer().writing = false;
}

// Both the field and the stored message are cleared, so nothing is left for the host's record.
// addsong stays as it is, so writing again after deleting earns no second reward.
void WriteComment::MessageDeleted() {
  if (UiInputField* field = inputfield.get()) field->SetValue("");
  Writer().message.clear();
  Tip_Disposable::ShowMenucsv("c_deletemess");
}

}  // namespace knoll
