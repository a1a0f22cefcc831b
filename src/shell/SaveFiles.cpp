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
  return store.KeyExists(kRepairKey, flagFile);
}

void AskRepair(platform::SaveStore& store, std::string_view flagFile) {
  store.Save(kRepairKey, true, flagFile);
}

}  // namespace knoll::SaveFiles
