#pragma once

namespace knoll {

/// What the neighbour hill view publishes about the trees of the hill it shows.
struct Nb_TreeState {
  bool alreadyHave_starTree = false;
  bool alreadyHave_moonTree = false;
};

}  // namespace knoll
