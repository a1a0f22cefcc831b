#pragma once

#include "engine/World.h"

namespace knoll {

/// What the diary publishes for the run.
struct DiaryState {
  /// The page shared with visitors of the hill, or below 0 for none.
  int shared_index = -1;
  /// A page is being typed.
  bool writing = false;
};

inline DiaryState& DiaryStatics() {
  return Statics<DiaryState>();
}

/// Withdraws the shared page, when there is one.
inline void CancelShareDiary() {
  DiaryState& diary = DiaryStatics();
  if (diary.shared_index >= 0) diary.shared_index = -1;
}

}  // namespace knoll
