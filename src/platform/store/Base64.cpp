/*
 * Converts between raw bytes and Base64 text with OpenSSL's block functions, which need buffers
 * sized beforehand and, for decoding, text already checked.
 */
#include "platform/store/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace knoll::platform {
namespace {

constexpr std::size_t kGroup = 4;
constexpr std::size_t kGroupBytes = 3;

bool InAlphabet(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, so 8 characters. The NUL that
  // OpenSSL writes after them lands on the string's own terminator.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroup, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % kGroup != 0) return std::nullopt;
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view body = text.substr(0, text.size() - padding);
  // OpenSSL would skip white space at the start, so the alphabet is checked first. An '=' left in
  // the body, as in "====", fails here too.
  if (!std::all_of(body.begin(), body.end(), InAlphabet)) return std::nullopt;
  if (text.empty()) return std::string{};

  // Sized for the padding as well: "TQ==" decodes to 3 bytes, of which 1 stays.
  std::string bytes(text.size() / kGroup * kGroupBytes, '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // The decoder counts the padding as zero bytes; they are not part of the data.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace knoll::platform
