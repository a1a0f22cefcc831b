#pragma once

#include <string>
#include <vector>

namespace knoll {

/// What the comment writer publishes for the run.
struct WriteCommentState {
  /// A comment is being typed.
  bool writing = false;
  /// The comment written on a neighbour's hill, "" when none, and the writers disliked there: the host's
  /// record takes them when the visitor leaves.
  std::string message;
  std::vector<std::string> badid;
};

}  // namespace knoll
