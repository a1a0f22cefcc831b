#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/Language.h"

namespace knoll {

/// A seed parcel as it travels between depots: the sender's name, the tree, the sender's hill id, the
/// sender's language and the sender's poem row, joined by ';'.
struct SeedParcel {
  std::string name;
  int tree = 0;
  std::string id;
  int langue = 0;
  /// None for a parcel of four parts.
  std::optional<std::string> poemRow;
};

std::string ParcelText(const SeedParcel& parcel);

/// The parcel another player sent, each part checked; none when it is no parcel or its tree is unknown to
/// this game (a newer game may know more species).
std::optional<SeedParcel> ReadParcel(std::string_view text);

/// The depot asked for from the home depot: one beyond the count wraps round.
int DepotFor(int home, int maxDepot);

/// What the merchant says when he takes the seed, and when he hands over the card of the tree that came back.
/// Names come as shown, the verse may be "".
std::string ReceiptWords(std::string_view name, std::string_view verse);
std::string GiftWords(std::string_view name, std::string_view treeName, std::string_view verse);
/// What he says when he learns the player's name.
std::string GreetingWords(std::string_view name);

}  // namespace knoll
