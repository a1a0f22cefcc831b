#pragma once

#include <chrono>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "platform/store/DateTime.h"

namespace knoll {

class UiImage;
class UiText;

/// When the card of a reserved hour arrives on the player's own clock: the day after the reservation day,
/// at that hour in UTC+8, moved into the zone that lies `zoneOffset` ahead of UTC.
platform::DateTime LocalArrival(const platform::DateTime& reservationDay, int hour,
                                std::chrono::seconds zoneOffset);
/// The player's clock time at which an hour of UTC+8 begins, as "HH:MM".
std::string LocalClockText(int hour, std::chrono::seconds zoneOffset);

/// One clock hour (UTC+8) on the hour panel. A tap reserves it for a card tomorrow, up to three a day, or
/// cancels it; a mark shows the hours of the last earlier reservation, red when that was yesterday.
class HourButton : public Component {
 public:
  static constexpr int maxBlueCount = 3;
  static constexpr Color yellow{0.92f, 0.64f, 0.2f, 1};
  static constexpr Color blue{0.35f, 0.42f, 0.12f, 1};

  // Scene data.
  int myHour = 0;
  /// Whole days added to the reservation date (a developer setting).
  int testDay = 0;

  /// Its slot in today's record; -99 when none.
  int my_reserveHour_index = -99;
  Ref<Object> lastReserveMark;
  Ref<UiImage> image;
  /// Optional: the clock time written on the button, inked to stand out on either colour.
  Ref<UiText> label;
  bool ready = false;

  void Started() override;
  void Destroyed() override;

  void ChooseMe();
  void TurnBlue();
  void Tomorrow();
  void RefreshInvoke();
  void RefreshReserveHour();

  bool IsBlue() const { return blue_; }

 private:
  void Colour(bool reserved);
  void ShowLastMark();

  bool blue_ = false;
  Subscription refresh_, afterADay_;
};

/// A sign that hides once an hour is reserved today.
class NotYetReserveSigh : public Component {
 public:
  void Activated() override;
  void Step() override;
};

}  // namespace knoll
