/*
 * Starts from the built-in defaults, lets environment variables replace them one by one, and finds
 * the identity key on demand.
 */
#include "platform/Settings.h"

#include <cstdlib>

namespace knoll::platform {
namespace {

// A variable that is present but empty still counts and replaces the default with "".
void Override(std::string& value, const char* variable) {
  if (const char* text = std::getenv(variable)) value = text;
}

}  // namespace

Settings Settings::FromEnvironment() {
  Settings settings;
  Override(settings.savePassword, "KNOLL_SAVE_PASSWORD");
  Override(settings.serverUrl, "KNOLL_SERVER_URL");
  Override(settings.accessKey, "KNOLL_ACCESS_KEY");
  Override(settings.identityPublicKey, "KNOLL_IDENTITY_KEY");
  Override(settings.customerServiceGroup, "KNOLL_SERVICE_GROUP");
  Override(settings.guestRecordKey, "KNOLL_GUEST_KEY");
  Override(settings.blockListKey, "KNOLL_BLOCKLIST_KEY");
  Override(settings.wordListKey, "KNOLL_WORDLIST_KEY");
  return settings;
}

std::string Settings::IdentityPublicKey() const {
  // A key that is set wins. The source's answer is not kept, so each call asks again.
  if (!identityPublicKey.empty() || !identityPublicKeyFrom) return identityPublicKey;
  return identityPublicKeyFrom();
}

}  // namespace knoll::platform
