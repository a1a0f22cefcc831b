#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace knoll::platform {

/// Seals bytes under a password with AES-256-GCM, so that a sealed text can neither be read nor
/// changed without the password. The key is derived from the password once, when the sealer is made;
/// keep one sealer per password for the run, and sealing and opening cost only the cipher.
class Sealer {
 public:
  explicit Sealer(std::string_view password);
  ~Sealer();
  Sealer(const Sealer&) = delete;
  Sealer& operator=(const Sealer&) = delete;

  /// The sealed form: a short header, a fresh random nonce, the cipher text and its tag.
  std::string Seal(std::string_view plain) const;
  /// The bytes that were sealed, or nothing when the text was sealed under another password, cut
  /// short, changed in any byte or is no sealed text at all.
  std::optional<std::string> Open(std::string_view sealed) const;

 private:
  static constexpr std::size_t kKeyBytes = 32;
  std::array<unsigned char, kKeyBytes> key_{};
};

}  // namespace knoll::platform
