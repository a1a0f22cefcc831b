#include "shell/TempSave.h"

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/EntreSceneState.h"
#include "shell/SaveFiles.h"

namespace knoll::TempSave {
namespace {

constexpr std::string_view kOwnerKey = "seed_id";
constexpr std::string_view kProbeKey = "justcheck";

TempSaveState& State() {
  return Statics<TempSaveState>();
}

/// The value under the key, or the default when the key is absent or the document cannot give it.
template <typename T>
T Get(std::string_view key, T fallback) {
  platform::SaveStore* store = Platform().store;
  if (store == nullptr || !FileNormal()) return fallback;
  try {
    if (store->KeyExists(key, file)) return store->Load<T>(key, file);
  } catch (const platform::StoreError& error) {
    platform::Log(std::string("temp 读取失败: ") + error.what());
  }
  return fallback;
}

template <typename T>
void Set(std::string_view key, const T& value) {
  platform::SaveStore* store = Platform().store;
  if (store == nullptr || !FileNormal()) return;
  try {
    store->Save(key, value, file);
  } catch (const platform::StoreError& error) {
    platform::Log(std::string("temp 写入失败: ") + error.what());
  }
}

}  // namespace

bool FileNormal() {
  const std::string& seedId = EntreStatics().seed_id;
  if (State().alreadyCheck || seedId.empty()) return true;
  platform::SaveStore* store = Platform().store;
  if (store == nullptr) return false;
  try {
    if (SaveFiles::RepairAsked(*store, SaveFiles::kRepairTemp)) {
      store->DeleteFile(SaveFiles::kRepairTemp);
      SaveFiles::SetAside(*store, file);
    }
    store->KeyExists(kProbeKey, file);
    if (store->KeyExists(kOwnerKey, file)) {
      // A document of another hill goes whole; the new one is claimed at the next run's check.
      if (store->Load<std::string>(kOwnerKey, file) != seedId) store->DeleteFile(file);
    } else {
      store->Save(kOwnerKey, seedId, file);
    }
  } catch (const platform::StoreError&) {
    try {
      SaveFiles::AskRepair(*store, SaveFiles::kRepairTemp);
    } catch (const platform::StoreError&) {
      // The flag could not be written either; the next run meets the same damage and tries again.
    }
    platform::Log("存档temp损坏，下次进入时删除");
    if (Platform().quit) Platform().quit();
    return false;
  }
  State().alreadyCheck = true;
  return true;
}

int GetInt(std::string_view key, int defautevalue) {
  return Get<int>(key, defautevalue);
}
std::string GetString(std::string_view key, std::string_view defautevalue) {
  return Get<std::string>(key, std::string(defautevalue));
}
float GetFloat(std::string_view key, float defautevalue) {
  return Get<float>(key, defautevalue);
}
void SetInt(std::string_view key, int value) {
  Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

}  // namespace knoll::TempSave
