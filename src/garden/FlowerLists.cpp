#include <string>

#include "engine/Services.h"
#include "garden/FlowerMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"

namespace knoll {
namespace {

constexpr const char* kFlowersKey = "all_flowers";
constexpr const char* kChampignonsKey = "all_champigons";

/// Reads one saved list into `list`. A value that is no list is damage, not an empty hill: the list stays as
/// it is and `loaded` stays clear, so it is never written over.
template <class Info>
void LoadList(const char* key, std::vector<std::shared_ptr<Info>>& list, bool& loaded) {
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists(key)) {
      const platform::Json saved = store.Get(key, platform::SaveStore::kMainDocument);
      if (!saved.is_array()) {
        platform::Log(std::string("列表已损坏：") + key);
        return;
      }
      list = ReadRecordList<Info>(saved);
    }
    loaded = true;
  } catch (const std::exception& error) {
    platform::Log(std::string("读取失败：") + key + " " + error.what());
  }
}

template <class Info>
void SaveList(const char* key, const std::vector<std::shared_ptr<Info>>& list, bool loaded) {
  if (!loaded) {
    platform::Log(std::string("列表还没有读取，不保存：") + key);
    return;
  }
  try {
    Platform().store->Put(key, RecordListJson(list), platform::SaveStore::kMainDocument);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存失败：") + key + " " + error.what());
  }
}

}  // namespace

void LoadFlowerLists() {
  FlowerMasterState& state = FlowerStatics();
  LoadList(kFlowersKey, state.all_flowers, state.flowersLoaded);
  LoadList(kChampignonsKey, state.all_champigons, state.champignonsLoaded);
}

void SaveAllFlowers() {
  const FlowerMasterState& state = FlowerStatics();
  SaveList(kFlowersKey, state.all_flowers, state.flowersLoaded);
}

void SaveAllChampigons() {
  const FlowerMasterState& state = FlowerStatics();
  SaveList(kChampignonsKey, state.all_champigons, state.champignonsLoaded);
}

}  // namespace knoll
