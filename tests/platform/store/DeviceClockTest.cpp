#include "platform/store/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/store/TimeZone.h"

namespace knoll::platform {
namespace {

using std::chrono::hours;

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return DateTime::Make(year, month, day, hour, minute).value();
}

/// Runs a test in a zone given by its rule, and puts the old zone back afterwards.
class InZone {
 public:
  explicit InZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", rule, 1);
  }
  ~InZone() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
  }

 private:
  std::optional<std::string> old_;
};

// Central Europe: UTC+1, and UTC+2 from the last Sunday of March at 02:00 to the last Sunday of October at
// 03:00.
constexpr const char* kEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kChina = "CST-8";

TEST(SimulatedClock, ShowsItsLocalTimeInTheZoneOfTz) {
  const InZone zone(kChina);
  SimulatedClock clock(At(2026, 6, 15, 10));
  EXPECT_EQ(clock.LocalNow(), At(2026, 6, 15, 10));
  EXPECT_EQ(clock.UtcNow(), At(2026, 6, 15, 2));
  EXPECT_EQ(clock.ZoneOffset(), hours{8});
}

TEST(SimulatedClock, StandsStillUntilMoved) {
  const InZone zone(kChina);
  SimulatedClock clock(At(2026, 6, 15, 23, 30));
  EXPECT_EQ(clock.LocalNow(), clock.LocalNow());
  clock.Advance(3600);
  EXPECT_EQ(clock.LocalNow(), At(2026, 6, 16, 0, 30));
  clock.Advance(-7200);
  EXPECT_EQ(clock.LocalNow(), At(2026, 6, 15, 22, 30));
  clock.Set(At(2027, 1, 1));
  EXPECT_EQ(clock.UtcNow(), At(2026, 12, 31, 16));
}

TEST(SimulatedClock, FollowsDaylightSavingChanges) {
  const InZone zone(kEurope);
  // 29 March 2026 is the last Sunday of March: at 02:00 the clocks go to 03:00.
  SimulatedClock clock(At(2026, 3, 29, 1, 30));
  EXPECT_EQ(clock.ZoneOffset(), hours{1});
  clock.Advance(3600);
  EXPECT_EQ(clock.LocalNow(), At(2026, 3, 29, 3, 30));
  EXPECT_EQ(clock.ZoneOffset(), hours{2});

  // 25 October 2026: 02:30 is shown twice, and is taken at its first showing (summer time).
  clock.Set(At(2026, 10, 25, 2, 30));
  EXPECT_EQ(clock.UtcNow(), At(2026, 10, 25, 0, 30));
  clock.Advance(3600);
  EXPECT_EQ(clock.LocalNow(), At(2026, 10, 25, 2, 30));
  EXPECT_EQ(clock.ZoneOffset(), hours{1});

  // A time the spring change skips is read with the offset from before it.
  clock.Set(At(2026, 3, 29, 2, 30));
  EXPECT_EQ(clock.UtcNow(), At(2026, 3, 29, 1, 30));
}

TEST(SimulatedClock, WorksWestOfGreenwich) {
  const InZone zone("EST5EDT,M3.2.0,M11.1.0");
  SimulatedClock clock(At(2026, 1, 15, 22));
  EXPECT_EQ(clock.UtcNow(), At(2026, 1, 16, 3));
  EXPECT_EQ(clock.ZoneOffset(), hours{-5});
  clock.Set(At(2026, 7, 1, 12));
  EXPECT_EQ(clock.ZoneOffset(), hours{-4});
}

TEST(SystemClock, AgreesWithTheOperatingSystem) {
  const InZone zone(kChina);
  const SystemClock clock;
  const auto now = [] {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  };
  const auto before = now();
  const auto utc = AsSystemTime(clock.UtcNow());
  const auto after = now();
  EXPECT_GE(utc, before);
  EXPECT_LE(utc, after);
  EXPECT_EQ(clock.ZoneOffset(), hours{8});
  EXPECT_NEAR(clock.LocalNow().HoursSince(clock.UtcNow()), 8.0, 0.01);
}

}  // namespace
}  // namespace knoll::platform
