#include "platform/store/Json.h"

namespace knoll::platform {
namespace {

/// Whether the text opens more arrays and objects at once than `maxDepth`, strings not counted.
/// The check comes before parsing, so that hostile nesting is refused before any of it is built.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
  if (NestsDeeperThan(text, maxDepth)) return std::nullopt;
  try {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void to_json(Json& json, const DateTime& time) {
  json = time.ToIso();
}

void from_json(const Json& json, DateTime& time) {
  const auto parsed = json.is_string() ? DateTime::FromIso(json.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) throw std::invalid_argument("a date was expected: " + WriteJson(json));
  time = *parsed;
}

}  // namespace knoll::platform
