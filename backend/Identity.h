#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace knoll::backend {

/// What the identity check finds: the number could not be read, it does not have the form of an
/// ID number, or it does.
enum class IdentityVerdict { unreadable, mismatch, passed };

/// The form test of the check: an 18-character national ID number whose first 17 characters are
/// digits, whose birth date exists, and whose last character is the ISO 7064 MOD 11-2 check character
/// (case ignored), with a name that is not blank. It is no real identity service: nothing is looked
/// up and nothing is kept.
bool HasIdNumberForm(std::string_view number);

/// The server's RSA key for the identity check. The private key is made at the first start and kept
/// in the data folder, readable by the server's user alone; the game encrypts the number with the
/// public key, which is also written beside it as "identity-public.xml".
class IdentityKey {
 public:
  /// Loads the key from the folder or makes it there; nothing when that fails, `error` then says why.
  static std::unique_ptr<IdentityKey> OpenOrCreate(const std::filesystem::path& folder, std::string& error);
  ~IdentityKey();

  /// The public key in the XML key-value form: Base64 modulus and exponent.
  const std::string& PublicKeyXml() const { return publicXml_; }

  /// Decrypts the Base64 of a PKCS#1 v1.5 block; nothing when it does not decrypt.
  std::optional<std::string> Decrypt(std::string_view base64) const;

  /// The whole check of a name and an encrypted number.
  IdentityVerdict Check(std::string_view name, std::string_view encryptedNumber) const;

 private:
  struct Key;
  explicit IdentityKey(std::unique_ptr<Key> key);
  std::unique_ptr<Key> key_;
  std::string publicXml_;
};

/// The identity key, opened or made on a thread of its own: making one takes a good part of a second,
/// and a server that starts, the game's first launch with it, need not wait for it. Whoever needs the key
/// waits for it then.
class PendingIdentityKey {
 public:
  explicit PendingIdentityKey(std::filesystem::path folder);

  /// The key once it is open; nothing when it could neither be opened nor made.
  const IdentityKey* Get() const;
  /// Why there is no key; "" when there is one.
  const std::string& Error() const;

 private:
  struct Made {
    std::unique_ptr<IdentityKey> key;
    std::string error;
  };
  std::shared_future<Made> made_;
};

}  // namespace knoll::backend
