#pragma once

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "server/ExchangeFile_Server.h"

namespace knoll {

class Travel;

/// What a trip to a neighbour's hill keeps for the run.
struct TravelState {
  Ref<Travel> instance;
  /// Bird songs collected while the neighbour's hill was shown.
  int birdsong = 0;
  /// True at home; false from departure until the visited hill is left, so that it is left only once.
  bool onMyHill = true;
  /// The bird-song reward still to pay to the visitor.
  int rewardpop = 0;
  /// The foreign-diary mode of the server: "forbid", "strict" or "normal"; "" until read.
  std::string allow_foreigner_diary;
  /// The player has just taken a petal day home and must mark it in their own record.
  bool uploadnewgotpetal = false;
  /// The public name of a visitor whose petal gift the merchant is to announce; "" for none.
  std::string giftpetalinfo;
  /// The guest record of the hill just found, read at the end of the search.
  ExchangeFile_Server::Ticket guestRecord;
};

/// What the view of a neighbour's diary page keeps for one visit.
struct ShowNeighborDiaryState {
  /// Likes given in this visit (0 to 5), or -9 after a report.
  int like = 0;
  int all_likes = 0;
  /// The page may be shown.
  bool showDiary = false;
  /// Reports made in this run.
  int report = 0;
};

/// Whether the host of the hill shown is in the neighbour list.
struct ShowNeigbornameState {
  bool friend_ = false;
};

}  // namespace knoll
