/*
 * Shows the animals of the notebook: a button for each, a page with picture and note, and a
 * greeting for a new one. A button passes its animal to the shared page, which takes the text from
 * the "animal" table and the picture from the AnimalMaster instance. The greeting starts instead
 * from the number that the letter search left in the shared letter state.
 */
#include "letters/AnimalNotes.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "letters/AnimalMaster.h"
#include "letters/DemandLetterState.h"
#include "shell/Language.h"
#include "shell/LocalizasionState.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

constexpr std::string_view kTable = "animal";
constexpr Color kLockedTint{1, 1, 1, 0.2f};
constexpr float kGreetingVolume = 0.5f;

/// The animal's note in the player's language, '|' as a line break.
std::string Note(Animal animal) {
  return CellByIdAndName(TextTables::Resource(kTable), std::to_string(static_cast<int>(animal)),
                         LanguageName(LocalizasionStatics().langue), true);
}

Sprite SpriteOf(Animal animal) {
  AnimalMaster* master = AnimalStatics().instance.get();
  return master != nullptr ? master->AnimalSprite(animal) : Sprite{};
}

bool Contains(const std::vector<Animal>& list, Animal animal) {
  return std::find(list.begin(), list.end(), animal) != list.end();
}

}  // namespace

std::string AnimalName(Animal animal) {
  const std::string note = Note(animal);
  // The note's marks are line breaks by now. With a single line, find gives npos and substr
  // returns the whole note as the name.
  return note.substr(0, note.find('\n'));
}

void AnimalInfo::SetUp() {
  fileName = std::string(kTable);
  ReadCsv::SetUp();
  if (!BecomeInstance(*this, Statics<AnimalInfoState>().instance)) return;
  if (!page) page = &object();
  page->SetActive(false);
}

void AnimalInfo::ShowInfo(Animal animal) {
  const Sprite picture = SpriteOf(animal);
  if (text) text->SetText(Note(animal));
  // Without a picture the page is not opened, although its text has been set already.
  if (!image || picture.Empty()) return;
  image->sprite = picture;
  image->SetNativeSize();
  if (page) page->SetActive(true);
}

void AnimalNote::Created() {
  if (!image) image = object().Get<UiImage>();
  if (!button) button = object().Get<UiButton>();
  if (button) click_ = button->onClick.Subscribe([this] { ShowMyInfo(); });
  // Locked animals count as met in AnimalExist, so their buttons do show; the faint tint tells
  // them apart.
  if (image && Contains(AnimalStatics().locked_animalNotes, animal)) image->color = kLockedTint;
}

void AnimalNote::Activated() {
  // Asked at each activation, so an animal met while the notebook was closed appears at its next
  // opening.
  const bool met = AnimalMaster::AnimalExist(animal);
  if (image) image->SetEnabled(met);
  if (button) button->SetEnabled(met);
}

void AnimalNote::ShowMyInfo() {
  if (AnimalInfo* info = Statics<AnimalInfoState>().instance.get()) info->ShowInfo(animal);
}

void ShowNewAnimal::Activated() {
  const int animal = DemandStatics().newAnimal;
  // -1 means that the letter brought no animal; the greeting then hides itself before any sound is
  // played.
  const Sprite picture = animal == -1 ? Sprite{} : SpriteOf(static_cast<Animal>(animal));
  if (picture.Empty() || !animalImage) {
    object().SetActive(false);
    return;
  }
  animalImage->sprite = picture;
  animalImage->SetNativeSize();
  if (animalName) animalName->SetText(AnimalName(static_cast<Animal>(animal)));
  SoundMaster::PlayAudio(kGreetingVolume, {sound});
}

}  // namespace knoll
