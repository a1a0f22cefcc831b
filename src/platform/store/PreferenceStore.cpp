#include "platform/store/PreferenceStore.h"

#include <limits>

namespace knoll::platform {

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
  const Json value = Read(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
  const Json value = Read(key);
  if (!value.is_number_integer()) return fallback;
  const auto number = value.get<std::int64_t>();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
  const Json value = Read(key);
  return value.is_number() ? value.get<float>() : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) {
  return !Read(key).is_null();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, value);
}
void PreferenceStore::SetInt(std::string_view key, int value) {
  Write(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Write(key, value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  SetAsideWhenDamaged();
  store_.DeleteKey(key, kFile);
}

Json PreferenceStore::Read(std::string_view key) {
  try {
    return store_.Get(key, kFile);
  } catch (const StoreError&) {
    return nullptr;
  }
}

void PreferenceStore::Write(std::string_view key, Json value) {
  SetAsideWhenDamaged();
  store_.Put(key, std::move(value), kFile);
}

void PreferenceStore::SetAsideWhenDamaged() {
  try {
    // Any look into the document opens it, and one that does not open raises here.
    store_.KeyExists("", kFile);
  } catch (const StoreError& error) {
    if (!error.Damaged()) throw;
    store_.MoveFile(kFile, kSetAsideFile);
  }
}

}  // namespace knoll::platform
