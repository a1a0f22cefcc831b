#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "letters/Animal.h"
#include "shell/ReadCsv.h"

namespace knoll {

class AnimalInfo;
class UiButton;
class UiImage;
class UiText;

struct AnimalInfoState {
  Ref<AnimalInfo> instance;
};

/// The page of one animal: its picture and its note from the "animal" table, in the player's language.
class AnimalInfo : public ReadCsv {
 public:
  /// The page it shows; its own object when not set.
  Ref<Object> page;
  Ref<UiImage> image;
  Ref<UiText> text;

  void SetUp() override;
  void ShowInfo(Animal animal);
};

/// One animal's button in the notebook; it shows once the animal has been met.
class AnimalNote : public Component {
 public:
  Ref<UiImage> image;
  Ref<UiButton> button;
  Animal animal = Animal::none;

  void Created() override;
  void Activated() override;
  void ShowMyInfo();

 private:
  Subscription click_;
};

/// The greeting of an animal that came with the letter just read: its picture and a sound.
class ShowNewAnimal : public Component {
 public:
  Ref<UiImage> animalImage;
  /// Its name, the first line of its note.
  Ref<UiText> animalName;
  std::string sound = "Sound/animal-new";

  void Activated() override;
};

/// The animal's name: the first line of its note.
std::string AnimalName(Animal animal);

}  // namespace knoll
