#pragma once

namespace knoll {

class TreeSelf;

/// The revered tree while it still stands on the hill; a tree that has left lengthens nothing.
TreeSelf* StandingSheShen();

/// Whether the oldest tree's record is still planted.
bool OldestTreeStands();

}  // namespace knoll
