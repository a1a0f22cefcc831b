/*
 * Encrypts a short message with an RSA key given as XML, using OpenSSL. ReadNumber cuts the
 * modulus and the exponent out of the text, ReadPublicKey builds a key from them, and RsaEncrypt
 * asks for the output size before encrypting. A failing step ends in an empty result, and the
 * owning handles free what was made so far.
 */
#include "platform/store/RsaEncrypt.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

#include "platform/store/Base64.h"

namespace knoll::platform {
namespace {

// Turns an OpenSSL free function into a deleter type, so each handle is released on every way out.
template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* handle) const {
    Free(handle);
  }
};
using Number = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;

/// The Base64 number inside <name>...</name>, surrounding white space allowed.
Number ReadNumber(std::string_view xml, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const auto start = xml.find(open);
  if (start == std::string_view::npos) return nullptr;
  const auto first = start + open.size();
  const auto end = xml.find(close, first);
  if (end == std::string_view::npos) return nullptr;
  std::string_view text = xml.substr(first, end - first);
  constexpr std::string_view kSpace = " \t\r\n";
  // With only white space the search finds nothing, and min turns that into removing the whole
  // text.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // For "ab \n" the last other character is at 1, so 2 characters stay and 2 go. If none is found,
  // npos + 1 wraps to 0, which suits the empty text.
  text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpace) + 1, text.size()));
  const auto bytes = Base64Decode(text);
  if (!bytes || bytes->empty()) return nullptr;
  return Number{BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes->data()),
                          static_cast<int>(bytes->size()), nullptr)};
}

Key ReadPublicKey(std::string_view xml) {
  const Number modulus = ReadNumber(xml, "Modulus");
  const Number exponent = ReadNumber(xml, "Exponent");
  if (!modulus || !exponent) return nullptr;
  const ParamBuilder builder{OSSL_PARAM_BLD_new()};
  // The builder keeps pointers to the numbers rather than copies, so both must live until
  // OSSL_PARAM_BLD_to_param has run.
  if (!builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) != 1 ||
      OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1)
    return nullptr;
  const Params params{OSSL_PARAM_BLD_to_param(builder.get())};
  const KeyContext context{EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)};
  EVP_PKEY* key = nullptr;
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
    return nullptr;
  // Ownership starts here, once OpenSSL has filled in the key.
  return Key{key};
}

}  // namespace

std::optional<std::string> RsaEncrypt(std::string_view xmlPublicKey, std::string_view bytes) {
  const Key key = ReadPublicKey(xmlPublicKey);
  if (!key) return std::nullopt;
  const KeyContext context{EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr)};
  const auto* input = reinterpret_cast<const unsigned char*>(bytes.data());
  // The call without an output buffer sets this to the largest possible cipher size, 256 bytes for
  // a 2048-bit key.
  std::size_t length = 0;
  if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_encrypt(context.get(), nullptr, &length, input, bytes.size()) != 1)
    return std::nullopt;
  std::string cipher(length, '\0');
  // A message that is too long fails here: the padding takes at least 11 bytes, so a 2048-bit key
  // accepts up to 245.
  if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length, input,
                       bytes.size()) != 1)
    return std::nullopt;
  // The second call has set the length to the bytes really written.
  cipher.resize(length);
  return cipher;
}

}  // namespace knoll::platform
