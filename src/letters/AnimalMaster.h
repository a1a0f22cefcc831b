#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "letters/Animal.h"

namespace knoll {

class AnimalMaster;

/// The animals met, for the whole run.
struct AnimalMasterState {
  Ref<AnimalMaster> instance;
  /// In the order they were met, each once.
  std::vector<Animal> my_animalNotes;
  /// Counted as met too; nothing fills it.
  std::vector<Animal> locked_animalNotes;
  /// The list was read from the main document in this run; until then it is never written.
  bool loaded = false;
};

inline AnimalMasterState& AnimalStatics() {
  return Statics<AnimalMasterState>();
}

/// The notebook of the animals that came with letters: it loads those met and keeps their pictures.
class AnimalMaster : public Component {
 public:
  /// Shown while no animal is met.
  Ref<Object> noAnimalTip;
  /// By the animal's number.
  std::vector<Sprite> animal_sprites;

  void Started() override;

  /// Notes an animal met, once, and saves the list.
  static void NewAnimal(Animal animal);
  static bool AnimalExist(Animal animal);
  /// Reads the animals met, once a run.
  static void Load();
  /// The animal's picture, empty when there is none.
  Sprite AnimalSprite(Animal animal) const;

 private:
  bool instance_ = false;
};

}  // namespace knoll
