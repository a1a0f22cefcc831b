#pragma once

#include <string>
#include <string_view>

#include "platform/store/SaveStore.h"

namespace knoll::platform {

/// Small settings, dates and counters by key: texts, whole numbers and fractions. They are sealed like
/// the save documents, in one document of the data folder, since they hold an account code and a birth
/// date. Reading never fails: a missing key, a value of another type or a document that does not open
/// gives the fallback. A document that does not open is set aside whole at the next write, so that it
/// is never overwritten.
class PreferenceStore {
 public:
  static constexpr std::string_view kFile = "prefs.hlf";
  static constexpr std::string_view kSetAsideFile = "prefs.hlf.damaged";

  explicit PreferenceStore(SaveStore& store) : store_(store) {}

  std::string GetString(std::string_view key, std::string_view fallback = "");
  int GetInt(std::string_view key, int fallback = 0);
  float GetFloat(std::string_view key, float fallback = 0.0f);
  bool HasKey(std::string_view key);

  /// Each change is written at once. A write that fails, as on a full disk, is logged and changes
  /// nothing: the key keeps what the file holds, and the call says false.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool DeleteKey(std::string_view key);

 private:
  Json Read(std::string_view key);
  bool Write(std::string_view key, Json value);
  /// Moves a document that does not open out of the way of the next write.
  void SetAsideWhenDamaged();

  SaveStore& store_;
};

}  // namespace knoll::platform
