#pragma once

#include <string>
#include <string_view>

#include "platform/store/Hex.h"

namespace knoll::platform {

/// The MD5 digest of the bytes as 32 hexadecimal digits.
std::string Md5Hex(std::string_view bytes, LetterCase letters);

/// Bytes from the operating system's secure generator, for nonces and salts (never from the seeded
/// game randomness, which a run repeats).
std::string SecureRandomBytes(std::size_t count);

}  // namespace knoll::platform
