#pragma once

#include <string>
#include <string_view>

#include "platform/store/DateTime.h"

namespace knoll {

struct EntreSceneState;

/// The client is as new as the server's latest version or newer. Only the shorter length is compared, part
/// by part as whole numbers; a part that is no number leaves the client taken as latest.
bool IsLatestVersion(std::string_view client, std::string_view server);

/// Time is not to be trusted: the last check disagreed, the client is too old, nothing was ever trusted, or
/// the device clock lies before the last trusted time or more than an hour after it. The device's time is
/// given in UTC+8, as the last trusted time is kept, so that summer time beginning or ending in the
/// device's zone moves neither.
bool WrongTimeAt(const EntreSceneState& state, const platform::DateTime& deviceBeijingNow);

/// A UTC time moved into UTC+8, the server's zone.
platform::DateTime BeijingTime(const platform::DateTime& utc);
/// Year/month/day without leading zeros, as the server's day is compared.
std::string SlashDay(const platform::DateTime& time);
/// The hour in two digits.
std::string TwoDigitHour(const platform::DateTime& time);

}  // namespace knoll
