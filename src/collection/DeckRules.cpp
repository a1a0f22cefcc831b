/*
 * Stateless arithmetic for the deck's position, side images and slide timing, plus the parser of
 * question entries.
 */
#include "collection/DeckRules.h"

#include <algorithm>

namespace knoll {
namespace {

constexpr double kStepShare = 5;
constexpr double kShortestStep = 0.1;
constexpr double kLongestStep = 2;

}  // namespace

int ClampCardIndex(int index, int size) {
  // The empty deck is answered first, because std::clamp requires a lower bound that does not
  // exceed the upper one.
  return size <= 0 ? 0 : std::clamp(index, 0, size - 1);
}

bool LeftImageShown(int image, int cardIndex) {
  return image < cardIndex;
}

bool RightImageShown(int image, int cardsToTheRight) {
  return cardsToTheRight >= kStackImages || image >= kStackImages - cardsToTheRight;
}

double SlideStepSeconds(int runTimes) {
  return std::clamp(runTimes / kStepShare, kShortestStep, kLongestStep);
}

bool ReadQuestionEntry(std::string_view entry, CardQuestion& question) {
  // Splitting at the last semicolon lets an id contain semicolons itself; a rejected entry leaves
  // question untouched.
  const std::size_t cut = entry.rfind(';');
  if (cut == std::string_view::npos || cut == 0) return false;
  const std::string_view digit = entry.substr(cut + 1);
  if (digit != "1" && digit != "2") return false;
  const std::string id(entry.substr(0, cut));
  question = {id, id + "-1", id + "-2", id + "-" + std::string(digit)};
  return true;
}

}  // namespace knoll
