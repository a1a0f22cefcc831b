/*
 * Copies the tree list of the share save into the main save at start, leaves that save alone when
 * the list is no array, and logs failures.
 */
#include "letters/HillToNormal.h"

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/SaveFiles.h"

namespace knoll {

void HillToNormal::Started() {
  try {
    platform::SaveStore& store = *Platform().store;
    const platform::Json trees = store.Get("neighbor_trees", SaveFiles::kShare);
    if (trees.is_array()) store.Put("all_my_trees", trees, SaveFiles::kMain);
  } catch (const std::exception& error) {
    platform::Log(std::string("复制邻居的树失败：") + error.what());
  }
}

}  // namespace knoll
