/*
 * These tests check the hashing, text encoding, encryption and sealing helpers against known
 * answers and against round trips. The RSA tests make a throwaway key pair with OpenSSL, hand its
 * public half to the code under test as XML, and use the private half to read the result back, so
 * encryption is judged by an independent decryption. The sealing tests share one sealer, and check
 * both that sealed text opens again and that altered text does not. Failure is expected as an
 * empty result rather than as an exception.
 */
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <memory>

#include "SharedSealer.h"
#include "platform/store/Base64.h"
#include "platform/store/Digest.h"
#include "platform/store/RsaEncrypt.h"
#include "platform/store/Sealer.h"

namespace knoll::platform {
namespace {

TEST(Md5, KnownDigestsInBothCases) {
  EXPECT_EQ(Md5Hex("", LetterCase::lower), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog", LetterCase::lower),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog", LetterCase::upper),
            "9E107D9D372BB6826BD81D3542A419D6");
}

TEST(Base64, EncodesWithPadding) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  // The lengths cover each padding case: one byte left over gives two signs, two give one, and
  // three give none. For "f", the bits 01100110 split into 011001 (25, Z) and 10 filled up to
  // 100000 (32, g), hence "Zg==".
  for (const Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                       Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes);
  }
  // The length is passed because the text starts with a zero byte. Without it the string would end
  // there and the round trip would only test empty input.
  const std::string binary("\0\xff\x10\x80 ", 5);
  EXPECT_EQ(Base64Decode(Base64Encode(binary)), binary);
}

TEST(Base64, DecodingIsStrict) {
  // Refused are missing or surplus padding, padding before the end, white space in any position,
  // and a character outside the alphabet.
  for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v YmFy", "Zm9v\nYmFy", "Zm=v", "Zm9*", "=Zm9", " Zm9v"})
    EXPECT_FALSE(Base64Decode(text)) << text;
}

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using PrivateKey = std::unique_ptr<EVP_PKEY, KeyDeleter>;

std::string Base64Of(const BIGNUM* number) {
  // BN_num_bytes gives the shortest length that holds the number, and BN_bn2bin writes exactly
  // that many bytes, most significant first. The exponent 65537 becomes the bytes 1, 0, 1 and so
  // "AQAB".
  std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
  BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
  return Base64Encode(bytes);
}

/// A fresh key pair, and its public half in the XML form.
std::pair<PrivateKey, std::string> MakeKey() {
  PrivateKey key{EVP_RSA_gen(1024)};
  // A null pointer makes EVP_PKEY_get_bn_param allocate the number, which then belongs to the
  // caller. That is why both are freed below, after their text has been built.
  BIGNUM* modulus = nullptr;
  BIGNUM* exponent = nullptr;
  EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &modulus);
  EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_E, &exponent);
  // The exponent is set between line breaks and spaces on purpose. Base64Decode refuses white
  // space, so the key reader has to drop it before decoding.
  const std::string xml = "<RSAKeyValue><Modulus>" + Base64Of(modulus) + "</Modulus><Exponent>\n  " +
                          Base64Of(exponent) + "\n</Exponent></RSAKeyValue>";
  BN_free(modulus);
  BN_free(exponent);
  return {std::move(key), xml};
}

std::string Decrypt(EVP_PKEY* key, const std::string& cipher) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context{EVP_PKEY_CTX_new(key, nullptr),
                                                                      EVP_PKEY_CTX_free};
  EVP_PKEY_decrypt_init(context.get());
  EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
  // The plain text is shorter than the cipher, so a buffer of the cipher's size is enough. OpenSSL
  // takes the room available in length and puts the true size there, and the resize cuts off the
  // rest.
  std::string plain(cipher.size(), '\0');
  std::size_t length = plain.size();
  if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                       reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) != 1)
    return "<failed>";
  plain.resize(length);
  return plain;
}

TEST(RsaEncrypt, TheHolderOfThePrivateKeyReadsTheMessage) {
  const auto [key, xml] = MakeKey();
  const auto cipher = RsaEncrypt(xml, "110101200805171234");
  ASSERT_TRUE(cipher);
  // The cipher is as long as the modulus: 1024 / 8 = 128 bytes.
  EXPECT_EQ(cipher->size(), 128u);
  EXPECT_EQ(Decrypt(key.get(), *cipher), "110101200805171234");
  EXPECT_NE(RsaEncrypt(xml, "110101200805171234"), cipher) << "the padding is random";
}

TEST(RsaEncrypt, RefusesBadKeysAndOverlongMessages) {
  const auto [key, xml] = MakeKey();
  // PKCS #1 v1.5 padding takes at least 11 bytes of the 128, which leaves 117. The two lengths
  // stand on either side of that limit.
  EXPECT_FALSE(RsaEncrypt(xml, std::string(118, 'x'))) << "1024 bits carry at most 117 bytes";
  EXPECT_TRUE(RsaEncrypt(xml, std::string(117, 'x')));
  // In turn: no text, a key without its parts, a modulus that is not Base64, and a key without an
  // exponent.
  for (const char* bad : {"", "<RSAKeyValue></RSAKeyValue>",
                          "<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
                          "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>"})
    EXPECT_FALSE(RsaEncrypt(bad, "x")) << bad;
}

TEST(Sealer, OpensWhatItSealed) {
  const Sealer& sealer = SharedSealer();
  for (const std::string& plain :
       {std::string{}, std::string("a hill of trees"), std::string(100000, '\0')}) {
    const std::string sealed = sealer.Seal(plain);
    EXPECT_EQ(sealer.Open(sealed), plain);
    // This says something only for the second text, the one that contains these words. The empty
    // text and the run of zeros test the lengths at both ends.
    EXPECT_EQ(sealed.find("a hill"), std::string::npos);
  }
  EXPECT_NE(sealer.Seal("same"), sealer.Seal("same")) << "each seal takes a fresh nonce";
}

TEST(Sealer, RefusesChangedCutOrForeignText) {
  const Sealer& sealer = SharedSealer();
  const std::string sealed = sealer.Seal("the whole hill");
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    // Flipping one bit guarantees that the byte differs from the original, whatever its value, so
    // no round of the loop tests unchanged text.
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_FALSE(sealer.Open(changed)) << "byte " << i;
  }
  for (std::size_t length = 0; length < sealed.size(); ++length)
    EXPECT_FALSE(sealer.Open(sealed.substr(0, length))) << "length " << length;
  EXPECT_FALSE(sealer.Open(sealed + "x"));
  // The text is intact here and only the word behind the sealer differs, so the refusal must come
  // from the key.
  EXPECT_FALSE(Sealer("otherword").Open(sealed));
}

}  // namespace
}  // namespace knoll::platform
