#pragma once

namespace knoll {

/// The order in which the interface's canvases are drawn over the world, lowest first. One list, so that
/// what lies over what can be read in one place.
namespace canvas_order {
inline constexpr int kGarden = 10;     // the hill's own controls and the seed panel
inline constexpr int kPanels = 50;     // the house menu, settings, quit question, announcement bubble
inline constexpr int kShop = 52;       // the merchant's words, his panels and his lottery box
inline constexpr int kLetters = 53;    // a letter on its paper, the books, over the house menu
inline constexpr int kCards = 55;      // the new cards and the hour panel, over the announcement bubble
inline constexpr int kRest = 85;       // the rest cover, under the toast that pays for the rest
inline constexpr int kToast = 90;      // a short message over any open panel
inline constexpr int kCover = 100;     // the start-up's black cover, picker, guide and offline panel
inline constexpr int kBoard = 105;     // the start-up's board with the version, beside the cover's panels
inline constexpr int kIdentity = 110;  // the identity check and the minors' notices, over everything
}  // namespace canvas_order

}  // namespace knoll
