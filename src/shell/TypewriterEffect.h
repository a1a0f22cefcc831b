#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiText;

/// Pages of a text as its writer marks them: '$' starts a page and '|' breaks a line.
std::vector<std::string> SplitPages(std::string_view text);

/// The seconds per character of a page: the scene's speed, four times quicker in English, never below
/// 0.005 s.
float TypingSpeed(float secondPerChars, bool english);

/// Whether the English line breaking puts a line feed after the space it has reached: a word longer than
/// what is left of the line follows it.
bool BreakBeforeWord(int lettersPerLine, int lineLettersCount, std::string_view nextWord);

/// A text box that types its pages out one character at a time. A tap types the current page five times
/// faster, a tap on a finished page turns to the next, and a tap after the last page ends the text. In
/// English it moves a word that would not fit to the next line before typing it. The box is the parent of
/// the text's object; letters and the merchant's words derive from it.
class TypewriterEffect : public Component {
 public:
  float secondPerChars = 0.1f;
  Ref<Object> finishSign;
  /// The clip played as a page begins.
  std::string nextPage = "Sound/page-turn";
  int lettersPerLine = 24;
  int words_current = 0;
  int line_letters_count = 0;
  std::vector<std::string> individual_words;
  float originSpeed = 0.1f;
  std::string words;
  std::vector<std::string> page;
  int pageIndex = -1;
  /// -1: the first page waits for a tap; 0: it starts at once.
  int pageIndexBegin = -1;
  bool isActive = false;
  float timer = 0;
  Ref<UiText> myText;
  /// Characters shown of the page.
  int currentPos = 0;
  bool waitFinishClick = false;
  std::string defaultText;
  bool clearWhenFinish = true;
  float lastLineHeight = 0;

  void Started() override { SetUp(); }
  void Step() override { Update(); }

  virtual void SetUp();
  /// Takes a new text, already split into pages. A text without pages ends at once.
  virtual void GetPages(std::vector<std::string> p);
  virtual void Update();
  /// The page is complete.
  virtual void OnFinish();
  /// The text has ended.
  virtual void End();

  /// Shows the box.
  void WakeUp();
  void FinishCurrentPage();
  void ChangeWords(const std::string& word);

 protected:
  bool HasPages() const { return !page.empty(); }
  bool OnLastPage() const { return pageIndex >= static_cast<int>(page.size()) - 1; }
  /// The box: the parent of the text's object.
  Object* Panel() const { return object().Parent(); }
  /// The screen was tapped this frame.
  bool Tapped() const;

 private:
  /// A new text keeps a box that was fading away after the last one, so that it answers at once.
  void KeepPanel();
  void Initialize();
  void Type();
  void BreakEnglishLine();
  void ShowTyped();
  void ShowWhole();
  int Length() const;
};

}  // namespace knoll
