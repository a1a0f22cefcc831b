#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/store/DateTime.h"

namespace knoll {

/// What the festival test publishes for the run.
struct ChunjiePictureState {
  /// The fifteen days from the Spring Festival are on; set once and never cleared during a run.
  bool yes = false;
};

/// Swaps its sprite for the festive picture during the fifteen days from the Spring Festival.
class ChunjiePicture : public Component {
 public:
  /// The festive picture's path (scene data).
  std::string chunjie;

  void Created() override;
};

/// The Spring Festival of that year; 3 February from 2050 on; the zero date before 2023.
platform::DateTime FestivalDate(int year);
/// The date lies in January or February, on the festival or within the fourteen days after it.
bool InFestival(const platform::DateTime& date);

}  // namespace knoll
