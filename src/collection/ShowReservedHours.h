#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "collection/CardRecord.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;

/// The player's own date and time of each card that today's reservation brings, in slot order: "12/31 09:00".
std::vector<std::string> ArrivalTexts(const CardRecord& reservation, const platform::DateTime& todayUtc8,
                                      std::chrono::seconds zoneOffset);

/// Tells under the hour panel when, on the player's own clock, each reserved card will come.
class ShowReservedHours : public Component {
 public:
  Ref<UiText> text;

  void Step() override;

 private:
  std::string shown_;
};

}  // namespace knoll
