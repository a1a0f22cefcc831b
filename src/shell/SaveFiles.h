#pragma once

#include <string>
#include <string_view>

namespace knoll::platform {
class SaveStore;
}

namespace knoll::SaveFiles {

// The save documents of the data folder.
inline constexpr std::string_view kMain = "Save1.hlf";
inline constexpr std::string_view kFriends = "Save2.hlf";
inline constexpr std::string_view kShare = "Hill.hlf";
inline constexpr std::string_view kTemp = "temp.hlf";
/// The store's own copy of the main document.
inline constexpr std::string_view kMainBackup = "Save1.hlf.bac";
/// The folder of the daily copy of that backup.
inline constexpr std::string_view kBackupFolder = "backup";

// Repair flags: each holds the one key "restore" when its document is to be repaired at the next start.
inline constexpr std::string_view kRepairMain = "fix.hlf";
inline constexpr std::string_view kRepairFriends = "fix2.hlf";
inline constexpr std::string_view kRepairTemp = "fix_temp.hlf";
inline constexpr std::string_view kRepairKey = "restore";

/// Where a damaged document is kept once it is set aside.
std::string SetAsideName(std::string_view file);

/// Moves a damaged document out of the way under its set-aside name, so that a repair never destroys what
/// might still be rescued. A document that is not there is left alone. Raises StoreError when the move fails.
void SetAside(platform::SaveStore& store, std::string_view file);

/// Whether the flag document asks for a repair. A flag that does not open is set aside and asks for it.
bool RepairAsked(platform::SaveStore& store, std::string_view flagFile);
/// Asks for a repair at the next start, over a damaged flag too; raises when the flag cannot be written.
void AskRepair(platform::SaveStore& store, std::string_view flagFile);

}  // namespace knoll::SaveFiles
