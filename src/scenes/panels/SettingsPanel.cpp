#include "scenes/panels/SettingsPanel.h"

#include <functional>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/neighbours/CommentPanels.h"
#include "scenes/panels/PanelParts.h"
#include "scenes/sky/RainSetting.h"
#include "shell/JumpToUri.h"
#include "shell/LocalizasionState.h"
#include "shell/PrivacyPolicyButton.h"
#include "shell/SettingMaster.h"
#include "shell/VersionNum.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaper{1000, 1400};
// The house menu stays open beneath the settings; the paper stands clear of its plank.
constexpr float kAboveHouseMenu = 130;
constexpr float kFirstRow = 370;
constexpr float kRowStep = 175;
constexpr glm::vec2 kLabel{520, 140};
constexpr float kLabelX = -170;
constexpr glm::vec2 kSwitch{280, 120};
constexpr float kSwitchX = 290;
constexpr Color kOnTint{0.86f, 1, 0.88f, 1};
constexpr Color kOffTint{0.72f, 0.7f, 0.68f, 1};

/// One switch: the button shown while the thing is on turns it off, and the other turns it on.
struct Switch {
  const char* name;  // of the targets: name + "-off" and name + "-on"
  const char* label;
  Ref<Object> SettingMaster::*onButton;
  Ref<Object> SettingMaster::*offButton;
  void (SettingMaster::*turnOn)();
  void (SettingMaster::*turnOff)();
};

constexpr Switch kSwitches[] = {
    {"music", "set-music", &SettingMaster::musicOn, &SettingMaster::musicOff, &SettingMaster::MusicOn,
     &SettingMaster::MusicOff},
    {"sound", "set-sound", &SettingMaster::soundOn, &SettingMaster::soundOff, &SettingMaster::MuteOff,
     &SettingMaster::Mute},
    {"share", "set-share", &SettingMaster::hillOn, &SettingMaster::hillOff, &SettingMaster::HillShareOn,
     &SettingMaster::HillShareOff},
    {"mailbox", "set-mailbox", &SettingMaster::mailboxOn, &SettingMaster::mailboxOff, &SettingMaster::MailOn,
     &SettingMaster::MailOff},
};

void Bind(UiButton& button, SettingMaster& settings, void (SettingMaster::*handler)()) {
  OnClick(button, [master = Ref<SettingMaster>(&settings), handler] {
    if (master) (master.get()->*handler)();
  });
}

}  // namespace

Object& BuildSettingsPanel(World& world, Object& canvas) {
  Object& veil = panel::Modal(world, canvas, "settings-panel");
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", {0, kAboveHouseMenu}, kPaper);
  // The switches are read when the hill starts, not when the panel first opens, since others read them.
  SettingMaster& settings = world.Create("settings-master", &canvas).Add<SettingMaster>();
  panel::Label(world, paper, "b-settings", {0, 580}, {800, 120}, 72);

  float y = kFirstRow;
  for (const Switch& row : kSwitches) {
    UiText& label = panel::Label(world, paper, row.label, {kLabelX, y}, kLabel, 54);
    label.align = TextAlign::Left;
    UiButton& off = panel::TextButton(world, paper, std::string(row.name) + "-off", "set-on", {kSwitchX, y},
                                      kSwitch, kOnTint);
    UiButton& on = panel::TextButton(world, paper, std::string(row.name) + "-on", "set-off", {kSwitchX, y},
                                     kSwitch, kOffTint);
    on.object().SetActive(false);
    settings.*row.offButton = &off.object();
    settings.*row.onButton = &on.object();
    Bind(off, settings, row.turnOff);
    Bind(on, settings, row.turnOn);
    y -= kRowStep;
  }
  BuildRainSetting(world, paper, y);

  Object& version = widgets::Node(world, paper, "version", {0, -480}, {800, 70});
  UiText& versionText = version.Add<UiText>();
  versionText.fontSize = 38;
  versionText.color = widgets::kInk.WithAlpha(0.7f);
  versionText.align = TextAlign::Center;
  version.Add<VersionNum>();

  // The privacy policy shows in the China edition only; elsewhere the account stands alone in the middle.
  const bool china = LocalizasionStatics().china;
  panel::TextButton(world, paper, "account", "b-account", {china ? -230.0f : 0.0f, -580}, {420, 100});
  UiButton& privacy = panel::TextButton(world, paper, "privacy", "b-privacy", {230, -580}, {420, 100});
  privacy.object().Add<JumpToUri>().id = "privacy";
  privacy.object().Add<PrivacyPolicyButton>();

  UiButton& close = widgets::Button(world, paper, "settings-close", "Buttons/close", {440, 640}, {130, 130});
  panel::Hides(close, veil);
  BuildWordListPanel(world, canvas, paper, {-440, 640});
  return veil;
}

}  // namespace knoll
