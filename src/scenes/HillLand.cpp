/*
 * Builds the land as a tree: a root, one bare object for each sorting layer used, and the pictures
 * beneath them. Piece makes an object with a sprite, OnLayer puts that sprite on its layer, and
 * TakeSeasonPictures is called for the pictures that differ by season. The season passed in picks
 * the folder of the first pictures. House, windmill, sails and waterfall use one picture all year.
 */
#include "scenes/HillLand.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/garden/Garden.h"

namespace knoll {
namespace {

// Where the house's door, the windmill's foot and its hub stand; the land pictures sit at the origin.
constexpr glm::vec3 kWindmill{-4.2f, 0.6f, 0};
// Measured from the windmill, since the sails are its child: with the parents at the origin the
// hub stands at (-4.2, 1.75).
constexpr glm::vec3 kWindmillHub{0, 1.15f, 0};

/// The folder of a season's land pictures ("2summer").
std::string SeasonFolder(Season season) {
  // A season of none has no folder of its own, so it is shown as summer.
  const Season shown = season == Season::none ? Season::summer : season;
  return fmt::format("{}{}", static_cast<int>(shown), SeasonName(shown));
}

Object& Piece(World& world, Object& parent, const std::string& name, const std::string& picture, int order,
              glm::vec3 position = {0, 0, 0}) {
  Object& piece = world.Create(name, &parent);
  piece.SetLocalPosition(position);
  auto& sprite = piece.Add<SpriteRenderer>();
  sprite.SetSprite(picture);
  sprite.sortingOrder = order;
  // The sprite starts on its parent's sorting layer, or on 0 under a bare layer object, which has
  // no sprite. OnLayer then sets the final layer.
  auto* layer = parent.Get<SpriteRenderer>();
  sprite.sortingLayer = layer ? layer->sortingLayer : 0;
  return piece;
}

// The enum value indexes the name table, so both must keep the same order.
Object& Layer(World& world, Object& root, SortingLayer layer) {
  Object& object = world.Create(std::string(kSortingLayerNames[static_cast<int>(layer)]), &root);
  return object;
}

// The piece must already carry a sprite, as those made by Piece do; the pointer is used without a
// test.
void OnLayer(Object& piece, SortingLayer layer) {
  piece.Get<SpriteRenderer>()->SetSortingLayer(layer);
}

}  // namespace

Object& BuildHillLand(World& world, Season season) {
  const std::string folder = SeasonFolder(season);
  Object& root = world.Create("Land");
  Layer(world, root, SortingLayer::Backdrop);
  Object& hill = Layer(world, root, SortingLayer::Hill);
  Object& waterfall = Layer(world, root, SortingLayer::WaterFall);
  Object& rock = Layer(world, root, SortingLayer::Rock);
  Object& cliff = Layer(world, root, SortingLayer::Cliff);

  Object& slope = Piece(world, hill, "hill", "Land/" + folder + "/hill", 0);
  OnLayer(slope, SortingLayer::Hill);
  // The pattern is the path used above with {} in place of the season folder, so the two must name
  // the same picture.
  TakeSeasonPictures(slope, "Land/{}/hill");
  OnLayer(Piece(world, hill, "house", "Land/house", 5), SortingLayer::Hill);
  Object& windmill = Piece(world, hill, "windmill", "Land/windmill", 4, kWindmill);
  OnLayer(windmill, SortingLayer::Hill);
  OnLayer(Piece(world, windmill, "sails", "Land/windmill_sails", 5, kWindmillHub), SortingLayer::Hill);
  Object& river = Piece(world, waterfall, "river", "Land/" + folder + "/river", 0);
  OnLayer(river, SortingLayer::WaterFall);
  TakeSeasonPictures(river, "Land/{}/river");
  OnLayer(Piece(world, waterfall, "waterfall", "Land/waterfall", 1), SortingLayer::WaterFall);
  Object& stone = Piece(world, rock, "rock", "Land/" + folder + "/rock", 0);
  OnLayer(stone, SortingLayer::Rock);
  TakeSeasonPictures(stone, "Land/{}/rock");
  Object& crag = Piece(world, cliff, "cliff", "Land/" + folder + "/cliff", 0);
  OnLayer(crag, SortingLayer::Cliff);
  TakeSeasonPictures(crag, "Land/{}/cliff");
  return root;
}

}  // namespace knoll
