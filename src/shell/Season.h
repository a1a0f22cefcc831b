#pragma once

#include "platform/store/DateTime.h"

namespace knoll {

/// The four seasons of the game's calendar; many tables are indexed by it.
enum class Season { none = 0, spring = 1, summer = 2, autume = 3, winter = 4 };

/// Spring from 3 February, summer from 5 May, autumn from 7 August, winter from 7 November, each from
/// midnight.
Season WhatSeason(const platform::DateTime& time);

/// The enum's own spelling, as resource paths use it ("autume").
const char* SeasonName(Season season);

}  // namespace knoll
