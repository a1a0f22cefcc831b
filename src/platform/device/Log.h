#pragma once

#include <string_view>

namespace knoll::platform {

/// Writes one plain line to standard error; control characters inside it become blanks. Nothing reads these
/// lines back; they are for whoever watches.
void Log(std::string_view line);

}  // namespace knoll::platform
