/*
 * Plays a card's turn as one routine that squeezes the width to nothing and opens it again, with
 * the face swapped in at the middle.
 */
#include "collection/CardFlip.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Color.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "shell/SoundMaster.h"

namespace knoll {

void CardFlip::Turn(const std::string& picture, const std::string& treeName) {
  // A turn still under way is stopped first, or two routines would set the width at once; the
  // stopped one may have left the card narrow, so the width is reset.
  StopAllRoutines();
  Narrow(1);
  StartRoutine(TurnOver(picture, treeName));
}

Routine CardFlip::TurnOver(std::string picture, std::string treeName) {
  SoundMaster::PlayAudio(kFlipVolume, {flipAudio});
  const double start = world().Time().game;
  bool turned = false;
  for (double t = 0; t < 2 * kHalfTurnSeconds; t = world().Time().game - start) {
    // Edge on at the half-way point, where the face takes the back's place.
    if (!turned && t >= kHalfTurnSeconds) {
      ShowFace(picture, treeName);
      turned = true;
    }
    // The share falls and rises again: 0.5 at 0.08 s, 0 at 0.16 s, 0.5 at 0.24 s.
    Narrow(static_cast<float>(std::abs(1 - t / kHalfTurnSeconds)));
    co_await NextFrame();
  }
  // One long frame can jump past 0.32 s and end the loop before the face was shown.
  if (!turned) ShowFace(picture, treeName);
  Narrow(1);
}

void CardFlip::ShowFace(const std::string& picture, const std::string& treeName) {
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
}

void CardFlip::Narrow(float share) {
  const glm::vec3 scale = object().LocalScale();
  object().SetLocalScale({std::clamp(share, 0.0f, 1.0f), scale.y, scale.z});
}

}  // namespace knoll
