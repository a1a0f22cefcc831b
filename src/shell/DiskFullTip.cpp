#include "shell/DiskFullTip.h"

#include "engine/Services.h"
#include "platform/store/RoomWatch.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr std::string_view kDiskFullText = "t-diskfull";

}  // namespace

void DiskFullTip::Step() {
  // The game's files are watched for room when the launch opened them so.
  const auto* room = dynamic_cast<const platform::RoomWatch*>(Platform().files);
  if (room == nullptr) return;
  std::uint64_t& told = Statics<DiskFullTipState>().toldSpells;
  if (room->FullSpells() == told) return;
  told = room->FullSpells();
  Tip_Disposable::ShowMenucsv(kDiskFullText);
}

}  // namespace knoll
