#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiText;

/// The "sync" scene: it keeps the local files in "oldLocal/" and puts the downloaded hill in their place,
/// or puts the kept files back, all of them or none, and asks the player to start the game again.
class SyncHill : public Component {
 public:
  Ref<UiText> text;
  Ref<Object> quit;

  void Started() override;

  /// The two copy steps of a sync: keep the local files, then put the downloaded ones in place. False when
  /// nothing was changed.
  static bool CloudToLocal();
  /// Puts back the files kept before the last sync. False when nothing was changed.
  static bool Restore();
};

/// Finishes a swap of files that a sync had begun when the game was cut off. Run before the stores are
/// first read.
void CompletePendingSync();

}  // namespace knoll
