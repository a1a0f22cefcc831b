/*
 * Turns a seed parcel into one line of text and back, and builds the merchant's words around it.
 * Writing joins the fields as they are, so the checks lie in reading: the text is split at its
 * separators, the tree decides whether the parcel counts, and a bad language only falls back to 0.
 * The remaining functions choose between a phrase with a verse and one without.
 */
#include "neighbours/SeedParcel.h"

#include <charconv>
#include <vector>

#include "collection/GetCardState.h"
#include "collection/MenuFormat.h"
#include "neighbours/NeighbourHill.h"

namespace knoll {
namespace {

constexpr int kLanguages = 4;
constexpr std::size_t kLeastParts = 4;

// Empty pieces are kept, so "a;;b" gives three parts and "" gives one. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text must be the number: "12x", " 3" and "" give none, as does a value too large for
// int.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ParcelText(const SeedParcel& parcel) {
  return parcel.name + ";" + std::to_string(parcel.tree) + ";" + parcel.id + ";" +
         std::to_string(parcel.langue) + ";" + parcel.poemRow.value_or("");
}

std::optional<SeedParcel> ReadParcel(std::string_view text) {
  const std::vector<std::string_view> parts = Parts(text);
  if (parts.size() < kLeastParts) return std::nullopt;
  const std::optional<int> tree = Number(parts[1]);
  if (!tree || *tree < GetCardState::validIndexMin || *tree > GetCardState::validIndexMax)
    return std::nullopt;
  SeedParcel parcel;
  parcel.name = UnmarkedWords(OneCharacterName(parts[0]));
  parcel.tree = *tree;
  parcel.id = std::string(parts[2]);
  const std::optional<int> langue = Number(parts[3]);
  parcel.langue = langue && *langue >= 0 && *langue < kLanguages ? *langue : 0;
  // An empty fifth part still sets the row, so a parcel written without one comes back with ""
  // instead of none.
  if (parts.size() > kLeastParts) parcel.poemRow = std::string(parts[4]);
  return parcel;
}

// Home 7 with a count of 5 gives 7 % 5 = 2; a count of 0 or less leaves the home depot unchanged.
int DepotFor(int home, int maxDepot) {
  return maxDepot > 0 && home > maxDepot ? home % maxDepot : home;
}

std::string ReceiptWords(std::string_view name, std::string_view verse) {
  std::string words = MenuFormat("seed-receipt", {std::string(name)});
  if (!verse.empty()) words += MenuFormat("seed-receipt-verse", {std::string(verse)});
  return words;
}

std::string GiftWords(std::string_view name, std::string_view treeName, std::string_view verse) {
  std::string words = MenuFormat("seed-gift", {std::string(treeName), std::string(name)});
  if (!verse.empty()) words += MenuFormat("seed-gift-verse", {std::string(verse)});
  return words;
}

std::string GreetingWords(std::string_view name) {
  return MenuFormat("seed-greet", {std::string(name)});
}

}  // namespace knoll
