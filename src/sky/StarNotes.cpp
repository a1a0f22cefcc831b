/*
 * Reads and writes the star notes as a list of plain integers in the save store. Standard
 * exceptions from the store are caught and logged, so a failed read gives an empty list and a
 * failed save doesn't stop the caller.
 */
#include "sky/StarNotes.h"

#include <exception>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"

namespace knoll {

std::vector<Stars> LoadStarNotes() {
  std::vector<Stars> notes;
  try {
    platform::SaveStore& store = *Platform().store;
    if (!store.KeyExists("my_starNotes")) return notes;
    const auto saved = store.Load<std::vector<int>>("my_starNotes");
    if (saved.size() > kMostStarNotes) return notes;
    for (int value : saved)
      if (IsConstellation(value)) notes.push_back(static_cast<Stars>(value));
  } catch (const std::exception& error) {
    platform::Log(std::string("星座笔记读取失败：") + error.what());
  }
  return notes;
}

void SaveStarNotes(const std::vector<Stars>& notes, const std::string& date) {
  std::vector<int> values;
  for (Stars note : notes) values.push_back(static_cast<int>(note));
  try {
    platform::SaveStore& store = *Platform().store;
    // The enum's numbers are what is stored, so renumbering a constellation would change what old
    // saves mean. If this write throws, the date isn't written either.
    store.Save("my_starNotes", values);
    store.Save("noteDate", date);
  } catch (const std::exception& error) {
    platform::Log(std::string("星座笔记保存失败：") + error.what());
  }
}

}  // namespace knoll
