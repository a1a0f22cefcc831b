#include "server/wire/Fields.h"

#include <limits>

namespace knoll::wire {
namespace {

const Json& Typed(const Json& object, const char* key, bool ok(const Json&), const char* type) {
  if (!object.is_object()) throw Json::type_error::create(302, "the record is not an object", &object);
  const Json& value = object.at(key);
  if (!ok(value)) throw Json::type_error::create(302, std::string(key) + " is not " + type, &value);
  return value;
}

bool IsInteger(const Json& value) {
  return value.is_number_integer();
}
bool IsStringOrNull(const Json& value) {
  return value.is_string() || value.is_null();
}
bool IsObject(const Json& value) {
  return value.is_object();
}

}  // namespace

void Read(const Json& object, const char* key, std::int64_t& value) {
  const Json& number = Typed(object, key, IsInteger, "an integer");
  // An unsigned number above the signed range is refused rather than wrapped.
  if (number.is_number_unsigned() &&
      number.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    throw Json::out_of_range::create(406, std::string(key) + " is out of range", &number);
  value = number.get<std::int64_t>();
}

void Read(const Json& object, const char* key, int& value) {
  std::int64_t wide = 0;
  Read(object, key, wide);
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    throw Json::out_of_range::create(406, std::string(key) + " is out of range", &object);
  value = static_cast<int>(wide);
}

void Read(const Json& object, const char* key, std::optional<std::string>& value) {
  const Json& text = Typed(object, key, IsStringOrNull, "a string");
  value = text.is_null() ? std::nullopt : std::optional(text.get<std::string>());
}

void Write(Json& object, const char* key, const std::optional<std::string>& value) {
  object[key] = value ? Json(*value) : Json(nullptr);
}

void Write(Json& object, const char* key, std::int64_t value) {
  object[key] = value;
}

const Json& Member(const Json& object, const char* key) {
  return Typed(object, key, IsObject, "an object");
}

}  // namespace knoll::wire
