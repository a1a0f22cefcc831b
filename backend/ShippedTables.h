#pragma once

#include <string_view>

namespace knoll::backend {

/// The tables of backend/tables/, built into the server so that it needs no files beside it.
extern const std::string_view kShippedAnnounce;
extern const std::string_view kShippedAds;
extern const std::string_view kShippedPlot;
extern const std::string_view kShippedWordList;

}  // namespace knoll::backend
