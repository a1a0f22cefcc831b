/*
 * Takes in the comments of the daily read, keeps those the host accepts and pages through them in
 * a panel that the pigeon announces. The kept list lives in shared state with a stored copy, from
 * which Wake refills it when the run has none. Likes and dislikes change that list and save it at
 * once, while liked writers wait in the panel until it closes. A comment's four parts are, in
 * order, the writer's id, the name, the message and the liked mark.
 */
#include "neighbours/Showcomment.h"

#include <algorithm>
#include <exception>

#include "collection/MRFsay.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "neighbours/CommentDiaryRef.h"
#include "neighbours/CommentRules.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/WideBlock.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/Json.h"
#include "platform/store/SaveStore.h"
#include "shell/LocalizasionState.h"
#include "shell/SettingMasterState.h"
#include "shell/TempSave.h"
#include "shell/TextScrollController.h"

namespace knoll {
namespace {

/// The heart of a comment not liked: the picture's own red heart would read as liked, so it is faded.
constexpr Color kUnliked{1, 1, 1, 0.45f};
constexpr Color kDark{0, 0, 0, 1};
constexpr const char* kNextPageCall = "next-comment";

ShowcommentState& Mail() {
  return Statics<ShowcommentState>();
}

/// The stored copy of the kept comments; what does not read as four texts is left out.
std::vector<Comment> StoredComments() {
  std::vector<Comment> comments;
  platform::SaveStore* store = Platform().store;
  // Save has the same guard, so while FileNormal is false the copy is neither read nor written.
  if (!store || !TempSave::FileNormal()) return comments;
  try {
    const platform::Json stored = store->Get(Showcomment::key, Showcomment::file);
    if (!stored.is_array()) return comments;
    for (const platform::Json& entry : stored) {
      if (!entry.is_array() || entry.size() != 4) continue;
      Comment comment;
      bool texts = true;
      for (std::size_t part = 0; part < 4; ++part) {
        texts = texts && entry[part].is_string();
        // Converted only once its type is known: on a number this would throw, and the catch
        // outside the loop would lose the entries that follow. One wrong part drops its whole
        // comment.
        if (texts) comment[part] = entry[part].get<std::string>();
      }
      if (texts) comments.push_back(std::move(comment));
    }
  } catch (const std::exception& error) {
    platform::Log(std::string("留言读取失败: ") + error.what());
  }
  return comments;
}

}  // namespace

bool Showcomment::LoadComments(const std::vector<std::string>& encrypted_origin,
                               const std::string& diarydate) {
  ShowcommentState& mail = Mail();
  std::vector<Comment> kept;
  for (Comment& comment : SplitComment(encrypted_origin)) {
    if (!HostKeeps(comment, SaveCloudMaster::HaveForbidden(comment[0]),
                   WideBlock::CheckWideBlock(comment[0])))
      continue;
    // Cleaned before it is kept, so the stored copy holds the cleaned message too. What
    // ShownToPlayer changes is applied at display and never saved.
    if (Statics<LocalizasionState>().china) comment[2] = Pbc_Check::Clean(comment[2]);
    kept.push_back(std::move(comment));
  }
  if (kept.empty()) {
    mail.allcomments.reset();
    ShowPigeon(false);
    return false;
  }
  // The new list replaces the old one instead of joining it. The date has to be set before Save,
  // which writes both.
  mail.allcomments = std::move(kept);
  mail.comment_diarydate = diarydate;
  Save();
  ShowPigeon(true);
  Tip();
  return true;
}

void Showcomment::Save() {
  const ShowcommentState& mail = Mail();
  platform::SaveStore* store = Platform().store;
  if (!store || !TempSave::FileNormal()) return;
  try {
    // After the last comment is disliked this writes an empty array over the old copy, so Wake
    // finds nothing to bring back.
    store->Put(key, platform::Json(mail.allcomments.value_or(std::vector<Comment>{})), file);
    store->Save(kDateKey, mail.comment_diarydate, file);
  } catch (const std::exception& error) {
    platform::Log(std::string("留言保存失败: ") + error.what());
  }
}

void Showcomment::Tip() {
  if (Statics<SettingMasterState>().mailbox_open) return;
  // A missing count reads as -1, so the first reminder is number 0. The number rises even when
  // MailboxReminderDue then keeps the tip silent.
  const int reminders = TempSave::GetInt(kReminderKey, -1) + 1;
  TempSave::SetInt(kReminderKey, reminders);
  if (MailboxReminderDue(reminders)) MRFsay::SayWordsOnce("mailbox");
}

void Showcomment::ShowPigeon(bool shown) {
  if (Object* bird = Mail().st_pigeon.get()) bird->SetActive(shown);
}

void Showcomment::Created() {
  if (!commentDiaryRef) commentDiaryRef = object().Get<CommentDiaryRef>();
}

// The run's own list comes first, and the stored copy is read only when that list is missing or
// empty. The date is restored along with it, since the diary page beside the comments is looked up
// by that date.
void Showcomment::Wake(Object& bird) {
  ShowcommentState& mail = Mail();
  mail.st_pigeon = &bird;
  bool shown = mail.allcomments && !mail.allcomments->empty();
  if (!shown) {
    std::vector<Comment> stored = StoredComments();
    if (!stored.empty()) {
      mail.allcomments = std::move(stored);
      mail.comment_diarydate = TempSave::GetString(kDateKey, "");
      shown = true;
    }
  }
  ShowPigeon(shown);
}

void Showcomment::Activated() {
  if (!Statics<SettingMasterState>().mailbox_open) {
    object().SetActive(false);
    return;
  }
  page = 0;
  // A fresh opening starts at the first comment with presses allowed, whatever state the panel was
  // closed in.
  disliking_ = false;
  ShowPage();
  const std::string& date = Mail().comment_diarydate;
  const std::string diary = commentDiaryRef ? commentDiaryRef->GetDiary(date) : std::string();
  if (UiText* view = diaryText.get()) view->SetPlainText(date + "\n" + diary);
  if (Object* view = diaryView.get()) view->SetActive(!diary.empty());
}

void Showcomment::Deactivated() {
  // The pending step would show a page on a closed panel. It is also what ends the dislike, so
  // once it is cancelled the flag must be cleared by hand.
  CancelLater(kNextPageCall);
  disliking_ = false;
  // Taking back a like, or a later dislike, has already removed its writer from this list.
  for (const std::string& id : new_neighbor) SaveCloudMaster::AddNeighborId(id);
  new_neighbor.clear();
}

void Showcomment::ShowPage() {
  const auto& comments = Mail().allcomments;
  // Also reached when the last comment was disliked: pigeon and panel then go away together. The
  // clamp below needs at least one comment, as its upper bound would otherwise be -1.
  if (!comments || comments->empty()) {
    ShowPigeon(false);
    object().SetActive(false);
    return;
  }
  // With three comments, disliking the one on page 2 leaves two, and the page falls back to 1.
  page = std::clamp(page, 0, static_cast<int>(comments->size()) - 1);
  const Comment& comment = (*comments)[static_cast<std::size_t>(page)];
  // Another player's words, shown as written save for what this player chose not to read.
  text = ShownToPlayer(comment[2]);
  if (UiText* shown = t_comment.get()) shown->SetPlainText(text);
  if (TextScrollController* scroll = textScrollController.get()) scroll->UpdateContentText(text);
  if (UiText* name = t_name.get())
    name->SetPlainText(Signature(ShownToPlayer(comment[1]), page, comments->size()));
  if (UiImage* heart = i_heart.get()) heart->color = comment[3] == kLikedMark ? pink : kUnliked;
  if (UiImage* mark = i_dislike.get()) mark->color = pale;
}

// A second press takes the like back. The writer becomes a neighbour only in Deactivated, so
// changing one's mind while the panel is open leaves the neighbour list alone.
void Showcomment::Like() {
  auto& comments = Mail().allcomments;
  if (disliking_ || !comments || page < 0 || page >= static_cast<int>(comments->size())) return;
  Comment& comment = (*comments)[static_cast<std::size_t>(page)];
  if (comment[3] == kLikedMark) {
    comment[3] = "0";
    std::erase(new_neighbor, comment[0]);
  } else {
    comment[3] = std::string(kLikedMark);
    new_neighbor.push_back(comment[0]);
  }
  Save();
  ShowPage();
}

void Showcomment::Dislike() {
  auto& comments = Mail().allcomments;
  if (disliking_ || !comments || page < 0 || page >= static_cast<int>(comments->size())) return;
  disliking_ = true;
  // A copy, because the erase below moves or destroys the comment while the id is still needed.
  const std::string writer = (*comments)[static_cast<std::size_t>(page)][0];
  SaveCloudMaster::AddForbidden(writer);
  WideBlock::AddBlock({writer});
  comments->erase(comments->begin() + page);
  std::erase(new_neighbor, writer);
  Save();
  if (UiImage* mark = i_dislike.get()) mark->color = kDark;
  // The comment after it has moved into its place, so that one shows next; none skipped.
  Later(kNextPageCall, kDislikedSeconds, [this] {
    disliking_ = false;
    ShowPage();
  });
}

void Showcomment::NextPage() {
  const auto& comments = Mail().allcomments;
  if (disliking_ || !comments) return;
  page = NextCommentPage(page, static_cast<int>(comments->size()));
  ShowPage();
}

// Unlike NextPage this needs no look at the list, since ShowPage closes the panel when there is
// none and clamps the page otherwise.
void Showcomment::LastPage() {
  if (disliking_) return;
  page = LastCommentPage(page);
  ShowPage();
}

}  // namespace knoll
