#pragma once

#include <string>
#include <string_view>

namespace knoll::PlayerAccount {

/// The keys of the stored account in the preference store; each is "" when absent.
inline constexpr std::string_view playerCloudId = "playerCloudId";
inline constexpr std::string_view playerHCode = "playerHCode";
inline constexpr std::string_view playerEmail = "playerEmail";

std::string Id();
std::string Code();
std::string Email();

/// An account is stored when both its id and its code are.
bool Stored();
/// Stored, and bound to an e-mail address.
bool StoredWithEmail();

void Set(std::string_view key, std::string_view value);
/// Forgets id, code and e-mail.
void Forget();

}  // namespace knoll::PlayerAccount
