#pragma once

#include <string>
#include <vector>

namespace knoll {

class World;

/// A menu text that does not fit the box of the widget that shows it, in one language.
struct TextMisfit {
  std::string key;
  std::string language;
  /// The widget's path in the scene.
  std::string where;
  int lines = 0;
  int linesShown = 0;
  /// A word or a line wider than the box, which no wrapping can mend.
  bool tooWide = false;
};

/// Lays out the menu text of every widget of the world that shows one, shown or hidden, in each of the four
/// languages, at the widget's font size in its box, and gives each text that runs past the box.
std::vector<TextMisfit> MenuTextsThatOverflow(World& world);

/// One line of a misfit, for a report.
std::string Describe(const TextMisfit& misfit);

}  // namespace knoll
