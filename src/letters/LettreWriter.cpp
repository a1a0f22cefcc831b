#include "letters/LettreWriter.h"

#include "letters/DemandLetter.h"
#include "letters/NewLettreState.h"

namespace knoll {
namespace {

constexpr double kAnimalDelay = 1;

}  // namespace

void LettreWriter::SetUp() {
  TypewriterEffect::SetUp();
  // The subscription ends with this writer, so a reloaded scene's writer alone receives the letters.
  wake_ = LettreStatics().NewLetter.Subscribe([this] { WakeUp(); });
}

void LettreWriter::End() {
  TypewriterEffect::End();
  LettreStatics().lettreState = NewLettreState::LettreState::haveRead;
  if (DemandLetter* schedule = DemandStatics().instance.get()) schedule->CheckNewLetter();
  if (DemandStatics().newAnimal != -1) Later("ShowNewAnimal", kAnimalDelay, [this] { ShowNewAnimal(); });
}

void LettreWriter::ShowNewAnimal() {
  if (showNewAnimal) showNewAnimal->SetActive(true);
}

}  // namespace knoll
