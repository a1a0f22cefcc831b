#pragma once

#include <string>
#include <string_view>

namespace knoll {

/// UTF-16 at the spots where a rule counts or scrambles 16-bit units. Invalid input becomes U+FFFD, so the
/// result is always valid text.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

/// The first whole character of the text (one or two UTF-16 units), never half of a pair.
std::string FirstCharacter(std::string_view text);

}  // namespace knoll
