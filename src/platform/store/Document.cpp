#include "platform/store/Document.h"

#include <algorithm>

namespace knoll::platform {
namespace {

constexpr int kFormatVersion = 1;
constexpr std::string_view kFormatMember = "format";
constexpr std::string_view kValuesMember = "values";

}  // namespace

std::string EncodeDocument(const Json& values) {
  // The values are written where they lie rather than copied into a document first: a full hill holds
  // thousands of records, and copying them cost a fifth of a save.
  std::string text = "{\"";
  text += kFormatMember;
  text += "\":" + std::to_string(kFormatVersion) + ",\"";
  text += kValuesMember;
  text += "\":" + WriteJson(values) + "}";
  return text;
}

std::optional<Json> DecodeDocument(std::string_view plain) {
  if (plain.size() > kMaxDocumentBytes) return std::nullopt;
  std::optional<Json> document = ParseJson(plain);
  if (!document || !document->is_object() || document->size() != 2) return std::nullopt;
  const auto format = document->find(kFormatMember);
  const auto values = document->find(kValuesMember);
  if (format == document->end() || *format != kFormatVersion || values == document->end() ||
      !values->is_object())
    return std::nullopt;
  return std::move(*values);
}

int NestingDepth(const Json& value) {
  if (!value.is_structured()) return 0;
  int deepest = 0;
  for (const Json& member : value) deepest = std::max(deepest, NestingDepth(member));
  return deepest + 1;
}

}  // namespace knoll::platform
