#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/store/Json.h"
#include "server/ExchangeFile_Server.h"

namespace knoll {

// Petal days travel between hills through the guest records. A host with a petal day of its own marks its
// record, so that visitors see the petals on its hill; a visitor who gathered many songs on a petal hill
// takes the petal day home; a visitor with a petal day who writes on a hill without one leaves petals there,
// and the host finds them when coming home from a visit of their own on a rainy day.

/// The preference that holds the day the own petal mark was last written.
inline constexpr const char* kUploadPetalDateKey = "uploadpetaldate";

/// The petal mark that a host's record holds on its own petal day.
std::string HostPetalMark(std::string_view today);
/// The record that says only that: emptied and marked in one write.
platform::Json HostPetalRecord(std::string_view ownId, std::string_view today);
/// Whether a hill's record says that its host has a petal day today.
bool HostHasPetalsToday(const platform::Json& record, std::string_view today);
/// The giver's public name of a petal gift in the record's mark, when the gift is of today and not taken
/// yet; none otherwise.
std::optional<std::string> PetalGiftOf(const platform::Json& record, std::string_view alreadyTaken,
                                       std::string_view today);

/// The own petal day today has not been marked in the own record yet.
bool OwnPetalMarkDue();
/// Marks the own petal day in the own record, keeping what the record holds. The visitor who took a petal
/// day home marks it only once the own record was emptied today.
Routine MarkOwnPetalDay(bool takenHome);

/// Notes, from the record of the hill just found, whether its host has petals today.
Routine NoteNeighbourPetals(ExchangeFile_Server::Ticket record);

/// On leaving a hill with many songs gathered: the visited hill's petal day goes home with the visitor.
void TakePetalDayHome();
/// What a visitor who writes on a rainy day leaves in the host's petal mark: a petal gift when the visitor
/// has a petal day and the host none, else nothing, though the host's petal day may go home with them.
std::string PetalOnComment(std::string_view visitorName);

/// On the way home on a rainy day without petals of one's own: a neighbour's petal gift in the own record.
Routine ReadPetalGift();
/// A few seconds after a trip's start or end: the petal day taken home is marked, and a gift is announced.
void CheckPetalGift();

}  // namespace knoll
