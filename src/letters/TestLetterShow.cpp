/*
 * Checks letters for repeated texts, the digit 0 and pages too long for the box, and logs what it
 * finds. Show counts the letter and starts the routine Pages, which sets one page a frame and
 * measures it. Both write to the shared TestLetterState, where Show sets `checking` and the end of
 * the routine clears it.
 */
#include "letters/TestLetterShow.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "letters/DebugShow.h"
#include "shell/TypewriterEffect.h"

namespace knoll {

bool PageOverflows(int visible, int linesFromLastVisible) {
  return visible >= TestLetterShow::kFullLines && linesFromLastVisible > 1;
}

void TestLetterShow::Created() {
  TestLetterState& state = TestLetterStatics();
  if (state.instance && state.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  if (!text) text = object().Get<UiText>();
}

void TestLetterShow::Show(const std::string& id, const std::string& letter) {
  TestLetterState& state = TestLetterStatics();
  if (!state.shown.insert(letter).second) DebugShow::Log("same:" + id);
  if (letter.find('0') != std::string::npos) DebugShow::Log(id + "：包含数字0");
  ++state.letters;
  state.checking = true;
  StartRoutine(Pages(id, SplitPages(letter)));
}

Routine TestLetterShow::Pages(std::string id, std::vector<std::string> pages) {
  for (std::size_t index = 0; index < pages.size(); ++index) {
    co_await NextFrame();
    if (!text) break;
    text->SetText(pages[index]);
    const int visible = text->VisibleLineCount();
    if (visible < kFullLines) continue;
    const std::string rest = pages[index].substr(text->LineStartAt(visible - 1).byte);
    text->SetText(rest);
    // With 9 lines visible, `rest` starts at the ninth; if it takes 3 lines when laid out alone,
    // two of them had no room and the page overflows.
    if (!PageOverflows(visible, text->VisibleLineCount())) continue;
    ++TestLetterStatics().overflows;
    DebugShow::Log("超出一页：" + id + " P" + std::to_string(index));
    DebugShow::Log("超出部分：" + rest);
  }
  TestLetterStatics().checking = false;
}

}  // namespace knoll
