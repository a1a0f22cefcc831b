#pragma once

#include <charconv>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/store/DateTime.h"

namespace knoll::platform {

/// JSON that keeps its object members in the order they were added.
using Json = nlohmann::ordered_json;

/// Enough for every record the game writes, and small enough that hostile text cannot exhaust a stack.
inline constexpr int kJsonMaxDepth = 64;

/// Reads untrusted JSON text: nothing when it is not JSON, nests deeper than `maxDepth`, or holds
/// text that is not UTF-8. Never throws.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = kJsonMaxDepth);

/// Compact JSON text that never throws: text that is not UTF-8 is written with replacement characters.
std::string WriteJson(const Json& value);

/// The value that a JSON text of a whole number names, or nothing when the text is anything else.
template <typename Number>
std::optional<Number> ReadDecimal(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A date is saved as its local ISO text.
void to_json(Json& json, const DateTime& time);
void from_json(const Json& json, DateTime& time);

}  // namespace knoll::platform

// How the library's value types look as JSON inside the game's records: a vector is the array of its
// components, and a map whose keys are whole numbers or enums is an object keyed by each key's decimal.
namespace nlohmann {

template <glm::length_t Length, typename Component, glm::qualifier Precision>
struct adl_serializer<glm::vec<Length, Component, Precision>> {
  using Vector = glm::vec<Length, Component, Precision>;

  template <typename BasicJson>
  static void to_json(BasicJson& json, const Vector& vector) {
    json = BasicJson::array();
    for (glm::length_t i = 0; i < Length; ++i) json.push_back(vector[i]);
  }

  template <typename BasicJson>
  static void from_json(const BasicJson& json, Vector& vector) {
    if (!json.is_array() || json.size() != static_cast<std::size_t>(Length))
      throw std::invalid_argument("a vector of " + std::to_string(Length) + " numbers was expected");
    for (glm::length_t i = 0; i < Length; ++i)
      vector[i] = json.at(static_cast<std::size_t>(i)).template get<Component>();
  }
};

template <typename Key, typename Value, typename Compare, typename Allocator>
struct adl_serializer<std::map<Key, Value, Compare, Allocator>,
                      std::enable_if_t<std::is_integral_v<Key> || std::is_enum_v<Key>>> {
  using Map = std::map<Key, Value, Compare, Allocator>;
  using Number = typename std::conditional_t<std::is_enum_v<Key>, std::underlying_type<Key>,
                                             std::type_identity<Key>>::type;

  template <typename BasicJson>
  static void to_json(BasicJson& json, const Map& map) {
    json = BasicJson::object();
    for (const auto& [key, value] : map) json[std::to_string(static_cast<Number>(key))] = value;
  }

  template <typename BasicJson>
  static void from_json(const BasicJson& json, Map& map) {
    if (!json.is_object()) throw std::invalid_argument("a map was expected");
    map.clear();
    for (const auto& [text, value] : json.items()) {
      const auto key = knoll::platform::ReadDecimal<Number>(text);
      if (!key) throw std::invalid_argument("a map key is not a whole number: " + text);
      map.emplace(static_cast<Key>(*key), value.template get<Value>());
    }
  }
};

}  // namespace nlohmann
