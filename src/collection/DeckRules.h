#pragma once

#include <string>
#include <string_view>

namespace knoll {

/// How many images lie on each side of the shown card.
inline constexpr int kStackImages = 3;

/// The shown index kept within a deck of that size; 0 for an empty deck.
int ClampCardIndex(int index, int size);
/// A left image is shown exactly when fewer cards lie to the left of the shown one than its place.
bool LeftImageShown(int image, int cardIndex);
/// Right images show for the cards to the right; with k of them (k below 3) the first 3 − k are hidden.
bool RightImageShown(int image, int cardsToTheRight);
/// A slide's wait after its step: a fifth of a second per step, within 0.1 to 2 s.
double SlideStepSeconds(int runTimes);

/// A question entry of a card read out: its id, its two answer pictures and the one that is right.
struct CardQuestion {
  std::string question;
  std::string answer1;
  std::string answer2;
  std::string real_answer;
};
/// "prunus-leaf;2" asks "prunus-leaf", answered by "prunus-leaf-2". An entry without a question id and a
/// digit of 1 or 2 asks nothing.
bool ReadQuestionEntry(std::string_view entry, CardQuestion& question);

}  // namespace knoll
