/*
 * Carries out the switches for music, sound, hill sharing and the mailbox, keeping audio, shared
 * state, preferences and buttons in step. Creation restores the earlier choices by applying just
 * the ones that are off. Music, sharing and mailbox choices go to the preferences; the sound mute
 * is held in shared state and also silences the music, so whether music is heard depends on both.
 */
#include "shell/SettingMaster.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "letters/DiaryState.h"
#include "platform/store/PreferenceStore.h"
#include "shell/MusicMaster.h"
#include "shell/SettingMasterState.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;

SettingMasterState& Settings() {
  return Statics<SettingMasterState>();
}

bool PreferenceOn(const std::string& key) {
  // An unset key counts as on, and so does any value but 0.
  return Platform().prefs->GetInt(key, kOn) != kOff;
}

void SetPreference(const std::string& key, bool on) {
  Platform().prefs->SetInt(key, on ? kOn : kOff);
}

}  // namespace

void SettingMaster::Created() {
  SettingMasterState& settings = Settings();
  if (!PreferenceOn(music_switch)) {
    if (AudioSource* source = Music()) source->SetMuted(true);
    ShowSwitch(musicOn, musicOff, false);
  }
  if (!PreferenceOn(hill_share)) {
    settings.hill_sharing = false;
    ShowSwitch(hillOn, hillOff, false);
  }
  if (settings.sound_mute) Mute();
  if (!PreferenceOn(mailbox)) {
    settings.mailbox_open = false;
    ShowSwitch(mailboxOn, mailboxOff, false);
  }
}

void SettingMaster::Mute() {
  // The music preference is left alone, so that MuteOff can bring back the right choice.
  MuteSounds(true);
  Settings().sound_mute = true;
  ShowSwitch(soundOn, soundOff, false);
}

void SettingMaster::MuteOff() {
  MuteSounds(false);
  // Unmuting the sounds has also unmuted the music, so the music's own choice has to be applied
  // afterwards.
  const bool musicWanted = PreferenceOn(music_switch);
  if (AudioSource* source = Music()) source->SetMuted(!musicWanted);
  ShowSwitch(musicOn, musicOff, musicWanted);
  ShowSwitch(soundOn, soundOff, true);
  Settings().sound_mute = false;
}

void SettingMaster::MusicOff() {
  SetPreference(music_switch, false);
  // The music falls silent at once; the music component reads the preference when it next starts.
  if (AudioSource* source = Music()) source->SetMuted(true);
  ShowSwitch(musicOn, musicOff, false);
}

void SettingMaster::MusicOn() {
  SetPreference(music_switch, true);
  // While sound is muted the choice is stored and shown, but the music stays silent until MuteOff.
  if (AudioSource* source = Music()) source->SetMuted(Settings().sound_mute);
  ShowSwitch(musicOn, musicOff, true);
}

void SettingMaster::HillShareOff() {
  Settings().hill_sharing = false;
  SetPreference(hill_share, false);
  CancelShareDiary();
  ShowSwitch(hillOn, hillOff, false);
}

void SettingMaster::HillShareOn() {
  Settings().hill_sharing = true;
  SetPreference(hill_share, true);
  ShowSwitch(hillOn, hillOff, true);
}

void SettingMaster::MailOff() {
  SetPreference(mailbox, false);
  Settings().mailbox_open = false;
  ShowSwitch(mailboxOn, mailboxOff, false);
}

void SettingMaster::MailOn() {
  SetPreference(mailbox, true);
  Settings().mailbox_open = true;
  ShowSwitch(mailboxOn, mailboxOff, true);
}

AudioSource* SettingMaster::Music() const {
  // The component's own reference wins over the shared master; with neither, the result is null
  // and callers skip the music.
  if (music) return music.get();
  const MusicMaster* master = Statics<MusicMasterState>().instance.get();
  return master ? master->musicSource.get() : nullptr;
}

Object* SettingMaster::Sounds() const {
  if (soundMaster) return soundMaster.get();
  const SoundMaster* master = Statics<SoundMasterState>().instance.get();
  return master ? &master->object() : nullptr;
}

void SettingMaster::MuteSounds(bool muted) const {
  if (Object* sounds = Sounds())
    for (AudioSource* source : sounds->GetAllInChildren<AudioSource>(true)) source->SetMuted(muted);
  // The music is one of the sounds wherever its object sits.
  if (AudioSource* source = Music()) source->SetMuted(muted);
}

void SettingMaster::ShowSwitch(const Ref<Object>& onButton, const Ref<Object>& offButton, bool on) {
  // Each button offers the change, so the on button shows while the setting is off.
  if (onButton) onButton->SetActive(!on);
  if (offButton) offButton->SetActive(on);
}

}  // namespace knoll
