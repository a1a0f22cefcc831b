/*
 * Checks that menu texts fit their widgets by laying each one out in the four fit languages
 * without drawing it. The scene walk takes the text from the menu table and the box and font size
 * from the widget, and records a misfit for each language that fails.
 */
#include "tools/playtest/TextFit.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/Language.h"
#include "shell/ReadMenuCsv.h"
#include "shell/TextTable.h"
#include "shell/UseMenuCsv.h"

namespace knoll {
namespace {

// Pango's advances are fractional: a line may end this far past the box and still be drawn whole.
constexpr float kWidthSlack = 1;

}  // namespace

TextFit FitIn(std::string_view text, bool plain, glm::vec2 box, float fontSize) {
  TextLayout layout;
  if (plain)
    layout.SetPlain(text);
  else
    layout.SetMarkup(text);
  layout.SetFontSize(fontSize);
  layout.SetWidth(box.x);
  layout.SetHeight(box.y);
  // The slack applies to width alone: in a box 100 wide, a line of 100.6 passes and one of 101.5
  // is too wide.
  return {layout.LineCount(), layout.VisibleLineCount(), layout.Size().x > box.x + kWidthSlack};
}

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  // Each ancestor goes in front, so Title under Panel under Canvas gives Canvas/Panel/Title.
  for (const Object* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
  return path;
}

std::vector<TextMisfit> MenuTextsThatOverflow(World& world) {
  std::vector<TextMisfit> misfits;
  const TextRows* menu = TextTables::Resource(ReadMenuCsv::kTable);
  for (const Object* root : world.Roots()) {
    for (UseMenuCsv* use : root->GetAllInChildren<UseMenuCsv>(true)) {
      UiText* text = use->object().Get<UiText>();
      // Without a text or a key there is nothing to look up, and a text with overflow set is never
      // reported.
      if (!text || use->my_id.empty() || text->overflow) continue;
      const glm::vec2 box = FrameOf(use->object()).Size();
      for (Language language : kFitLanguages) {
        const TextFit fit = FitIn(CellByIdAndName(menu, use->my_id, LanguageName(language), true), false, box,
                                  text->fontSize);
        // One widget can add up to four misfits, one per language.
        if (!fit.Fits())
          misfits.push_back({use->my_id, LanguageName(language), PathOf(use->object()), fit.lines,
                             fit.linesShown, fit.tooWide});
      }
    }
  }
  return misfits;
}

std::string Describe(const TextMisfit& misfit) {
  return misfit.key + " (" + misfit.language + ") in " + misfit.where + ": " + std::to_string(misfit.lines) +
         " lines, " + std::to_string(misfit.linesShown) + " shown" + (misfit.tooWide ? ", too wide" : "");
}

}  // namespace knoll
