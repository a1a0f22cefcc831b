#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Language.h"

namespace knoll {

class Object;
class World;

/// The four languages of the text tables, in the order of their columns.
inline constexpr Language kFitLanguages[] = {Language::cn, Language::cnt, Language::en, Language::ja};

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

/// How a text lays out in a box at a font size: its lines, those the box shows whole, and whether a line
/// stays wider than the box.
struct TextFit {
  int lines = 0;
  int linesShown = 0;
  bool tooWide = false;
  bool Fits() const { return lines <= linesShown && !tooWide; }
};

/// Lays a game text (markup) or a player's text (plain) out in a box at a font size.
TextFit FitIn(std::string_view text, bool plain, glm::vec2 box, float fontSize);

/// The path of an object in its scene, its ancestors' names first.
std::string PathOf(const Object& object);

/// Lays out the menu text of every widget of the world that shows one, shown or hidden, in each of the four
/// languages, at the widget's font size in its box, and gives each text that runs past the box.
std::vector<TextMisfit> MenuTextsThatOverflow(World& world);

/// One line of a misfit, for a report.
std::string Describe(const TextMisfit& misfit);

}  // namespace knoll
