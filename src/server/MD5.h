#pragma once

#include <string>
#include <string_view>

namespace knoll::MD5 {

/// The digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits: how a password travels and
/// how the account code of an e-mail account is kept.
std::string GetMD5Hash(std::string_view str);

/// The text's digest is exactly this one.
bool VerifyMD5Hash(std::string_view pwd, std::string_view hash);

}  // namespace knoll::MD5
