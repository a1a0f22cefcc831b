/*
 * Fills numbered places in texts and shortens large counts for display.
 */
#include "collection/MenuFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr int kHundred = 100;

}  // namespace

std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // The values are passed as text, so a number format such as {0:d} in the text throws and the raw
  // text is returned.
  for (const std::string& value : values) store.push_back(value);
  try {
    return fmt::vformat(text, store);
  } catch (const fmt::format_error&) {
    return std::string(text);
  }
}

std::string MenuFormat(std::string_view key, const std::vector<std::string>& values) {
  return FillIn(ReadMenuCsv::GetContent(key), values);
}

std::string CountText(int count) {
  // Exactly 100 is still written out; 101 becomes ">100".
  return count > kHundred ? ">100" : std::to_string(count);
}

}  // namespace knoll
