#pragma once

#include <string_view>

namespace knoll::platform {

/// True for an http:// or https:// address with a host and no blank or control character in it.
bool IsWebAddress(std::string_view address);

/// Opens a web address in the player's browser, never through a shell. Anything but a web address is refused
/// and logged. Returns whether the browser was asked.
bool OpenWebAddress(std::string_view address);

}  // namespace knoll::platform
