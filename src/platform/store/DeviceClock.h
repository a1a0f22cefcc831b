#pragma once

#include <chrono>

#include "platform/store/DateTime.h"

namespace knoll::platform {

/// The device's clock and time zone. The game reads the time only through this, so that a test or a
/// scripted run can hold it still or move it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  virtual DateTime LocalNow() const = 0;
  virtual DateTime UtcNow() const = 0;
  /// How far local time lies ahead of UTC now.
  virtual std::chrono::seconds ZoneOffset() const = 0;
};

/// The real clock, in the zone of TZ.
class SystemClock final : public DeviceClock {
 public:
  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
  std::chrono::seconds ZoneOffset() const override;
};

/// A clock that stands still until it is told to move. It keeps a UTC instant and shows it in the zone
/// of TZ with that zone's real rules, so moving across a change of daylight saving behaves as on a device.
class SimulatedClock final : public DeviceClock {
 public:
  /// Starts at the given local time.
  explicit SimulatedClock(DateTime local);

  DateTime LocalNow() const override;
  DateTime UtcNow() const override { return utc_; }
  std::chrono::seconds ZoneOffset() const override;

  /// Moves the clock on by this many seconds (back, when negative).
  void Advance(double seconds);
  /// Puts the clock at this local time.
  void Set(DateTime local);

 private:
  DateTime utc_;
};

}  // namespace knoll::platform
