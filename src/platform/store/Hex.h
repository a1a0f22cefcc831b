#pragma once

#include <string>
#include <string_view>

namespace knoll::platform {

enum class LetterCase { lower, upper };

/// Each byte as two hexadecimal digits.
std::string HexDigits(std::string_view bytes, LetterCase letters);

}  // namespace knoll::platform
