#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace knoll::platform {

/// Encrypts the bytes with an RSA public key written as
/// <RSAKeyValue><Modulus>...</Modulus><Exponent>...</Exponent></RSAKeyValue> (both numbers in Base64,
/// most significant byte first), with PKCS#1 v1.5 padding. Nothing when the key does not read or the
/// message is too long for it.
std::optional<std::string> RsaEncrypt(std::string_view xmlPublicKey, std::string_view bytes);

}  // namespace knoll::platform
