#pragma once

namespace knoll {

/// What the settings publish for the run.
struct SettingMasterState {
  /// Every sound is muted.
  bool sound_mute = false;
};

}  // namespace knoll
