#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/DateTime.h"

namespace knoll {

/// The sync info that travels beside a cloud copy: which hill it is of (the MD5 of the hill id in upper-case
/// digits), the trusted day of the upload, the device it came from and, when the trees are known, how many
/// there are.
std::string SyncInfoText(std::string_view seedId, const platform::DateTime& boardTime,
                         std::string_view localId, std::optional<int> treeAmount);

}  // namespace knoll
