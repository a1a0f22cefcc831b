/*
 * Holds the list of animals met in run-wide state and mirrors it, as an array of numbers, to one
 * key of the main save document. The first component to start becomes the shared instance, loads
 * the list and hides the tip for an empty notebook. The static methods work on the shared state
 * alone, so an animal can be noted without an instance, while the pictures come from the instance.
 */
#include "letters/AnimalMaster.h"

#include <algorithm>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"

namespace knoll {
namespace {

constexpr std::string_view kNotesKey = "my_animalNotes";

bool Contains(const std::vector<Animal>& list, Animal animal) {
  return std::find(list.begin(), list.end(), animal) != list.end();
}

}  // namespace

void AnimalMaster::Started() {
  AnimalMasterState& state = AnimalStatics();
  if (state.instance && state.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  instance_ = true;
  Load();
  if (noAnimalTip && !state.my_animalNotes.empty()) noAnimalTip->SetActive(false);
}

void AnimalMaster::Load() {
  AnimalMasterState& state = AnimalStatics();
  if (state.loaded) return;
  try {
    const platform::Json saved = Platform().store->Get(kNotesKey, platform::SaveStore::kMainDocument);
    // Entries that are no integers, lie outside 0 to 23 or repeat are dropped: [3, 3, 40, "5"]
    // loads as 3 alone.
    if (saved.is_array())
      for (const platform::Json& item : saved)
        if (item.is_number_integer() && item.get<int>() >= 0 && item.get<int>() < kAnimalCount &&
            !Contains(state.my_animalNotes, static_cast<Animal>(item.get<int>())))
          state.my_animalNotes.push_back(static_cast<Animal>(item.get<int>()));
    // Reached only when nothing threw. After a failed read it stays false, so the next Load tries
    // again and NewAnimal refuses to write a short list over the saved one.
    state.loaded = true;
  } catch (const std::exception& error) {
    platform::Log(std::string("读取动物笔记失败：") + error.what());
  }
}

void AnimalMaster::NewAnimal(Animal animal) {
  AnimalMasterState& state = AnimalStatics();
  Load();
  if (!state.loaded || Contains(state.my_animalNotes, animal)) return;
  state.my_animalNotes.push_back(animal);
  // The whole list is written each time, so an animal whose save failed stays in memory and goes
  // out with the next one.
  try {
    platform::Json list = platform::Json::array();
    for (Animal met : state.my_animalNotes) list.push_back(static_cast<int>(met));
    Platform().store->Put(kNotesKey, std::move(list), platform::SaveStore::kMainDocument);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存动物笔记失败：") + error.what());
  }
  if (state.instance && state.instance->noAnimalTip) state.instance->noAnimalTip->SetActive(false);
}

bool AnimalMaster::AnimalExist(Animal animal) {
  const AnimalMasterState& state = AnimalStatics();
  return Contains(state.my_animalNotes, animal) || Contains(state.locked_animalNotes, animal);
}

Sprite AnimalMaster::AnimalSprite(Animal animal) const {
  const int index = static_cast<int>(animal);
  // Covers Animal::none, which is -1, as well as a picture list shorter than the enum.
  if (index < 0 || index >= static_cast<int>(animal_sprites.size())) return {};
  return animal_sprites[static_cast<std::size_t>(index)];
}

}  // namespace knoll
