/*
 * Turns a date into a season by comparing month × 100 + day with half-open ranges: 3 February is
 * 203 and opens spring.
 */
#include "shell/Season.h"

namespace knoll {

Season WhatSeason(const platform::DateTime& time) {
  const int monthDay = time.Month() * 100 + time.Day();
  if (monthDay >= 203 && monthDay < 505) return Season::spring;
  if (monthDay >= 505 && monthDay < 807) return Season::summer;
  if (monthDay >= 807 && monthDay < 1107) return Season::autume;
  // Winter crosses the new year, so it takes whatever the ranges leave.
  return Season::winter;
}

const char* SeasonName(Season season) {
  switch (season) {
    case Season::spring:
      return "spring";
    case Season::summer:
      return "summer";
    case Season::autume:
      return "autume";
    case Season::winter:
      return "winter";
    default:
      return "none";
  }
}

}  // namespace knoll
