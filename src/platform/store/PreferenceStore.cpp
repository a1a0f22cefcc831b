/*
 * Keeps small settings as JSON values in one sealed document of the save store. The getters go
 * through Read, which turns a store failure into null, and null then fails each type test and
 * yields the fallback. The setters and DeleteKey go through Write, which first moves a damaged
 * document aside, then changes the key and reports a store failure as false.
 */
#include "platform/store/PreferenceStore.h"

#include <limits>

#include "platform/device/Log.h"

namespace knoll::platform {

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
  const Json value = Read(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
  const Json value = Read(key);
  if (!value.is_number_integer()) return fallback;
  // Reading 64 bits first lets the range test work: a saved 3000000000 gives the fallback instead
  // of a cut-off int.
  const auto number = value.get<std::int64_t>();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
  const Json value = Read(key);
  return value.is_number() ? value.get<float>() : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) {
  // A document that does not open also reads as null, so its keys count as absent.
  return !Read(key).is_null();
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, value);
}
bool PreferenceStore::SetInt(std::string_view key, int value) {
  return Write(key, value);
}
bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Write(key, value);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  // Null stands for removal in Write.
  return Write(key, nullptr);
}

Json PreferenceStore::Read(std::string_view key) {
  try {
    return store_.Get(key, kFile);
  } catch (const StoreError&) {
    return nullptr;
  }
}

bool PreferenceStore::Write(std::string_view key, Json value) {
  // A preference that cannot be written is not worth stopping the game for; its old value stays.
  try {
    // This must come before the change, since Put and DeleteKey open the document themselves and
    // would raise on the damage.
    SetAsideWhenDamaged();
    if (value.is_null())
      store_.DeleteKey(key, kFile);
    else
      store_.Put(key, std::move(value), kFile);
    return true;
  } catch (const StoreError& error) {
    Log("the preference " + std::string(key) + " was not saved: " + error.what());
    return false;
  }
}

void PreferenceStore::SetAsideWhenDamaged() {
  try {
    // Any look into the document opens it, and one that does not open raises here.
    store_.KeyExists("", kFile);
  } catch (const StoreError& error) {
    // Only damage justifies the move; another failure goes up to Write, which logs it and leaves
    // the file in place.
    if (!error.Damaged()) throw;
    store_.MoveFile(kFile, kSetAsideFile);
  }
}

}  // namespace knoll::platform
