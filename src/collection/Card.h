#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "garden/Tree.h"
#include "platform/store/Json.h"
#include "shell/Season.h"

namespace knoll {

/// One tree card the player owns. Two cards are the same card only when they are the same object, so the
/// collection holds them by pointer; cards with equal fields are still two cards.
struct Card {
  static constexpr int kPictures = 9;

  Season my_season = Season::none;
  Tree my_tree = Tree::none;
  std::string my_image_path;
  std::vector<std::string> qa{""};
  int card_index = 1;

  Card() = default;
  Card(Tree tree, int picture);

  /// The picture at `my_image_path`, loaded for the scene in progress.
  Sprite GetMySprite() const;
};

/// The season band of a species: 1 to 10 spring, 11 to 20 summer, 21 to 30 autumn, the rest winter.
Season SeasonBand(Tree tree);
/// "Cards/" + the species' name + "0" + the picture number: Cards/prunus03.
std::string CardPicturePath(Tree tree, int picture);
/// The species number, ';' and the picture number: 12;3.
std::string CardPictureKey(const Card& card);
/// The row id of the card in the question table: the species' name and the picture number, prunus3.
std::string CardQuestionId(const Card& card);

void to_json(platform::Json& json, const Card& card);
/// Raises on a record that is no card; a list reader skips such a record.
void from_json(const platform::Json& json, Card& card);

}  // namespace knoll
