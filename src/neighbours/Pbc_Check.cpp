/*
 * Holds the field hooks, timing and masking that both word filters use, and the filter of the
 * built-in list. Prepare reads that list from the asset folder into shared state at first need,
 * and the entry points that may come first call it themselves. Without a valid list, text passes
 * unmasked.
 */
#include "neighbours/Pbc_Check.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiInputField.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "shell/LocalizasionState.h"

namespace knoll {
namespace {

WordListsState& Lists() {
  return Statics<WordListsState>();
}

}  // namespace

void HookWordCheck(UiInputField& field, Subscription& changed, Subscription& ended,
                   const std::function<void(bool)>& check) {
  // Each handler keeps its own copy of the check, so the caller's function object may be gone by
  // the time an event comes. True means typing, false the end of editing.
  changed = field.onValueChanged.Subscribe([check](const std::string&) { check(true); });
  ended = field.onEndEdit.Subscribe([check](const std::string&) { check(false); });
}

// Limits checks while typing to one per kTypingCheckSeconds, unless every change is to be checked.
// The end of editing passes regardless of the time, so the finished text is checked even right
// after a skipped change. A refused check leaves check_time alone, so steady typing cannot put the
// next one off.
bool WordCheckDue(bool while_input, bool everyChange, double now, double& check_time) {
  if (while_input && !everyChange && now - check_time < Pbc_Check::kTypingCheckSeconds) return false;
  check_time = now;
  return true;
}

void MaskField(UiInputField& field, const std::vector<std::string>& words, bool while_input) {
  const std::string masked = MaskWords(field.Value(), words, while_input);
  // Text that masking leaves as it was is not written back to the field.
  if (masked != field.Value()) field.SetValue(masked);
}

void Pbc_Check::Prepare() {
  WordListsState& lists = Lists();
  if (lists.builtInRead) return;
  // Set before the read, so a missing or invalid list is tried once and not again at each call.
  lists.builtInRead = true;
  Services& services = Platform();
  if (!services.files) return;
  const platform::FileContents file = services.files->ReadFile(services.assetDir / kListFile);
  if (file.error) {
    platform::Log("内置词表读取失败");
    return;
  }
  lists.my_checkwords = UnpackWordList(file.bytes, kBuiltInCheckWord);
  if (!lists.my_checkwords) platform::Log("内置词表无效");
}

std::string Pbc_Check::Clean(std::string_view becheck) {
  Prepare();
  const WordListsState& lists = Lists();
  if (!lists.my_checkwords) return std::string(becheck);
  return MaskWords(std::string(becheck), *lists.my_checkwords);
}

bool Pbc_Check::ContainForbiddenWord(std::string_view origin_string) {
  Prepare();
  const WordListsState& lists = Lists();
  if (!lists.my_checkwords) return false;
  if (ContainsWord(origin_string, *lists.my_checkwords)) return true;
  // The downloaded list counts only in the China edition and once a Pbc filter has loaded it;
  // Clean uses the built-in list alone.
  return Statics<LocalizasionState>().china && lists.word && ContainsWord(origin_string, *lists.word);
}

void Pbc_Check::Started() {
  Prepare();
  if (UiInputField* field = becheck_inputfield.get())
    HookWordCheck(*field, changed_, ended_, [this](bool while_input) { OnValueChanging(while_input); });
}

void Pbc_Check::OnValueChanging(bool while_input) {
  if (!WordCheckDue(while_input, checkWhileInput, world().Time().game, check_time)) return;
  const WordListsState& lists = Lists();
  if (!lists.my_checkwords) return;
  if (UiInputField* field = becheck_inputfield.get()) MaskField(*field, *lists.my_checkwords, while_input);
}

}  // namespace knoll
