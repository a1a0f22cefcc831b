/*
 * Decides at creation whether the last known real time falls in the festival window, and if so
 * publishes that and swaps the sprite. lastRealTime must therefore be set before this component is
 * created. The dates come from a table up to 2049 and a fixed day after it.
 */
#include "sky/ChunjiePicture.h"

#include <array>
#include <string_view>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

constexpr int kFirstYear = 2023;
constexpr int kFallbackYear = 2050;
constexpr int kWindowDays = 15;

/// The Spring Festival dates, one per year from 2023 to 2049.
constexpr std::array<std::string_view, 27> kFestivalDates = {
    "2023-1-22", "2024-2-10", "2025-1-29", "2026-2-17", "2027-2-6",  "2028-1-26", "2029-2-13",
    "2030-2-3",  "2031-1-23", "2032-2-11", "2033-1-31", "2034-2-19", "2035-2-8",  "2036-1-28",
    "2037-2-15", "2038-2-4",  "2039-1-24", "2040-2-12", "2041-2-1",  "2042-1-22", "2043-2-10",
    "2044-1-30", "2045-2-17", "2046-2-6",  "2047-1-26", "2048-2-14", "2049-2-2"};

}  // namespace

platform::DateTime FestivalDate(int year) {
  if (year >= kFallbackYear) return *platform::DateTime::Make(year, 2, 3);
  // Compares the part before the first '-', so rows are found by year and not by position.
  for (std::string_view row : kFestivalDates)
    if (row.substr(0, row.find('-')) == std::to_string(year)) return BasicMethod::StringToDate(row).Date();
  return {};
}

bool InFestival(const platform::DateTime& date) {
  // This also cuts a late window short: from 19 February 2034 it ends with the month.
  if (date.Month() > 2 || date.Year() < kFirstYear) return false;
  const platform::DateTime festival = FestivalDate(date.Year());
  // The end is exclusive: from 10 February 2024 the window runs through 24 February.
  return festival <= date && date < festival.AddDays(kWindowDays);
}

void ChunjiePicture::Created() {
  if (!InFestival(EntreStatics().lastRealTime)) return;
  Statics<ChunjiePictureState>().yes = true;
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->SetSprite(chunjie);
}

}  // namespace knoll
