/*
 * Checks a name and an RSA-encrypted ID number, and looks after the key pair this needs.
 * OpenOrCreate loads or makes the private key and writes the public half beside it; Check decrypts
 * the number, trims it and hands it to HasIdNumberForm. PendingIdentityKey runs OpenOrCreate on
 * its own thread and shares the one result, so its getters block until that has finished.
 */
#include "backend/Identity.h"

#include <cctype>
#include <cstdio>

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include "backend/Calendar.h"
#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

constexpr int kKeyBits = 2048;
constexpr const char* kPrivateKeyName = "identity-key.pem";
constexpr const char* kPublicKeyName = "identity-public.xml";
constexpr std::size_t kIdNumberLength = 18;

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Gives big-endian bytes without leading zeros: the exponent 65537 is 01 00 01 and becomes "AQAB".
std::string BigNumberBase64(const BIGNUM* number) {
  std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
  BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
  return EncodeBase64(bytes);
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

// Owns the OpenSSL key. Freeing a null pkey is harmless, so a Key whose loading failed can be
// destroyed as it is.
struct IdentityKey::Key {
  EVP_PKEY* pkey = nullptr;
  ~Key() { EVP_PKEY_free(pkey); }
};

// Each of the first 17 digits is multiplied by its weight, and the sum modulo 11 picks the check
// character: a sum of 167 leaves 2, which is 'X'.
bool HasIdNumberForm(std::string_view number) {
  static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr std::string_view kCheckCharacters = "10X98765432";
  if (number.size() != kIdNumberLength) return false;
  int sum = 0;
  for (std::size_t i = 0; i + 1 < kIdNumberLength; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(number[i]))) return false;
    sum += (number[i] - '0') * kWeights[i];
  }
  const char check = static_cast<char>(std::toupper(static_cast<unsigned char>(number.back())));
  if (check != kCheckCharacters[static_cast<std::size_t>(sum % 11)]) return false;
  // Characters 7 to 14 are the birth date: "19491231" becomes "1949-12-31" for ParseDay, which
  // refuses days that do not exist.
  const std::string birth = std::string(number.substr(6, 4)) + "-" + std::string(number.substr(10, 2)) + "-" +
                            std::string(number.substr(12, 2));
  return ParseDay(birth).has_value();
}

IdentityKey::IdentityKey(std::unique_ptr<Key> key) : key_(std::move(key)) {
  BIGNUM* modulus = nullptr;
  BIGNUM* exponent = nullptr;
  // Both calls allocate their number, which is freed below. If either is missing the XML stays
  // empty, and OpenOrCreate takes that as a failure.
  EVP_PKEY_get_bn_param(key_->pkey, OSSL_PKEY_PARAM_RSA_N, &modulus);
  EVP_PKEY_get_bn_param(key_->pkey, OSSL_PKEY_PARAM_RSA_E, &exponent);
  if (modulus && exponent)
    publicXml_ = "<RSAKeyValue><Modulus>" + BigNumberBase64(modulus) + "</Modulus><Exponent>" +
                 BigNumberBase64(exponent) + "</Exponent></RSAKeyValue>";
  BN_free(modulus);
  BN_free(exponent);
}

// Defined here because Key is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
IdentityKey::~IdentityKey() = default;

std::unique_ptr<IdentityKey> IdentityKey::OpenOrCreate(const std::filesystem::path& folder,
                                                       std::string& error) {
  const std::filesystem::path privatePath = folder / kPrivateKeyName;
  auto key = std::make_unique<Key>();
  if (std::unique_ptr<FILE, FileCloser> file{std::fopen(privatePath.c_str(), "rb")}) {
    key->pkey = PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr);
    // A file that opens but holds no readable key is left as it is, not replaced by a new one.
    if (!key->pkey) {
      error = privatePath.string() + " is not a private key";
      return nullptr;
    }
  } else {
    key->pkey = EVP_RSA_gen(kKeyBits);
    // O_EXCL refuses a file that already exists, so a key that merely could not be opened for
    // reading is not overwritten. Mode 0600 applies from creation, before any key bytes are
    // written.
    const int descriptor =
        key->pkey ? ::open(privatePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600) : -1;
    std::unique_ptr<FILE, FileCloser> out{descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr};
    // The flush brings out write errors that buffering would hide until the file closes.
    if (!out || !PEM_write_PrivateKey(out.get(), key->pkey, nullptr, nullptr, 0, nullptr, nullptr) ||
        std::fflush(out.get()) != 0) {
      error = "cannot write the identity key " + privatePath.string();
      return nullptr;
    }
  }
  std::unique_ptr<IdentityKey> identity(new IdentityKey(std::move(key)));
  std::unique_ptr<FILE, FileCloser> publicFile{std::fopen((folder / kPublicKeyName).c_str(), "wb")};
  if (identity->publicXml_.empty() || !publicFile ||
      std::fputs(identity->publicXml_.c_str(), publicFile.get()) < 0) {
    error = "cannot write " + (folder / kPublicKeyName).string();
    return nullptr;
  }
  return identity;
}

std::optional<std::string> IdentityKey::Decrypt(std::string_view base64) const {
  const auto block = DecodeBase64(base64);
  if (!block || block->empty()) return std::nullopt;
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key_->pkey, nullptr);
  std::optional<std::string> plain;
  std::size_t length = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(block->data());
  // The first decrypt call has no output buffer and asks for the size needed, 256 bytes for a
  // 2048-bit key. The second writes the text and sets length to its real size, to which out is
  // then cut.
  if (context && EVP_PKEY_decrypt_init(context) > 0 &&
      EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) > 0 &&
      EVP_PKEY_decrypt(context, nullptr, &length, in, block->size()) > 0) {
    std::string out(length, '\0');
    if (EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(out.data()), &length, in, block->size()) >
        0) {
      out.resize(length);
      plain = std::move(out);
    }
  }
  EVP_PKEY_CTX_free(context);
  // A failed decryption leaves its reasons on this thread's error queue; none of them is wanted.
  ERR_clear_error();
  return plain;
}

IdentityVerdict IdentityKey::Check(std::string_view name, std::string_view encryptedNumber) const {
  const auto number = Decrypt(encryptedNumber);
  // Reported before the name is looked at; a blank name with a readable number is a mismatch.
  if (!number) return IdentityVerdict::unreadable;
  return !Trim(name).empty() && HasIdNumberForm(Trim(*number)) ? IdentityVerdict::passed
                                                               : IdentityVerdict::mismatch;
}

// The work starts on construction. share() lets the result be read many times and from several
// threads, where a plain future gives it up once.
PendingIdentityKey::PendingIdentityKey(std::filesystem::path folder)
    : made_(std::async(std::launch::async, [folder = std::move(folder)] {
              Made made;
              made.key = IdentityKey::OpenOrCreate(folder, made.error);
              return made;
            }).share()) {}

const IdentityKey* PendingIdentityKey::Get() const {
  // The pointer belongs to the shared result, so it must not be used after this object is gone.
  return made_.get().key.get();
}

const std::string& PendingIdentityKey::Error() const {
  return made_.get().error;
}

}  // namespace knoll::backend
