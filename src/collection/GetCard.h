#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "collection/CardRecord.h"
#include "engine/Component.h"

namespace knoll {

/// The UTC+8 time now, by which every day of the hour cards is counted.
platform::DateTime BeijingNow();

/// The deliverer of hour cards. At the first start of a trusted day it gathers the reservations that still
/// owe cards and asks for the hours already due in one request; then a checker wakes every minute and
/// fetches each hour of yesterday's reservation when it comes.
class GetCard : public Component {
 public:
  /// A received old card: the reservation day and the hour.
  struct CardInfo {
    platform::DateTime time;
    int hour = 0;
  };
  using Answer = std::shared_ptr<std::optional<std::vector<int>>>;

  /// Developer setting (scene data): cards without a server.
  bool test = false;

  bool today_need_get_cards = false;
  platform::DateTime lastReserveTime;
  std::vector<CardRecord> onceGetAllRecords;
  bool waitingCard = false;
  bool autoCoro = false;

  void Created() override;
  void Started() override;

  void HourToCard(int hourIndex);
  Routine GetHourCard(platform::DateTime date, int hourIndex);
  Routine GetOldCard(std::vector<CardRecord> records);
  /// Asks for the species of these (reservation day, hour) pairs; `answer` holds the species, or nothing
  /// when no answer, or an empty one, came within the frame budget. The answer is this request's own.
  Routine GetTreeIndexFromServer(Answer answer, std::vector<platform::DateTime> date, std::vector<int> hours);

  void AddRecordInWaitingList(const CardRecord& record);
  bool CheckCardRecordIsValid(const CardRecord& record) const;
  bool CheckIfHaveThisCard(const platform::DateTime& date, int hour) const;
  void NoteHaveGotThisCard(const platform::DateTime& date, int hour);
  void PutRecordsInListForReceiveTogether(const CardRecord& record);

 private:
  Routine StartGetCards();
  Routine AutoCheckCard();
  /// Adds the cards, which reach the save first, then notes their hours as received; an hour received
  /// meanwhile by the other road gives no second card.
  void Receive(const std::vector<int>& species, const std::vector<CardInfo>& pairs);
  /// Waits while a letter is read or a box or the new-cards panel is open, at most this many seconds.
  Routine WaitForQuiet(int seconds, bool withBoxes);

  bool isInstance_ = false;
};

}  // namespace knoll
