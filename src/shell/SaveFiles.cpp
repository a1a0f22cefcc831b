#include "shell/SaveFiles.h"

#include "platform/store/SaveStore.h"

namespace knoll::SaveFiles {

std::string SetAsideName(std::string_view file) {
  return std::string(file) + ".damaged";
}

void SetAside(platform::SaveStore& store, std::string_view file) {
  if (store.FileExists(file)) store.MoveFile(file, SetAsideName(file));
}

bool RepairAsked(platform::SaveStore& store, std::string_view flagFile) {
  try {
    return store.KeyExists(kRepairKey, flagFile);
  } catch (const platform::StoreError&) {
    // A flag is only ever written to ask for a repair, so a damaged one still asks; it goes aside so that
    // it cannot stop every later start.
    SetAside(store, flagFile);
    return true;
  }
}

void AskRepair(platform::SaveStore& store, std::string_view flagFile) {
  try {
    store.Save(kRepairKey, true, flagFile);
  } catch (const platform::StoreError&) {
    SetAside(store, flagFile);
    store.Save(kRepairKey, true, flagFile);
  }
}

}  // namespace knoll::SaveFiles
