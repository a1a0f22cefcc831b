/*
 * Encrypts text into a self-contained sealed string and turns such a string back into text. The
 * constructor stretches the password into the key that Seal and Open share, and the destructor
 * wipes it from memory. Seal writes header, nonce, cipher text and tag in that order, and Open
 * finds them again by their fixed sizes, so the two must change together. Seal throws when a
 * cipher step fails, while Open returns nothing.
 */
#include "platform/store/Sealer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/store/Digest.h"

namespace knoll::platform {
namespace {

// The header names the format and its version; it is authenticated with the contents.
constexpr std::string_view kHeader = "KNSL\x01";
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Every client derives the same key from the same password, so that documents travel between players.
constexpr std::string_view kSalt = "knoll sealed document";
// The count shapes the key just as the salt does: with another value, documents sealed earlier no
// longer open.
constexpr int kIterations = 100'000;

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
int Size(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

Sealer::Sealer(std::string_view password) {
  if (PKCS5_PBKDF2_HMAC(password.data(), Size(password), Bytes(kSalt), Size(kSalt), kIterations, EVP_sha256(),
                        static_cast<int>(key_.size()), key_.data()) != 1)
    throw std::runtime_error("the sealing key could not be derived");
}

Sealer::~Sealer() {
  OPENSSL_cleanse(key_.data(), key_.size());
}

std::string Sealer::Seal(std::string_view plain) const {
  // GCM must not see the same nonce twice under one key, so each call draws a new one.
  const std::string nonce = SecureRandomBytes(kNonceBytes);
  std::string sealed = std::string(kHeader) + nonce;
  const std::size_t cipherAt = sealed.size();
  // GCM adds no padding, so the size is known beforehand: 10 plain bytes give 5 + 12 + 10 + 16 =
  // 43, with the cipher text at 17 and the tag at 27.
  sealed.resize(cipherAt + plain.size() + kTagBytes);

  const Cipher context{EVP_CIPHER_CTX_new()};
  int written = 0, finished = 0;
  // The null output buffer feeds the header in as authenticated data only. The tag exists only
  // after the final step, so it is fetched last.
  const bool ok =
      context &&
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key_.data(), Bytes(nonce)) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &written, Bytes(kHeader), Size(kHeader)) == 1 &&
      EVP_EncryptUpdate(context.get(), Bytes(sealed) + cipherAt, &written, Bytes(plain), Size(plain)) == 1 &&
      EVP_EncryptFinal_ex(context.get(), Bytes(sealed) + cipherAt + written, &finished) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes,
                          Bytes(sealed) + cipherAt + plain.size()) == 1;
  if (!ok) throw std::runtime_error("sealing failed");
  return sealed;
}

std::optional<std::string> Sealer::Open(std::string_view sealed) const {
  // An empty text seals to 33 bytes; anything shorter would make the subtractions below wrap
  // around.
  if (sealed.size() < kHeader.size() + kNonceBytes + kTagBytes || !sealed.starts_with(kHeader))
    return std::nullopt;
  const std::string_view nonce = sealed.substr(kHeader.size(), kNonceBytes);
  const std::string_view cipher =
      sealed.substr(kHeader.size() + kNonceBytes, sealed.size() - kHeader.size() - kNonceBytes - kTagBytes);
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  std::string plain(cipher.size(), '\0');

  const Cipher context{EVP_CIPHER_CTX_new()};
  int written = 0, finished = 0;
  // The tag has to be set before the final step, which is where it is compared.
  const bool ok =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key_.data(), Bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &written, Bytes(kHeader), Size(kHeader)) == 1 &&
      EVP_DecryptUpdate(context.get(), Bytes(plain), &written, Bytes(cipher), Size(cipher)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, Bytes(tag)) == 1 &&
      EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &finished) == 1;
  if (!ok) {
    // Decryption fills the buffer before the tag is checked, so unverified bytes are wiped and not
    // handed out.
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

}  // namespace knoll::platform
