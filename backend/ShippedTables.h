#pragma once

#include <string_view>

namespace knoll::backend {

/// The server's text tables and word list, built into it so that it needs no files beside it.
extern const std::string_view kShippedAnnounce;
extern const std::string_view kShippedAds;
extern const std::string_view kShippedPlot;
extern const std::string_view kShippedWordList;

}  // namespace knoll::backend
