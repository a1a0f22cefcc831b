/*
 * Shows announcements page by page in a box, repeats the latest one on a board and colours an
 * image when an unread one exists. After a delay Check picks a text and passes it to Say, which
 * splits it; ShowPage and NextPage then alternate, one button press per page, until the pages run
 * out. The shared board state carries the current id, while TempSave carries the last id and text
 * used, which the board and the image read.
 */
#include "server/ShowAnnounce.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "server/GetDataFromServer.h"
#include "server/ShowAnnounceState.h"
#include "shell/Language.h"
#include "shell/LocalizasionState.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"
#include "shell/TypewriterEffect.h"

namespace knoll {
namespace {

constexpr std::string_view kUsedIdKey = "usedAnnouceId";
constexpr std::string_view kUsedTextKey = "usedAnnouce";
constexpr std::string_view kGreetingId = "0";
constexpr std::string_view kDated = "temp";
constexpr std::string_view kDatedSaid = "temp_sayed";
constexpr float kButtonRow = 80;
constexpr double kCheckDelay = 1;
constexpr double kButtonDelay = 1;
constexpr double kBirdLookEvery = 0.1;
constexpr int kBirdLooks = 10;
constexpr int kBoardFrames = 20;

ShowAnnounceState& Board() {
  return Statics<ShowAnnounceState>();
}

std::string SpacesPlain(std::string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    // The ideographic space takes three bytes in UTF-8, hence the step of 3. Near the end substr
    // returns fewer bytes and cannot match.
    if (text.substr(at, 3) == "\u3000") {
      result += ' ';
      at += 3;
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace

glm::vec2 AnnounceBoxSize(std::string_view page) {
  const ToastLayout layout = ToastSize(page);
  return {layout.width, layout.height + kButtonRow};
}

// The order of the tests matters. An empty used id gives the greeting whatever else is there, and
// the dated id is caught before the comparison, which would otherwise call it fresh and have it
// stored as used. With "7" used, a current "8" is fresh and "7" gives nothing.
FirstWords WhatToSay(std::string_view usedAnnouceId, std::string_view todayAnnounce,
                     std::string_view currentAnnId) {
  if (usedAnnouceId.empty()) return FirstWords::greeting;
  if (todayAnnounce.empty() || currentAnnId == kDatedSaid) return FirstWords::nothing;
  if (currentAnnId == kDated) return FirstWords::dated;
  return currentAnnId != usedAnnouceId ? FirstWords::fresh : FirstWords::nothing;
}

void ShowAnnounce::SetUp() {
  if (!BecomeInstance(*this, Board().instance)) return;
  fileName = kTable;
  ReadCsv::SetUp();
}

void ShowAnnounce::Started() {
  if (!rectTransform) rectTransform = object().Get<UiRect>();
  if (!text) text = object().GetInChildren<UiText>(true);
  if (button)
    if (UiButton* press = button->Get<UiButton>())
      pressed_ = press->onClick.Subscribe([this] { NextPage(); });
  usedAnnouceId = TempSave::GetString(kUsedIdKey, "");
  Later("Check", kCheckDelay, [this] { Check(); });
  // The box stays hidden until Say activates it again.
  object().SetActive(false);
}

void ShowAnnounce::Check() {
  const std::string& announcement = ServerStatics().todayAnnounce;
  const std::string id = Board().currentAnnId;
  switch (WhatToSay(usedAnnouceId, announcement, id)) {
    case FirstWords::greeting:
      Say(Line("post-first"));
      // Storing "0" ends the greeting for good while leaving an announcement with another id to
      // count as fresh at a later check.
      usedAnnouceId = kGreetingId;
      TempSave::SetString(kUsedIdKey, usedAnnouceId);
      break;
    case FirstWords::dated:
      Say(announcement);
      break;
    case FirstWords::fresh:
      newAnnounce = true;
      if (uri_button) uri_button->SetActive(true);
      usedAnnouceId = id;
      TempSave::SetString(kUsedIdKey, id);
      Say(announcement);
      break;
    case FirstWords::nothing:
      break;
  }
}

void ShowAnnounce::NeedUpDate() {
  // The version line gives way once Check has found a fresh announcement, so it does not replace
  // that text.
  if (!newAnnounce) Say(Line("post-version"));
}

void ShowAnnounce::Say(std::string_view origin) {
  object().SetActive(true);
  std::string& id = Board().currentAnnId;
  // A dated text is not stored, so the board does not fall back on it later.
  if (id != kDated) TempSave::SetString(kUsedTextKey, origin);
  page = SplitPages(SpacesPlain(origin));
  pageIndex = 0;
  ShowPage();
  // Marking the dated text as said makes WhatToSay return nothing for it from now on. This has to
  // follow the test above, which still needs the old id.
  if (id == kDated) id = kDatedSaid;
}

// With two pages, the first press moves the index from 0 to 1 and shows the second page; the next
// press makes it 2, fades the box and resets the index to -1.
void ShowAnnounce::NextPage() {
  if (button) button->SetActive(false);
  ++pageIndex;
  if (pageIndex < static_cast<int>(page.size())) {
    ShowPage();
    return;
  }
  object().SendMessage("FadeOff");
  page.clear();
  pageIndex = -1;
}

// The index must name an existing page, which NextPage tests before calling. The box is resized
// for each page, and the button returns only after a second, so no page can be clicked away at
// once.
void ShowAnnounce::ShowPage() {
  const std::string& shown = page[static_cast<std::size_t>(pageIndex)];
  if (text) text->SetText(shown);
  if (rectTransform) rectTransform->size = AnnounceBoxSize(shown);
  if (button) button->SetActive(false);
  Later("ShowButton", kButtonDelay, [this] {
    if (button) button->SetActive(true);
  });
}

std::string ShowAnnounce::Line(std::string_view id) const {
  const Language language = LocalizasionStatics().langue;
  return language == Language::none ? "" : GetStringByIdAndName(id, LanguageName(language), true);
}

// Looks ten times at most, about one second in all, and stops at the first id that appears. The
// used id is read once here, so an id stored by Check meanwhile does not make a new announcement
// look read. The id "temp" ends the looking without colouring.
void BoardingBird::Started() {
  if (!image) image = object().Get<UiImage>();
  usedAnnouceId_ = TempSave::GetString(kUsedIdKey, "");
  Repeat("Look", kBirdLookEvery, kBirdLookEvery, [this] {
    const std::string& id = Board().currentAnnId;
    ++looks_;
    if (!id.empty() && id != kDated && id != usedAnnouceId_ && image) image->color = color;
    if (!id.empty() || looks_ >= kBirdLooks) CancelLater("Look");
  });
}

void ShowAnnouce::ShowAnnonce() {
  if (!text) text = object().Get<UiText>();
  // Stopping the earlier wait keeps two routines from writing to the same text.
  if (waiting_ != 0) StopRoutine(waiting_);
  waiting_ = StartRoutine(WaitForAnnouncement());
}

// The first look happens at once, before any frame passes. After 20 frames without an announcement
// the last stored text takes its place, or "..." when there is none.
Routine ShowAnnouce::WaitForAnnouncement() {
  for (int frame = 0; frame < kBoardFrames; ++frame) {
    if (!ServerStatics().todayAnnounce.empty()) {
      Show(ServerStatics().todayAnnounce);
      co_return;
    }
    co_await NextFrame();
  }
  Show(TempSave::GetString(kUsedTextKey, "..."));
}

void ShowAnnouce::Show(std::string_view announcement) {
  std::string shown;
  // The line break goes in only once something is there, so pages "a" and "b" become two lines
  // with no blank one at either end.
  for (const std::string& part : SplitPages(announcement)) shown += (shown.empty() ? "" : "\n") + part;
  if (text) text->SetText(shown);
}

}  // namespace knoll
