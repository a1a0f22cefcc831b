/*
 * Runs the hour buttons of the reservation panel, which together edit one record of chosen hours.
 * The first button to start loads the saved reservation into HourButtonState; each button then
 * marks itself, and its my_reserveHour_index names the slot it owns. ChooseMe adds or cancels an
 * hour, saves the record, and notices when a new UTC+8 day has begun. Events in the shared state
 * let one tap make all the buttons rewrite their slots or reset. The sign at the end hides once
 * something is reserved.
 */
#include "collection/HourButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/GetCard.h"
#include "collection/HourButtonState.h"
#include "engine/Services.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/QuitGame.h"

namespace knoll {
namespace {

constexpr int kServerZoneHours = 8;
// Stored in blueCount when the record is full, so that the comparison with maxBlueCount turns
// further taps away.
constexpr int kNoFreeSlot = 99;
constexpr Color kYesterdayMark{1, 0, 0, 1};
constexpr Color kOnYellow = Color::Hex(0x4a3826);
constexpr Color kOnBlue = Color::Hex(0xf3ead8);

HourButtonState& State() {
  return Statics<HourButtonState>();
}

platform::SaveStore& Store() {
  return *Platform().store;
}

bool Holds(const CardRecord& record, int hour) {
  return FirstSlotOf(record, hour) >= 0;
}

void LogReserve(const CardRecord& record, int index, int hour) {
  platform::Log("预约：" + BasicMethod::DateToString(record.my_date) + " 第" + std::to_string(index) + "格 " +
                std::to_string(hour) + "点");
}

}  // namespace

platform::DateTime LocalArrival(const platform::DateTime& reservationDay, int hour,
                                std::chrono::seconds zoneOffset) {
  // The card comes the day after the reservation, at an hour counted in UTC+8. Hour 20 reserved on
  // the 10th is 12:00 UTC on the 11th, or 13:00 in a zone one hour ahead; hour 6 falls at 22:00
  // UTC on the 10th.
  return reservationDay.Date()
      .AddDays(1)
      .AddHours(hour - kServerZoneHours)
      .AddSeconds(static_cast<double>(zoneOffset.count()));
}

std::string LocalClockText(int hour, std::chrono::seconds zoneOffset) {
  // The day is arbitrary, as only the time of day is printed: hour 20 in a zone of +5:30 reads
  // 17:30.
  const platform::DateTime local = LocalArrival(*platform::DateTime::Make(2000, 1, 1), hour, zoneOffset);
  return fmt::format("{:02}:{:02}", local.Hour(), local.Minute());
}

void HourButton::Started() {
  if (EntreScene::WrongTime()) return;
  HourButtonState& state = State();
  if (testDay != 0) platform::Log("测试预约！！！！！！！！！！！！！！！！");
  image = object().Get<UiImage>();
  lastReserveMark = object().FindChild("Flower");
  Colour(false);
  refresh_ = state.Call_RefreshReserveHour.Subscribe([this] { RefreshReserveHour(); });
  afterADay_ = state.AfterADay.Subscribe([this] { Tomorrow(); });
  // Only the first button finds the date unset, so the store is read once for the whole panel.
  if (state.today_date.IsZero()) {
    state.today_date = BeijingNow();
    if (const auto saved = SavedCardRecord("today_reserve")) {
      if (SameDay(saved->my_date, state.today_date)) {
        state.today_reserve_copy = *saved;
        if (const auto last = SavedCardRecord("last_reserve")) state.last_reserve = *last;
        // The delay lets the other buttons start and claim their slots before all of them write
        // their hours into today_reserve.
        Later("refresh", 0.2, [this] { RefreshInvoke(); });
      } else if (saved->my_date < state.today_date) {
        state.last_reserve = *saved;
        Store().Save("last_reserve", state.last_reserve);
      }
    }
  }
  if (Holds(state.today_reserve_copy, myHour)) {
    TurnBlue();
    LogReserve(state.today_reserve_copy, my_reserveHour_index, myHour);
  }
  ShowLastMark();
  ready = true;
}

void HourButton::Destroyed() {
  refresh_.Reset();
  afterADay_.Reset();
  // Clears the state shared by all the buttons, so the next panel loads from the store again.
  State() = HourButtonState{};
}

void HourButton::Colour(bool reserved) {
  blue_ = reserved;
  if (image) image->color = reserved ? blue : yellow;
  if (label) label->color = reserved ? kOnBlue : kOnYellow;
}

void HourButton::ShowLastMark() {
  if (!lastReserveMark) return;
  const HourButtonState& state = State();
  const bool shown =
      state.last_reserve.my_date.Date() <= state.today_date.Date() && Holds(state.last_reserve, myHour);
  lastReserveMark->SetActive(shown);
  // Red marks hours reserved yesterday, white those of an older reservation.
  if (auto* mark = lastReserveMark->Get<UiImage>())
    mark->color =
        SameDay(state.last_reserve.my_date, state.today_date.AddDays(-1)) ? kYesterdayMark : Color::White();
}

void HourButton::TurnBlue() {
  HourButtonState& state = State();
  Colour(true);
  // blueCount is the next slot to fill; the clamp keeps the index inside the record even when the
  // count is past the end.
  my_reserveHour_index = std::clamp(state.blueCount, 0, CardRecord::kSlots - 1);
  ++state.blueCount;
}

void HourButton::RefreshInvoke() {
  State().Call_RefreshReserveHour.Raise();
}

void HourButton::RefreshReserveHour() {
  // A negative index means that this button holds no slot.
  if (my_reserveHour_index >= 0)
    State().today_reserve.reserved_hours[static_cast<std::size_t>(my_reserveHour_index)] = myHour;
}

void HourButton::Tomorrow() {
  Colour(false);
  my_reserveHour_index = -99;
  ShowLastMark();
}

void HourButton::ChooseMe() {
  if (!ready || EntreScene::WrongTime()) return;
  HourButtonState& state = State();
  const platform::DateTime now = BeijingNow();
  if (!state.today_date.IsZero() && now.Date() > state.today_date.Date()) {
    // A new day began while the panel was open: yesterday's hours become the marks, and the tap is dropped.
    state.today_date = now;
    // The marks are redrawn from last_reserve and today_date during AfterADay, so both have to be
    // set before it is raised.
    state.last_reserve = state.today_reserve;
    Store().Save("last_reserve", state.last_reserve);
    state.AfterADay.Raise();
    state.blueCount = 0;
    state.today_reserve_copy = state.today_reserve;
    state.today_reserve = CardRecord{};
    platform::Log("新的一天开始了");
    // Yesterday's play ends here: the panel that says so closes the game.
    if (QuitGame* quit = Statics<QuitGameState>().instance.get()) quit->NextDayForceQuit();
    return;
  }
  CardRecord& record = state.today_reserve;
  if (!blue_ && state.blueCount < maxBlueCount) {
    Statics<NotYetReserveSighState>().reserved = true;
    TurnBlue();
    record.reserved_hours[static_cast<std::size_t>(my_reserveHour_index)] = myHour;
    record.my_date = now.AddDays(testDay);
    Store().Save("today_reserve", record);
    LogReserve(record, my_reserveHour_index, myHour);
    // The count raised by TurnBlue may point at a taken slot: after refilling slot 1 between two
    // taken ones it says 2, but the record is full.
    const int free = FirstNegativeSlot(record);
    state.blueCount = free < 0 ? kNoFreeSlot : free;
  } else if (blue_) {
    Colour(false);
    // Giving up the index first keeps this button from writing its own hour back when the event is
    // raised.
    my_reserveHour_index = -99;
    // Cancelling empties the record and lets the buttons still chosen refill it. With 8, 12 and 20
    // in slots 0 to 2, cancelling 12 brings back 8 and 20, and slot 1 becomes the next to fill.
    record.reserved_hours.fill(CardRecord::kFreed);
    state.Call_RefreshReserveHour.Raise();
    state.blueCount = FirstSlotOf(record, CardRecord::kFreed);
    // The cancel dates the record in UTC+8 too, so that the delivery reads it as today's.
    record.my_date = now.AddDays(testDay);
    Store().Save("today_reserve", record);
  }
}

void NotYetReserveSigh::Activated() {
  NotYetReserveSighState& sign = Statics<NotYetReserveSighState>();
  // The store is read only while the shared flag is unset; a reservation found there sets it for
  // later activations.
  if (!sign.reserved) {
    const auto saved = SavedCardRecord("today_reserve");
    if (saved && SameDay(saved->my_date, BeijingNow())) sign.reserved = true;
  }
  if (sign.reserved) object().SetActive(false);
}

void NotYetReserveSigh::Step() {
  // Hides the sign during the run, as soon as a tap on an hour sets the flag.
  if (Statics<NotYetReserveSighState>().reserved) object().SetActive(false);
}

}  // namespace knoll
