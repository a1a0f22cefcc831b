/*
 * Gives an object the picture its list names for the current season, once, at its start. An empty
 * list or an unknown season leaves the picture it already has.
 */
#include "garden/SeasonSprite.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonLooks.h"
#include "shell/EntreSceneState.h"

namespace knoll {

void SeasonSprite::Started() {
  ChangeSprite();
}

void SeasonSprite::ChangeSprite() {
  const auto entry = SeasonEntry(EntreStatics().my_season, FourSeasonsFromSpring.size());
  if (!entry) return;
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->SetSprite(FourSeasonsFromSpring[*entry]);
}

}  // namespace knoll
