/*
 * Types text onto a UI label character by character, one page at a time. GetPages stores the
 * pages, ChangeWords loads one and Initialize starts it; Update then advances the typing and
 * handles taps. A page ends through OnFinish, which resets the typing state, and after the last
 * page waitFinishClick makes the next tap call End. SetUp has to run first, since it supplies the
 * label and the normal speed.
 */
#include "shell/TypewriterEffect.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"
#include "shell/AutoFade.h"
#include "shell/BasicMethod.h"
#include "shell/LocalizasionState.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

constexpr float kEnglishSpeedUp = 0.25f;
constexpr float kLeastSecondsPerChar = 0.005f;
constexpr float kTapSpeedUp = 5;
constexpr std::string_view kIdeographicSpace = "\u3000";

// `from` must not be empty, since the search would then never move on.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(from, start);
    // When nothing more is found, the length runs far past the end and substr cuts it to the rest
    // of the text.
    result += text.substr(start, at - start);
    if (at == std::string_view::npos) return result;
    result += to;
    start = at + from.size();
  }
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t byte = 0; byte < text.size(); byte = NextCharacter(text, byte)) ++count;
  return count;
}

bool IsEnglish() {
  return LocalizasionStatics().langue == Language::en;
}

}  // namespace

std::vector<std::string> SplitPages(std::string_view text) {
  std::vector<std::string> pages;
  // "a|b$c" becomes two pages: "a" and "b" on separate lines, then "c".
  for (std::string_view part : BasicMethod::Split(text, '$')) pages.push_back(Replaced(part, "|", "\n"));
  return pages;
}

float TypingSpeed(float secondPerChars, bool english) {
  // In English 0.1 s per character becomes 0.025, while 0.01 would become 0.0025 and is raised to
  // 0.005.
  return std::max(english ? secondPerChars * kEnglishSpeedUp : secondPerChars, kLeastSecondsPerChar);
}

bool BreakBeforeWord(int lettersPerLine, int lineLettersCount, std::string_view nextWord) {
  // With 20 letters per line and 15 used, 5 are left: a word of 6 bytes asks for a break and one
  // of 5 does not. A line already full never asks for one.
  return lineLettersCount < lettersPerLine &&
         lettersPerLine - lineLettersCount < static_cast<int>(nextWord.size());
}

void TypewriterEffect::SetUp() {
  originSpeed = TypingSpeed(secondPerChars, IsEnglish());
  myText = object().Get<UiText>();
  if (myText) myText->SetText(defaultText);
  // Reduced to two cases: 0 makes GetPages start the first page itself, while -1 makes it only
  // store the pages, and the first tap while idle moves on to page 0.
  pageIndexBegin = pageIndexBegin < 0 ? -1 : 0;
  pageIndex = pageIndexBegin;
  if (finishSign) finishSign->SetActive(false);
  if (Panel()) Panel()->SetActive(false);
}

void TypewriterEffect::GetPages(std::vector<std::string> p) {
  // End asks the panel to fade off; cancelling that here keeps it from vanishing over the new
  // pages.
  KeepPanel();
  waitFinishClick = false;
  page = std::move(p);
  pageIndex = pageIndexBegin;
  if (page.empty()) {
    // Nothing to type: the box closes as it does for an empty page.
    words.clear();
    // Type returns at once unless active, so the flag is set to reach its branch for empty words.
    isActive = true;
    Type();
    return;
  }
  if (pageIndexBegin == 0) ChangeWords(page[0]);
}

void TypewriterEffect::Update() {
  // A tap that lands while a page is typed only hurries it, even when that page completes this frame.
  const bool wasTyping = isActive;
  Type();
  if (!Tapped()) return;
  if (wasTyping) {
    // One fifth of the normal time per character, for this page only, since OnFinish and
    // Initialize both restore originSpeed.
    if (isActive) secondPerChars = originSpeed / kTapSpeedUp;
    return;
  }
  // The size is cast to int because pageIndex can be -1, which an unsigned comparison would turn
  // into a huge number.
  if (!HasPages() || isActive || pageIndex >= static_cast<int>(page.size())) return;
  if (waitFinishClick) {
    End();
    return;
  }
  ++pageIndex;
  if (pageIndex < static_cast<int>(page.size())) ChangeWords(page[static_cast<std::size_t>(pageIndex)]);
}

