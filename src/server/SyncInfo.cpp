/*
 * Builds the JSON text whose hill hash, date and tree count Upload reads back before it overwrites
 * a cloud copy.
 */
#include "server/SyncInfo.h"

#include "platform/store/Digest.h"
#include "server/wire/Fields.h"
#include "shell/BasicMethod.h"

namespace knoll {

std::string SyncInfoText(std::string_view seedId, const platform::DateTime& boardTime,
                         std::string_view localId, std::optional<int> treeAmount) {
  wire::Json info = wire::Json::object();
  info["SaveFileId"] = platform::Md5Hex(seedId, platform::LetterCase::upper);
  info["Date"] = BasicMethod::DateToString(boardTime);
  info["Local"] = std::string(localId);
  // Without a count the key is left out, and Upload reads it as 0 trees.
  if (treeAmount) info["TreeAmount"] = *treeAmount;
  return info.dump();
}

}  // namespace knoll
