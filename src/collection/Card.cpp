/*
 * Derives what a card carries from its species and picture number: the season band, the picture
 * path and two text keys. The path is worked out once, when the card is made, and is then saved
 * with it, so GetMySprite loads whatever path the card holds.
 */
#include "collection/Card.h"

#include "engine/World.h"
#include "engine/render/Resources.h"

namespace knoll {
namespace {

constexpr int kLastSpring = 10;
constexpr int kLastSummer = 20;
constexpr int kLastAutumn = 30;

}  // namespace

Card::Card(Tree tree, int picture)
    : my_season(SeasonBand(tree)),
      my_tree(tree),
      my_image_path(CardPicturePath(tree, picture)),
      card_index(picture) {}

Sprite Card::GetMySprite() const {
  World& world = CurrentWorld();
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(my_image_path, world.SceneId()) : Sprite{};
}

Season SeasonBand(Tree tree) {
  // The bands are tested in rising order, so a number of 0 or below also lands in spring.
  const int number = static_cast<int>(tree);
  if (number <= kLastSpring) return Season::spring;
  if (number <= kLastSummer) return Season::summer;
  if (number <= kLastAutumn) return Season::autume;
  return Season::winter;
}

std::string CardPicturePath(Tree tree, int picture) {
  return "Cards/" + std::string(TreeName(tree)) + "0" + std::to_string(picture);
}

std::string CardPictureKey(const Card& card) {
  return std::to_string(static_cast<int>(card.my_tree)) + ";" + std::to_string(card.card_index);
}

std::string CardQuestionId(const Card& card) {
  return std::string(TreeName(card.my_tree)) + std::to_string(card.card_index);
}

void to_json(platform::Json& json, const Card& card) {
  json = platform::Json::object();
  json["my_season"] = static_cast<int>(card.my_season);
  json["my_tree"] = static_cast<int>(card.my_tree);
  json["my_image_path"] = card.my_image_path;
  json["qa"] = card.qa;
  json["card_index"] = card.card_index;
}

void from_json(const platform::Json& json, Card& card) {
  // A missing field or one of the wrong type throws here, which leaves the card half filled; only
  // qa may be absent, and then becomes one empty entry.
  card.my_season = static_cast<Season>(json.at("my_season").get<int>());
  card.my_tree = static_cast<Tree>(json.at("my_tree").get<int>());
  card.my_image_path = json.at("my_image_path").get<std::string>();
  card.qa = json.value("qa", std::vector<std::string>{""});
  card.card_index = json.at("card_index").get<int>();
}

}  // namespace knoll
