#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class AudioSource;

/// The settings panel of the hill: the switches of the music, the sound effects, hill sharing and the comment
/// mailbox. Each switch has two buttons: the "On" one shows while the thing is off, the "Off" one while it is
/// on. Music, sharing and the mailbox are kept as preferences (1 on, 0 off); muted sounds last for the run.
class SettingMaster : public Component {
 public:
  std::string music_switch = "music_switch";
  std::string hill_share = "hill_share";
  std::string mailbox = "mailbox";
  Ref<Object> musicOn, musicOff, diaryOn, diaryOff, hillOn, hillOff, soundOn, soundOff, mailboxOn, mailboxOff;
  /// The background music; the music component's own source when not set.
  Ref<AudioSource> music;
  Ref<Object> diaryButton;
  /// The parent of every sound-effect source; the sound component's object when not set.
  Ref<Object> soundMaster;

  void Created() override;

  void Mute();
  void MuteOff();
  void MusicOff();
  void MusicOn();
  void HillShareOff();
  void HillShareOn();
  void MailOff();
  void MailOn();
  void DiaryOn() {}
  void DiaryOff() {}

 private:
  AudioSource* Music() const;
  Object* Sounds() const;
  void MuteSounds(bool muted) const;
  /// Shows the button that turns the thing on while it is off, and the other while it is on.
  static void ShowSwitch(const Ref<Object>& onButton, const Ref<Object>& offButton, bool on);
};

}  // namespace knoll
