/*
 * Delivers the cards owed by saved reservations along two routes that share GetCardState. Started
 * loads the lists and launches StartGetCards, which fills waiting_list, copies yesterday's record
 * into wait_to_be_got and sends the hours already due to GetOldCard. AutoCheckCard polls that copy
 * and passes a due slot through HourToCard to GetHourCard. Both routes ask through
 * GetTreeIndexFromServer and end in Receive, where all_got_cards keeps an hour from paying twice.
 * The routines suspend often, so shared state is read again after waits.
 */
#include "collection/GetCard.h"

#include "collection/CardMaster.h"
#include "collection/GetCardState.h"
#include "collection/ShopBoxMoveState.h"
#include "engine/Services.h"
#include "letters/NewLettreState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "server/RecordHelpers.h"
#include "server/ShowAnnounce.h"
#include "server/ShowAnnounceState.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/Held.h"
#include "shell/TrustedTime.h"

namespace knoll {
namespace {

constexpr double kCheckerPeriod = 60;
constexpr double kRecheckWait = 10;
constexpr double kBeforeRequest = 2;
constexpr double kBetweenTries = 1;
constexpr int kHourTries = 5;
constexpr int kOldCardTries = 2;
constexpr int kHourQuietSeconds = 500;
constexpr int kOldQuietSeconds = 200;
constexpr std::size_t kMostGotRecords = 25;
constexpr std::size_t kDroppedGotRecords = 10;
// Both special answers lie below validIndexMin, so IsSpecies rejects them and they can never be
// delivered as cards.
constexpr int kIllegal = -88;
constexpr int kNotIssued = -99;
// The test mode's cards: species 21 to 42 without 26 to 30.
constexpr int kTestLow = 21, kTestSkipLow = 26, kTestSkipHigh = 30;

platform::SaveStore& Store() {
  return *Platform().store;
}

/// A record that cannot be written, as on a full disk, is logged; the run goes on with what it holds.
template <typename T>
void Keep(std::string_view key, const T& value) {
  try {
    Store().Save(key, value);
  } catch (const platform::StoreError& error) {
    platform::Log("the cards' " + std::string(key) + " were not saved: " + error.what());
  }
}

bool IsSpecies(int number) {
  return number >= GetCardState::validIndexMin && number <= GetCardState::validIndexMax;
}

/// The records of a saved list; a record of the wrong shape is logged and left out.
std::vector<CardRecord> ReadRecords(const platform::Json& json) {
  std::vector<CardRecord> records;
  if (!json.is_array()) return records;
  for (const platform::Json& item : json) {
    // The try sits inside the loop so that one damaged record does not cost the sound ones after
    // it.
    try {
      records.push_back(item.get<CardRecord>());
    } catch (const std::exception& error) {
      platform::Log(std::string("跳过损坏的预约记录：") + error.what());
    }
  }
  return records;
}

std::string DayAndHour(const platform::DateTime& date, int hour) {
  return BasicMethod::DateToString(date) + " " + std::to_string(hour);
}

/// A species newer than this version: the hill's speech bubble asks the player to update.
void AskToUpdate(int species) {
  platform::Log("服务器的树种比这个版本新，请更新：" + std::to_string(species));
  if (ShowAnnounce* bubble = Statics<ShowAnnounceState>().instance.get()) bubble->NeedUpDate();
}

/// Settles the slot of yesterday's record that still holds the hour.
void Settle(int hourIndex, int hour) {
  // The hour is compared again because the caller may have been suspended since it read the slot;
  // a slot that now holds something else is left alone.
  auto& slots = GetCardStatics().wait_to_be_got.reserved_hours;
  if (hourIndex >= 0 && hourIndex < CardRecord::kSlots && slots[static_cast<std::size_t>(hourIndex)] == hour)
    slots[static_cast<std::size_t>(hourIndex)] = CardRecord::kSettled;
}

}  // namespace

platform::DateTime BeijingNow() {
  return BeijingTime(Platform().clock->UtcNow());
}

void GetCard::Created() {
  GetCardState& state = GetCardStatics();
  // A second deliverer removes itself and leaves isInstance_ false, so its Started does nothing
  // even if it still runs.
  if (state.instance) {
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  isInstance_ = true;
}

void GetCard::Started() {
  if (!isInstance_) return;
  GetCardState& state = GetCardStatics();
  const platform::DateTime trustedDay = EntreStatics().lastRealTime.Date();
  // The start-up work of this trusted day is already done and its lists live on in the shared
  // state, so a new instance only needs the checker.
  if (state.demanded == trustedDay) {
    today_need_get_cards = true;
    StartRoutine(AutoCheckCard());
    return;
  }
  if (EntreScene::WrongTime() && !test) return;
  platform::SaveStore& store = Store();
  state.all_got_cards = ReadRecords(store.Get("all_got_cards", platform::SaveStore::kMainDocument));
  state.waiting_list = ReadRecords(store.Get("waiting_list", platform::SaveStore::kMainDocument));
  const platform::Json last = store.Get("lastReserveTime", platform::SaveStore::kMainDocument);
  if (last.is_string()) lastReserveTime = last.get<platform::DateTime>();
  // Trims the front of the list: 26 records become 16. The shorter list reaches the store with the
  // next save of all_got_cards.
  if (state.all_got_cards.size() > kMostGotRecords)
    state.all_got_cards.erase(state.all_got_cards.begin(),
                              state.all_got_cards.begin() + static_cast<std::ptrdiff_t>(kDroppedGotRecords));
  StartRoutine(StartGetCards());
  StartRoutine(AutoCheckCard());
  state.demanded = trustedDay;
}

Routine GetCard::StartGetCards() {
  GetCardState& state = GetCardStatics();
  const platform::DateTime today = BeijingNow();
  const platform::DateTime yesterday = today.AddDays(-1);
  const std::optional<CardRecord> reserve = SavedCardRecord("today_reserve");
  co_await NextFrame();
  if (reserve && !SameDay(reserve->my_date, today)) {
    today_need_get_cards = true;
    // Example: a reservation of the 10th with hours 8, 12 and 20. On the 11th it is admitted as it
    // stands. If the next start is on the 13th, the record of the 10th is admitted unless
    // lastReserveTime shows it was handled before, and a copy dated the 12th with only 8 and 12
    // open joins it.
    if (SameDay(reserve->my_date, yesterday)) {
      AddRecordInWaitingList(*reserve);
    } else {
      // No reservation since: each later day brings the first two hours of the old one again.
      CardRecord repeat = *reserve;
      repeat.my_date = yesterday;
      repeat.reserved_hours[CardRecord::kSlots - 1] = CardRecord::kSettled;
      if (!SameDay(lastReserveTime, reserve->my_date)) AddRecordInWaitingList(*reserve);
      AddRecordInWaitingList(repeat);
    }
    // Remembering the day makes later starts skip the original record and add just the repeat.
    lastReserveTime = reserve->my_date;
    Keep("lastReserveTime", lastReserveTime);
  }
  co_await NextFrame();
  // With a reservation already made today, the previous one has been moved to last_reserve by the
  // hour buttons, so it is fetched from there.
  if (reserve && SameDay(reserve->my_date, today))
    if (const auto last = SavedCardRecord("last_reserve")) AddRecordInWaitingList(*last);
  co_await NextFrame();
  // The loop suspends between records, and an index stays usable if the shared list grows
  // meanwhile, where an iterator might not. The reference is taken anew on each pass for the same
  // reason.
  for (std::size_t i = 0; i < state.waiting_list.size(); ++i) {
    CardRecord& record = state.waiting_list[i];
    for (int& slot : record.reserved_hours)
      if (IsOpenSlot(slot) && CheckIfHaveThisCard(record.my_date, slot)) slot = CardRecord::kFoundAtStart;
    co_await NextFrame();
  }
  std::erase_if(state.waiting_list,
                [this](const CardRecord& record) { return !CheckCardRecordIsValid(record); });
  Keep("waiting_list", state.waiting_list);
  co_await NextFrame();
  for (const CardRecord& record : state.waiting_list)
    if (SameDay(record.my_date, yesterday)) {
      // The checker settles hours in this copy; the record in waiting_list keeps its slots, and
      // all_got_cards is what stops a repeat.
      state.wait_to_be_got = record;
      today_need_get_cards = true;
    }
  // Yesterday's record goes along too; GetOldCard picks out its hours that are already due and
  // leaves the rest to the checker.
  onceGetAllRecords.clear();
  for (const CardRecord& record : state.waiting_list) PutRecordsInListForReceiveTogether(record);
  if (!onceGetAllRecords.empty()) StartRoutine(GetOldCard(onceGetAllRecords));
}

Routine GetCard::AutoCheckCard() {
  // The flag allows one checker per component; two would request the same hour side by side.
  if (autoCoro) co_return;
  FlagHold running(*this, autoCoro);
  GetCardState& state = GetCardStatics();
  while (true) {
    // Waiting before the first look gives StartGetCards time to fill wait_to_be_got, which starts
    // as a placeholder.
    co_await RealSeconds(kCheckerPeriod);
    if (!today_need_get_cards) co_return;
    // A delivery is still under way and its slot is still open, so looking now would start it a
    // second time.
    if (waitingCard) continue;
    if (!CheckCardRecordIsValid(state.wait_to_be_got)) {
      // Nothing is left to deliver; the next pass sees the flag and ends the routine.
      today_need_get_cards = false;
      continue;
    }
    const int hourNow = BeijingNow().Hour();
    // Takes the first open slot whose hour has come, one per pass. At 13 o'clock with slots 8, 12
    // and 20, this pass yields index 0; once that is settled a later pass yields 1, while 20
    // waits.
    int due = -1;
    for (int i = 0; i < CardRecord::kSlots && due < 0; ++i) {
      const int slot = state.wait_to_be_got.reserved_hours[static_cast<std::size_t>(i)];
      if (IsOpenSlot(slot) && hourNow >= slot) due = i;
    }
    if (due < 0) continue;
    if (!test) {
      // The clock is checked anew before each delivery, and the ten seconds give that check time
      // to finish. A wrong time only skips this pass, and the slot stays open.
      if (EntreScene* entre = EntreStatics().instance.get()) entre->ManualCheckTime();
      co_await GameSeconds(kRecheckWait);
      if (EntreScene::WrongTime()) continue;
    }
    HourToCard(due);
  }
}

void GetCard::HourToCard(int hourIndex) {
  CardRecord& record = GetCardStatics().wait_to_be_got;
  if (hourIndex < 0 || hourIndex >= CardRecord::kSlots) return;
  const int hour = record.reserved_hours[static_cast<std::size_t>(hourIndex)];
  if (!IsOpenSlot(hour)) return;
  // The other route may have delivered this hour already; then the slot is closed without a
  // request.
  if (CheckIfHaveThisCard(record.my_date, hour)) {
    Settle(hourIndex, hour);
    return;
  }
  StartRoutine(GetHourCard(record.my_date, hourIndex));
}

Routine GetCard::GetHourCard(platform::DateTime date, int hourIndex) {
  // Held across all the waits below, so that the checker stays idle until this delivery ends.
  FlagHold delivering(*this, waitingCard);
  co_await GameSeconds(kBeforeRequest);
  // Read after the wait, since the slot may have been settled in the meantime.
  const int hour = GetCardStatics().wait_to_be_got.reserved_hours[static_cast<std::size_t>(hourIndex)];
  if (!IsOpenSlot(hour)) co_return;
  int species = 0;
  if (test) {
    platform::Log("测试模式！！！！！！！！！！！");
    // Draws again whenever the number falls in the skipped range.
    do species = Platform().random->Integer(kTestLow, GetCardState::validIndexMax + 1);
    while (species >= kTestSkipLow && species <= kTestSkipHigh);
  }
  // Stops at the first valid species; test mode skips the loop because it has already drawn one.
  for (int tries = 0; !test && tries < kHourTries && !IsSpecies(species); ++tries) {
    if (tries > 0) co_await GameSeconds(kBetweenTries);
    // Shared ownership keeps the target alive for the server's callback, even if it arrives after
    // this routine has moved on.
    auto answer = std::make_shared<std::optional<std::vector<int>>>();
    // Named before the await: g++ 12 may destroy a temporary of a co_await expression twice.
    std::vector<platform::DateTime> dates(1, date);
    std::vector<int> hours(1, hour);
    co_await GetTreeIndexFromServer(answer, std::move(dates), std::move(hours));
    if (!*answer) continue;
    const int first = (*answer)->front();
    if (first == kIllegal) {
      platform::Log("【非法预约！】" + DayAndHour(date, hour));
      // Noting the refused hour as received lets the next HourToCard settle the slot without
      // asking the server.
      NoteHaveGotThisCard(date, hour);
    } else if (first == kNotIssued) {
      platform::Log("【超时或者未发卡，获取卡片失败！】" + DayAndHour(date, hour));
    } else if (first > GetCardState::validIndexMax) {
      AskToUpdate(first);
    } else if (IsSpecies(first)) {
      species = first;
    }
  }
  // The slot stays open here, so the checker comes back to it on a later pass.
  if (!IsSpecies(species)) co_return;
  co_await WaitForQuiet(kHourQuietSeconds, true);
  const std::vector<int> got(1, species);
  const std::vector<CardInfo> pair(1, CardInfo{date, hour});
  Receive(got, pair);
  platform::Log("【按时】领取卡片" + DayAndHour(date, hour));
  // Settling comes last: leaving earlier would otherwise lose the card, as a settled slot is not
  // tried again.
  Settle(hourIndex, hour);
}

Routine GetCard::GetOldCard(std::vector<CardRecord> records) {
  platform::Log("【GetOldCard收到卡组数目】" + std::to_string(records.size()));
  const platform::DateTime now = BeijingNow();
  std::vector<platform::DateTime> dates;
  std::vector<int> hours;
  for (const CardRecord& record : records) {
    if (!CheckCardRecordIsValid(record)) continue;
    // At 13 o'clock yesterday's slots 8 and 12 are asked for and 20 is left to the checker; for
    // older days every open slot counts as due.
    const bool yesterday = SameDay(record.my_date, now.AddDays(-1));
    for (int slot : record.reserved_hours)
      if (IsOpenSlot(slot) && (!yesterday || now.Hour() >= slot)) {
        dates.push_back(record.my_date);
        hours.push_back(slot);
      }
  }
  co_await NextFrame();
  if (dates.empty() || test) co_return;
  auto answer = std::make_shared<std::optional<std::vector<int>>>();
  for (int tries = 0; tries < kOldCardTries; ++tries) {
    co_await GetTreeIndexFromServer(answer, dates, hours);
    co_await GameSeconds(kBetweenTries);
    // Only the first number decides whether to ask again. Each request clears the answer first, so
    // the code below reads the last one.
    if (*answer && IsSpecies((*answer)->front())) break;
  }
  // Numbers are matched to dates and hours by position, so an answer of another length cannot be
  // assigned and is dropped whole.
  if (!*answer || (*answer)->size() != dates.size()) co_return;
  const std::vector<int> numbers = **answer;
  std::vector<int> species;
  std::vector<CardInfo> kept;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    co_await NextFrame();
    const int number = numbers[i];
    if (number == kIllegal) {
      platform::Log("【非法预约！】" + DayAndHour(dates[i], hours[i]));
      NoteHaveGotThisCard(dates[i], hours[i]);
    } else if (number == kNotIssued) {
      platform::Log("【超时或者未发卡，获取卡片失败！】" + DayAndHour(dates[i], hours[i]));
    } else if (number > GetCardState::validIndexMax) {
      AskToUpdate(number);
    } else if (IsSpecies(number)) {
      platform::Log("领取旧卡片一张：" + DayAndHour(dates[i], hours[i]));
      // The two lists grow together, which keeps each species at the same index as its day and
      // hour for Receive.
      species.push_back(number);
      kept.push_back({dates[i], hours[i]});
    }
  }
  if (species.empty()) co_return;
  co_await WaitForQuiet(kOldQuietSeconds, false);
  Receive(species, kept);
}

void GetCard::Receive(const std::vector<int>& species, const std::vector<CardInfo>& pairs) {
  std::vector<int> fresh;
  std::vector<CardInfo> freshPairs;
  // Checked here, after the callers' long waits, because the other route may have received the
  // same hour meanwhile.
  for (std::size_t i = 0; i < species.size() && i < pairs.size(); ++i)
    if (!CheckIfHaveThisCard(pairs[i].time, pairs[i].hour)) {
      fresh.push_back(species[i]);
      freshPairs.push_back(pairs[i]);
    }
  if (fresh.empty()) return;
  CardMaster::Deliver(fresh);
  GotRecords& got = GetCardStatics().all_got_cards;
  bool changed = false;
  // The call stands left of the || so that it runs for every pair; the other way round, the first
  // change would skip the remaining notes. One save then covers them all.
  for (const CardInfo& pair : freshPairs)
    changed = knoll::NoteHaveGotThisCard(got, pair.time, pair.hour) || changed;
  if (changed) Keep("all_got_cards", got);
}

Routine GetCard::WaitForQuiet(int seconds, bool withBoxes) {
  const auto busy = [withBoxes] {
    const bool reading = Statics<NewLettreState>().lettreState == NewLettreState::LettreState::reading;
    return reading || (withBoxes && Statics<ShopBoxMoveState>().lotteryTime);
  };
  // When the steps run out the routine simply returns, so a letter left open delays the cards but
  // does not withhold them.
  for (int step = 0; step < seconds && busy(); ++step) co_await GameSeconds(1);
}

Routine GetCard::GetTreeIndexFromServer(Answer answer, std::vector<platform::DateTime> date,
                                        std::vector<int> hours) {
  // Clears what an earlier try left, so an empty answer means that this request brought nothing.
  answer->reset();
  // The client runs one hour-card request at a time: wait for one in flight to end, so that the answer read
  // here is this request's own.
  int frames = 0;
  GetDataFromServer* server = ServerStatics().instance.get();
  while (server && server->getcardCoro && frames++ <= GetDataFromServer::normalWaitFrame) {
    co_await NextFrame();
    // Fetched again after each frame, because the server object may have gone while this routine
    // was suspended.
    server = ServerStatics().instance.get();
  }
  // Leaves the answer empty, which both callers treat as a failed try.
  if (!server || server->getcardCoro) co_return;
  // Kept apart from the answer so that an empty or failed reply also ends the wait below, instead
  // of using up the whole frame budget.
  auto arrived = std::make_shared<bool>(false);
  server->StartRoutine(server->GetCards(WriteRecord(MakeCardTime(date, hours)),
                                        [answer, arrived](std::optional<std::vector<int>> species) {
                                          if (species && !species->empty()) *answer = std::move(species);
                                          *arrived = true;
                                        }));
  for (int frame = 0; !*arrived && frame <= GetDataFromServer::normalWaitFrame; ++frame) co_await NextFrame();
}

void GetCard::AddRecordInWaitingList(const CardRecord& record) {
  if (!CheckCardRecordIsValid(record)) return;
  std::vector<CardRecord>& list = GetCardStatics().waiting_list;
  // One record per day, and the first one admitted wins; a later record for that day is dropped
  // without merging its hours.
  for (const CardRecord& held : list)
    if (SameDay(held.my_date, record.my_date)) return;
  CardRecord admitted = record;
  for (int& slot : admitted.reserved_hours)
    if (IsOpenSlot(slot) && CheckIfHaveThisCard(admitted.my_date, slot)) slot = CardRecord::kFoundAdmitted;
  // Checked a second time, since marking received hours may have left nothing open.
  if (CheckCardRecordIsValid(admitted)) list.push_back(admitted);
}

bool GetCard::CheckCardRecordIsValid(const CardRecord& record) const {
  // Validity is measured against the trusted time, not the device clock that BeijingNow reads.
  return knoll::CheckCardRecordIsValid(record, EntreStatics().lastRealTime);
}

bool GetCard::CheckIfHaveThisCard(const platform::DateTime& date, int hour) const {
  return knoll::CheckIfHaveThisCard(GetCardStatics().all_got_cards, date, hour);
}

void GetCard::NoteHaveGotThisCard(const platform::DateTime& date, int hour) {
  GotRecords& got = GetCardStatics().all_got_cards;
  // Nothing is logged or saved when the hour was already on record.
  if (!knoll::NoteHaveGotThisCard(got, date, hour)) return;
  platform::Log("记录已领取卡：" + DayAndHour(date, hour));
  Keep("all_got_cards", got);
}

void GetCard::PutRecordsInListForReceiveTogether(const CardRecord& record) {
  if (CheckCardRecordIsValid(record)) onceGetAllRecords.push_back(record);
}

}  // namespace knoll
