#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "collection/Card.h"
#include "engine/Handle.h"
#include "shell/ReadCsv.h"
#include "shell/TextTable.h"

namespace knoll {

class AddCard;

struct AddCardState {
  Ref<AddCard> instance;
};

/// The question entries of a card's row id in the question table, each a question id, ';' and the digit
/// of its right picture, in row and column order. One empty entry when the table is missing or empty or
/// the id is "", none when no row matches.
std::vector<std::string> QuestionEntries(const TextRows* rows, std::string_view id);

/// The card maker, and the reader of the question table: a row per card picture, a column per question,
/// and a cell of "1" or "2" where the question belongs to that card.
class AddCard : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "cardsqa";
  /// How often a missing picture is looked for again before the card keeps its last path.
  static constexpr int kRetries = 25;

  void SetUp() override;

  /// A card of the species with a random picture, looked for among the pictures that exist.
  static Card AddOneCard(int t);

  std::vector<std::string> GetQALine(std::string_view id) const;
  std::vector<std::string> GetQAFromCard(const Card& card) const;
};

}  // namespace knoll
