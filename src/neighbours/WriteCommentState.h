#pragma once

namespace knoll {

/// What the comment writer publishes for the run.
struct WriteCommentState {
  /// A comment is being typed.
  bool writing = false;
};

}  // namespace knoll
