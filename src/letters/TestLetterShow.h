#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace knoll {

class TestLetterShow;
class UiText;

/// What the letter check keeps for the run.
struct TestLetterState {
  Ref<TestLetterShow> instance;
  /// A letter's pages are being laid out.
  bool checking = false;
  /// The texts seen, to tell one sent twice.
  std::set<std::string> shown;
  int letters = 0;
  int missing = 0;
  int overflows = 0;
};

inline TestLetterState& TestLetterStatics() {
  return Statics<TestLetterState>();
}

/// Lays each page of a letter out on a box of the letter paper and logs every page that does not fit.
class TestLetterShow : public Component {
 public:
  /// A page that fills the box this far is looked at closely.
  static constexpr int kFullLines = 9;

  Ref<UiText> text;

  void Created() override;
  void Show(const std::string& id, const std::string& letter);

 private:
  Routine Pages(std::string id, std::vector<std::string> pages);
};

/// The page overflows a box that shows `visible` lines when the text from its last visible line on still
/// takes more than one line.
bool PageOverflows(int visible, int linesFromLastVisible);

}  // namespace knoll
