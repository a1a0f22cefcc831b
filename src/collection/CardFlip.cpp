#include "collection/CardFlip.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Color.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "shell/SoundMaster.h"

namespace knoll {

void CardFlip::Turn(const std::string& picture, const std::string& treeName) {
  StopAllRoutines();
  Narrow(1);
  StartRoutine(TurnOver(picture, treeName));
}

Routine CardFlip::TurnOver(std::string picture, std::string treeName) {
  SoundMaster::PlayAudio(kFlipVolume, {flipAudio});
  const double start = world().Time().game;
  for (double t = 0; t < kHalfTurnSeconds; t = world().Time().game - start) {
    Narrow(static_cast<float>(1 - t / kHalfTurnSeconds));
    co_await NextFrame();
  }
  if (face) {
    face->SetSprite(picture);
    // The face is printed paper, not the cloth's colour.
    face->color = Color::White();
  }
  if (name) {
    name->SetText(treeName);
    name->object().SetActive(true);
  }
  shownPicture = picture;
  const double turned = world().Time().game;
  for (double t = 0; t < kHalfTurnSeconds; t = world().Time().game - turned) {
    Narrow(static_cast<float>(t / kHalfTurnSeconds));
    co_await NextFrame();
  }
  Narrow(1);
}

void CardFlip::Narrow(float share) {
  const glm::vec3 scale = object().LocalScale();
  object().SetLocalScale({std::clamp(share, 0.0f, 1.0f), scale.y, scale.z});
}

}  // namespace knoll
