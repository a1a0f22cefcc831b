#pragma once

#include <string>
#include <string_view>

namespace knoll {

/// What the temp document's facade keeps for the run.
struct TempSaveState {
  /// The integrity and ownership check of the temp document has passed in this run.
  bool alreadyCheck = false;
};

/// Typed values by key in the temp document, the small per-install state of the current hill. The
/// document is checked once per run, as soon as the hill id is known: one that belongs to another hill is
/// emptied, and one that does not open is set aside at the next start while this run quits.
namespace TempSave {

inline constexpr std::string_view file = "temp.hlf";

int GetInt(std::string_view key, int defautevalue);
std::string GetString(std::string_view key, std::string_view defautevalue);
float GetFloat(std::string_view key, float defautevalue);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void SetFloat(std::string_view key, float value);

/// The once-per-run check; true when the document may be used.
bool FileNormal();

}  // namespace TempSave
}  // namespace knoll
