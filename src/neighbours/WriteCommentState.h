#pragma once

#include <optional>
#include <string>
#include <vector>

#include "neighbours/GuestRecord.h"

namespace knoll {

/// What the comment writer publishes for the run.
struct WriteCommentState {
  /// A comment is being typed, so rest mode waits.
  bool writing = false;
  /// The comment written on a neighbour's hill, "" when none, and the writers disliked there: the host's
  /// record takes them when the visitor leaves.
  std::string message;
  std::vector<std::string> badid;
  /// The host's comments as the visitor reads them; none when the host has none.
  std::optional<std::vector<Comment>> allMess;
  /// Dislikes counted towards the report limit.
  int dislikelimit = 0;
};

}  // namespace knoll
