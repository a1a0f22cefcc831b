/*
 * Keeps the account as three strings in the platform's preference store and reads them afresh on
 * each call, with no copy held here. Absent and empty count as the same, which lets Forget clear
 * the account by writing empty strings.
 */
#include "server/PlayerAccount.h"

#include "engine/Services.h"
#include "platform/store/PreferenceStore.h"

namespace knoll::PlayerAccount {
namespace {

std::string Read(std::string_view key) {
  return Platform().prefs->GetString(key, "");
}

}  // namespace

std::string Id() {
  return Read(playerCloudId);
}
std::string Code() {
  return Read(playerHCode);
}
std::string Email() {
  return Read(playerEmail);
}

bool Stored() {
  return !Id().empty() && !Code().empty();
}

bool StoredWithEmail() {
  return Stored() && !Email().empty();
}

void Set(std::string_view key, std::string_view value) {
  Platform().prefs->SetString(key, value);
}

void Forget() {
  for (std::string_view key : {playerEmail, playerCloudId, playerHCode}) Set(key, "");
}

}  // namespace knoll::PlayerAccount
