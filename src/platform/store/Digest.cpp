/*
 * Wraps OpenSSL's MD5 and random generator, turning their failure codes into exceptions so that
 * callers never receive a partial result.
 */
#include "platform/store/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace knoll::platform {

std::string Md5Hex(std::string_view bytes, LetterCase letters) {
  // The buffer fits the largest digest OpenSSL has; `length` comes back as 16 for MD5, which makes
  // 32 digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 is not available");
  return HexDigits(std::string_view(reinterpret_cast<const char*>(digest), length), letters);
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
    throw std::runtime_error("the secure random generator failed");
  return bytes;
}

}  // namespace knoll::platform
