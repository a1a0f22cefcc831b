#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace knoll::wire {

using Json = nlohmann::ordered_json;

/// Field readers for the records. Each demands that the key is there with the right type and throws
/// Json::type_error or Json::out_of_range otherwise; an unset string or array is null on the wire.
void Read(const Json& object, const char* key, int& value);
void Read(const Json& object, const char* key, std::int64_t& value);
void Read(const Json& object, const char* key, std::optional<std::string>& value);

/// Writes an unset string as null.
void Write(Json& object, const char* key, const std::optional<std::string>& value);
void Write(Json& object, const char* key, std::int64_t value);

/// Reads a key that must hold an object, for records nested in records.
const Json& Member(const Json& object, const char* key);

template <typename T>
void Read(const Json& object, const char* key, std::optional<std::vector<T>>& value) {
  const Json& array = object.at(key);
  if (array.is_null()) {
    value.reset();
    return;
  }
  if (!array.is_array()) throw Json::type_error::create(302, std::string(key) + " is not an array", &array);
  std::vector<T> items;
  for (const Json& item : array) items.push_back(item.template get<T>());
  value = std::move(items);
}

template <typename T>
void Write(Json& object, const char* key, const std::optional<std::vector<T>>& value) {
  object[key] = value ? Json(*value) : Json(nullptr);
}

}  // namespace knoll::wire
