/*
 * Tints an object once, at its start, with the colour its list gives for the current season.
 * SeasonEntry picks the place in the list, and an empty list or an unknown season leaves the
 * colour alone.
 */
#include "garden/SeasonColor.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonLooks.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/NightTeinte.h"
#include "sky/TimeOnHillState.h"

namespace knoll {

void SeasonColor::Started() {
  if (TimeOnHillStatics().day || !object().Get<NightTeinte>()) ChangeSprite();
}

void SeasonColor::ChangeSprite() {
  const auto entry = SeasonEntry(EntreStatics().my_season, FourSeasonsFromSpring.size());
  if (!entry) return;
  const Color colour = FourSeasonsFromSpring[*entry];
  // An object that fades gets the colour as the fade's origin colour, and its sprite is then not
  // written here.
  if (auto* fade = object().Get<SpriteAutoFade>()) {
    fade->ResetOriginColor(colour);
  } else if (auto* sprite = object().Get<SpriteRenderer>()) {
    sprite->color = colour;
  }
}

}  // namespace knoll
