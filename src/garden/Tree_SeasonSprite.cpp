/*
 * Chooses a grown tree's picture from its species, the month, the season and the image files that
 * exist, then may darken it at random. It runs once at the start, and the Outline child receives
 * the same picture.
 */
#include "garden/Tree_SeasonSprite.h"

#include <string>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonLooks.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {
namespace {

bool PictureExists(const std::string& path) {
  const Services& services = Platform();
  // A missing file service counts as a missing picture.
  return services.files && !services.files->Status(services.assetDir / (path + ".png")).error;
}

}  // namespace

void Tree_SeasonSprite::Started() {
  ChangeSprite();
}

void Tree_SeasonSprite::ChangeSprite() {
  auto* sprite = object().Get<SpriteRenderer>();
  Resources* resources = Resources::Of(world());
  if (!sprite || !resources) return;
  const EntreSceneState& entre = EntreStatics();
  const std::string name(TreeName(mySpicies));
  const Season season = entre.my_season;
  // The look gathers whether the species is fruiting now, whether it has a fruit picture, and
  // whether it has one for this season.
  const TreeLook look{ReadTreeCsv::FruitTime(name), PictureExists("TreesImage/fruit/" + name),
                      PictureExists("TreesImage/" + TreeSeasonFolder(season) + "/" + name)};
  const std::string path = TreeSeasonPicture(mySpicies, entre.lastRealTime.Month(), season, look);
  // An empty path means there is nothing to change, so the template's picture and colour remain.
  if (path.empty()) return;
  sprite->sprite = resources->Picture(path, object().Scene());
  // The selection glow follows the tree's outline in its new dress.
  if (Object* outline = object().FindChild("Outline"))
    if (auto* glow = outline->Get<SpriteRenderer>()) glow->sprite = sprite->sprite;
  platform::Random& random = *Platform().random;
  // The draw is one of 0 to 9, and DarkensInSeason decides which of them darken.
  if (DarkensInSeason(season, random.Integer(0, 10))) {
    const float r = random.Real(DarkestShade(season), 1);
    // Equal channels darken without shifting the hue: a draw of 0.8 gives 80 percent brightness at
    // full opacity.
    sprite->color = {r, r, r, 1};
  }
}

}  // namespace knoll
