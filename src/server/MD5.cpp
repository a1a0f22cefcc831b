/*
 * Hashes text through the platform and compares digests as plain strings, so a hash with
 * lower-case letters never matches.
 */
#include "server/MD5.h"

#include "platform/store/Digest.h"

namespace knoll::MD5 {

std::string GetMD5Hash(std::string_view str) {
  return platform::Md5Hex(str, platform::LetterCase::upper);
}

bool VerifyMD5Hash(std::string_view pwd, std::string_view hash) {
  return GetMD5Hash(pwd) == hash;
}

}  // namespace knoll::MD5
