#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/Json.h"

namespace knoll::platform {

/// The largest document the store writes or reads; a longer file is refused before it is opened.
inline constexpr std::size_t kMaxDocumentBytes = 64 * 1024 * 1024;

/// How deep a single value may nest inside a document.
inline constexpr int kMaxValueDepth = kJsonMaxDepth - 2;

/// The plain form of a document's values (a JSON object from key to value), before sealing: JSON text
/// that carries the version of its format.
std::string EncodeDocument(const Json& values);

/// The values of a plain document, or nothing when it is not one of a version this build reads.
/// Every length and depth is bounded, since documents also come from other players.
std::optional<Json> DecodeDocument(std::string_view plain);

/// How many arrays and objects nest in the value (a number or a text is 0 deep).
int NestingDepth(const Json& value);

}  // namespace knoll::platform