void TypewriterEffect::OnFinish() {
  if (finishSign) finishSign->SetActive(true);
  isActive = false;
  timer = 0;
  secondPerChars = originSpeed;
  currentPos = 0;
  words_current = 0;
  line_letters_count = 1;
}

void TypewriterEffect::End() {
  waitFinishClick = false;
  if (finishSign) finishSign->SetActive(false);
  // When the words are to stay, the pages stay too: one more tap moves pageIndex past the last
  // page, and taps after that do nothing.
  if (!clearWhenFinish) return;
  page.clear();
  if (myText) myText->SetText("");
  pageIndex = pageIndexBegin;
  words.clear();
  if (Panel()) Panel()->SendMessage("FadeOff");
}

void TypewriterEffect::WakeUp() {
  if (Panel()) Panel()->SetActive(true);
}

void TypewriterEffect::KeepPanel() {
  if (!Panel()) return;
  for (const auto& component : Panel()->Components())
    if (auto* fade = dynamic_cast<AutoFade*>(component.get())) fade->CancelFadeOut();
}

void TypewriterEffect::FinishCurrentPage() {
  if (!HasPages()) return;
  ShowWhole();
}

void TypewriterEffect::ChangeWords(const std::string& word) {
  words = Replaced(word, kIdeographicSpace, " ");
  currentPos = 0;
  SoundMaster::PlayAudio(1, {nextPage});
  if (IsEnglish()) {
    individual_words.clear();
    for (std::string_view part : BasicMethod::Split(word, ' ')) individual_words.emplace_back(part);
  }
  Initialize();
}

bool TypewriterEffect::Tapped() const {
  const InputSystem* input = InputSystem::Of(world());
  return input && input->PointerDown();
}

void TypewriterEffect::Initialize() {
  if (!HasPages()) return;
  if (finishSign) finishSign->SetActive(false);
  timer = 0;
  isActive = true;
  secondPerChars = originSpeed;
  if (myText) myText->SetText("");
}

void TypewriterEffect::Type() {
  if (!isActive) return;
  if (words.empty()) {
    platform::Log("打字机无内容");
    OnFinish();
    // Without this flag End would return before clearing the pages and the text.
    clearWhenFinish = true;
    End();
    if (Panel()) Panel()->SetActive(false);
    return;
  }
  timer += static_cast<float>(world().Time().delta);
  // A page holding both characters, in whatever order, is shown at once, so no half-typed markup
  // appears.
  if (words.find('<') != std::string::npos && words.find('>') != std::string::npos) {
    ShowWhole();
    return;
  }
  if (timer < secondPerChars) return;
  // Restarting from zero drops the remainder, so at most one character appears per call however
  // long the frame was.
  timer = 0;
  ++currentPos;
  BreakEnglishLine();
  ShowTyped();
  // Length is counted after the line-break step, which may have made the words one character
  // longer.
  if (currentPos >= Length()) {
    OnFinish();
    if (OnLastPage()) waitFinishClick = true;
  }
}

void TypewriterEffect::BreakEnglishLine() {
  if (individual_words.empty() || currentPos >= Length() || !myText) return;
  const std::size_t at = ByteOfCharacter(words, currentPos);
  const bool space = words[at] == ' ';
  // Now the index of the word after this space: the first space gives 1, the second word.
  if (space) ++words_current;
  const float height = myText->PreferredHeight();
  // The label still shows the text without the new character here. A height above the last one
  // means that text has wrapped, so the count starts over for the new line.
  line_letters_count = height > lastLineHeight ? 1 : line_letters_count + 1;
  // More spaces than words leaves the line as it is.
  if (space && words_current < static_cast<int>(individual_words.size()) &&
      BreakBeforeWord(lettersPerLine, line_letters_count,
                      individual_words[static_cast<std::size_t>(words_current)]))
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n');
  lastLineHeight = height;
}

void TypewriterEffect::ShowTyped() {
  // currentPos counts characters, not bytes, so it is converted first and no multi-byte character
  // is cut in two.
  if (myText) myText->SetText(std::string_view(words).substr(0, ByteOfCharacter(words, currentPos)));
}

void TypewriterEffect::ShowWhole() {
  if (myText) myText->SetText(words);
  OnFinish();
  if (OnLastPage()) waitFinishClick = true;
}

int TypewriterEffect::Length() const {
  return CharacterCount(words);
}

}  // namespace knoll
