#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "shell/TypewriterEffect.h"

namespace knoll {

/// Types a letter on its paper page by page. It wakes when the store opens a letter; after the last page it
/// closes the letter, asks the schedule for the next one and greets the animal that came with it.
class LettreWriter : public TypewriterEffect {
 public:
  /// The greeting of a newly met animal, hidden until shown.
  Ref<Object> showNewAnimal;

  void SetUp() override;
  void End() override;
  void ShowNewAnimal();

 private:
  Subscription wake_;
};

}  // namespace knoll
