#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "neighbours/GuestRecord.h"
#include "platform/store/Json.h"

namespace knoll {

class SaveCloudMaster;

/// The trip to a neighbour's hill: departure, what the host's guest record says on arrival, the bird-song
/// reward and the visitor's note in that record on leaving, and the way home or on to the next hill.
class Travel : public Component {
 public:
  /// The record as read on the visited hill.
  GuestVisit visit;
  /// The host's record being edited; none for a hill without one of its own.
  std::optional<platform::Json> NeighborData;

  void Started() override;
  void Destroyed() override;

  static void ToNeighborHill();
  void BackHill(bool toNeighbor);
  /// Takes the host's record from a read that came back; one that failed or is another hill's counts as none.
  void GetInfo(const std::string& record);
  void NewGuest();

 private:
  Routine PrepareHill(bool toNeighbor);
  void AddBirdsong();
  void NoteInfo(int addpops);

  /// The host's record was read on this visit, so that writing it adds to what is there.
  bool recordRead_ = false;
};

/// Reads the guest record of the hill just found into the trip, for its arrival.
void StartGuestInfo(SaveCloudMaster& master);

}  // namespace knoll
