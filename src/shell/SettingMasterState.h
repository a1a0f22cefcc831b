#pragma once

namespace knoll {

/// What the settings publish for the run.
struct SettingMasterState {
  /// The player's hill is shared with neighbours.
  bool hill_sharing = true;
  /// Neighbours' comments are received.
  bool mailbox_open = true;
  /// Every sound effect is muted; kept for the run only.
  bool sound_mute = false;
};

}  // namespace knoll
