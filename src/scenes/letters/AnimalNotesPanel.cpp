/*
 * Builds two hidden pages on the same canvas: a grid with one picture button per animal, and a
 * page with the picture and text of a single animal. The grid code also fills the AnimalMaster
 * with the sprites and the tip for having no animals, and marks each button with its animal.
 * AnimalMaster and AnimalInfo are added to the letters object, outside both pages, and hold
 * pointers into them. Each close button hides its page, so the same objects serve the next
 * opening.
 */
#include <string>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "letters/AnimalMaster.h"
#include "letters/AnimalNotes.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaperAt{0, 120};
constexpr glm::vec2 kPaper{1120, 1900};
constexpr glm::vec2 kTitleAt{0, 960};
constexpr glm::vec2 kTitleSize{700, 110};
constexpr glm::vec2 kCloseAt{500, 1010};
constexpr glm::vec2 kCloseSize{120, 120};
constexpr int kColumns = 4;
constexpr glm::vec2 kSlot{240, 250};
constexpr glm::vec2 kNoteSize{230, 192};
constexpr float kFirstRow = 700;
constexpr Color kSlotTint{0.88f, 0.82f, 0.7f, 1};
constexpr glm::vec2 kTipSize{900, 300};
constexpr glm::vec2 kCloth{1000, 1500};
constexpr glm::vec2 kInfoPictureAt{0, 380};
constexpr float kInfoPictureScale = 2.5f;
constexpr glm::vec2 kInfoTextAt{0, -260};
constexpr glm::vec2 kInfoTextSize{840, 760};
constexpr glm::vec2 kInfoCloseAt{430, 660};

// Without Resources the result is an empty Sprite, so the list built from these calls still gets
// one entry per animal.
Sprite AnimalPicture(World& world, int animal) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture("Animals/animal" + std::to_string(animal), world.SceneId())
                   : Sprite{};
}

/// The page of one animal, over the notes.
void BuildAnimalInfo(World& world, Object& canvas, Object& letters) {
  Object& veil = panel::Modal(world, canvas, "animal-info");
  Object& cloth = widgets::Panel(world, veil, "cloth", "Panels/cloth", {0, 0}, kCloth);
  UiImage& picture =
      widgets::Node(world, cloth, "animal-info-picture", kInfoPictureAt, kNoteSize).Add<UiImage>();
  picture.raycastTarget = false;
  UiText& text = widgets::Node(world, cloth, "animal-info-text", kInfoTextAt, kInfoTextSize).Add<UiText>();
  text.fontSize = 42;
  text.color = panel::kCream;
  panel::Hides(widgets::Button(world, cloth, "animal-info-close", "Buttons/close", kInfoCloseAt, kCloseSize),
               veil);
  // The page is shown by a reader that lives with the letters, since a hidden page has not started yet.
  AnimalInfo& info = letters.Add<AnimalInfo>();
  info.page = &veil;
  info.image = &picture;
  info.text = &text;
}

}  // namespace

Object& BuildAnimalNotes(World& world, Object& canvas, Object& letters) {
  Object& veil = panel::Modal(world, canvas, "animal-notes-panel");
  widgets::Panel(world, veil, "paper", "Panels/paper", kPaperAt, kPaper);
  panel::Label(world, veil, "b-animals", kTitleAt, kTitleSize, 64);
  UiText& tip = panel::Label(world, veil, "t-noanimal", {0, 0}, kTipSize, 50);

  AnimalMaster& master = letters.Add<AnimalMaster>();
  master.noAnimalTip = &tip.object();
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    // Pushed in ascending order, so a sprite's index equals its animal number; skipping an entry
    // would shift all the later ones.
    master.animal_sprites.push_back(AnimalPicture(world, animal));
    // Columns are centred on x = 0 and rows go down from kFirstRow. Animal 5 is in column 1, row
    // 1: x = (1 - 1.5) * 240 = -120 and y = 700 - 250 = 450. The row must be divided as integers
    // before the cast, or y would change within a row.
    const glm::vec2 at{(static_cast<float>(animal % kColumns) - (kColumns - 1) / 2.0f) * kSlot.x,
                       kFirstRow - static_cast<float>(animal / kColumns) * kSlot.y};
    widgets::Picture(world, veil, "slot", "Panels/toast", at, kSlot - glm::vec2(20, 20))
        .Get<UiImage>()
        ->color = kSlotTint;
    UiButton& note = widgets::Button(world, veil, "note-" + std::to_string(animal),
                                     "Animals/animal" + std::to_string(animal), at, kNoteSize);
    // The cast needs the values of Animal to follow the numbers in the picture names.
    note.object().Add<AnimalNote>().animal = static_cast<Animal>(animal);
  }
  panel::Hides(widgets::Button(world, veil, "notes-close", "Buttons/close", kCloseAt, kCloseSize), veil);
  BuildAnimalInfo(world, canvas, letters);
  return veil;
}

}  // namespace knoll
