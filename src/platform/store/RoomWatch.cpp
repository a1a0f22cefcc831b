#include "platform/store/RoomWatch.h"

namespace knoll::platform {

std::error_code RoomWatch::Noted(std::error_code error) {
  const bool noRoom = error == std::errc::no_space_on_device;
  if (noRoom && !full_) ++spells_;
  // Any other failure says nothing about the room left, so it neither begins nor ends a spell.
  if (noRoom || !error) full_ = noRoom;
  return error;
}

}  // namespace knoll::platform
