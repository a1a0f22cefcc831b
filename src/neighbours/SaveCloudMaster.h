#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace knoll {

struct NeighbourHill;

/// Shares the own hill once a day and finds a neighbour's hill to visit. It keeps the neighbour list, the
/// hills visited today and the blocked hills, guards the friends document when it starts, and starts the
/// day's automatic cloud upload.
class SaveCloudMaster : public Component {
 public:
  static constexpr std::string_view saveFile = "Save1.hlf";
  static constexpr std::string_view friendsFile = "Save2.hlf";
  static constexpr std::string_view shareFile = "Hill.hlf";
  /// A visit search gives up after this many tries, or at the first try after this long.
  static constexpr int kVisitTries = 9;
  static constexpr double kVisitSeconds = 20;

  /// What was last uploaded.
  std::string last_share_info;
  /// A visit search runs.
  bool coro_visit = false;

  void Started() override;
  void Destroyed() override;
  /// "CheckVisites": a clock check found a new local day.
  bool Received(std::string_view message) override;

  /// Starts the day's sharing work and the automatic cloud upload unless time is untrusted.
  void CheckVisites();
  /// The automatic cloud upload: 25 s in, for an e-mail account, when the last upload's day is over.
  Routine CloudUpdate();

  // The share.
  void PrepareMyShare_Hill();
  void PrepareMyShare_Diary(const std::string& date, const std::string& diary, int diaryIndex);
  void Upload_MyShareHill(bool checkIfAllowUpload);
  bool AllowUpDownLoadMyHill() const;

  // Visits.
  void VisitNeighbor();
  std::string FindNeighbor() const;
  /// Takes a downloaded share as the hill to visit when it is fit; otherwise nothing changes.
  bool CheckNeighborIfValid(const std::string& document);
  /// Retires the visited hill on the server: its share loses its trees and its diary page.
  void ClearOutDateHill();

  /// The own guest record: the petal mark on an own petal day, and the emptying on a new day.
  void UpdateBlankGuestData(bool mustUpload);

  // The lists, in the friends document and the preferences.
  static std::string GetAllNeighborId();
  static void SaveAllNeighborId(const std::string& ids);
  static void AddNeighborId(const std::string& newid);
  static bool IsNeighbor(const std::string& newid);
  static bool HaveVisitedToday(const std::string& _id, bool note);
  static bool HaveForbidden(const std::string& _id);
  static void AddForbidden(const std::string& _id);

 private:
  Routine Prepare();
  Routine Visit();
  /// Keeps a checked hill as the one to visit and its document as the share file.
  void TakeHill(const NeighbourHill& hill, const std::string& document);
};

/// Today's date text, the day of the last trusted time.
std::string TodayText();

}  // namespace knoll
