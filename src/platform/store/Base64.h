#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace knoll::platform {

/// Standard Base64 with '=' padding and no line breaks.
std::string Base64Encode(std::string_view bytes);

/// The bytes of a Base64 text, or nothing when it is not exactly that: a length that is not a multiple
/// of four, a character outside the alphabet (white space included) or padding anywhere but at the end.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace knoll::platform
