#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace knoll::backend {

/// Prepares the crypto library; false when it cannot start.
bool StartSecrets();

/// `bytes` random bytes from the system's generator, as lower-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// A number from 0 to below `bound`, uniformly drawn from the system's generator.
unsigned RandomBelow(unsigned bound);

/// The Argon2id hash of a secret, in the standard encoded form with its salt and costs. At most a
/// few hashes run at once, since each takes tens of megabytes for a moment.
std::string HashSecret(std::string_view secret);
bool VerifySecret(const std::string& hash, std::string_view secret);

/// A fast keyed-free digest for short-lived codes whose guesses are counted.
std::string Digest(std::string_view text);

/// Standard Base64 with padding, as the game writes it.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace knoll::backend
