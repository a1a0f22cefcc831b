/*
 * Drives the back key and the settings panel through a small scene built for each run. Back
 * presses go through InputSystem and are handled in the next frame, where the open panels and
 * QuitGame compete for the same press; the list in GestureOffStatics decides which panel closes.
 * The settings tests call the switch methods directly, then use NewRun to tell what is saved in
 * the preferences from what lasts only for the run.
 */
#include <memory>

#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "letters/DiaryState.h"
#include "platform/store/PreferenceStore.h"
#include "shell/EntreSceneState.h"
#include "shell/GestureOffObject.h"
#include "shell/QuitGame.h"
#include "shell/SettingMaster.h"
#include "shell/SettingMasterState.h"
#include "shell/StopMoveCamera.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

class BackKeyTest : public test::GameHarness {
 protected:
  /// The quit component first or last in the frame, and the panels in either order.
  void Build(bool quitFirst, bool reversed) {
    // The input system is tied to one world, so it is made anew for each run, before the
    // components that listen for the key.
    input = std::make_unique<InputSystem>(*world);
    if (quitFirst) AddQuit();
    // Steps run in the order objects were made; reversed, the panel shown last steps first.
    Object& made1 = Panel("one");
    Object& made2 = Panel("two");
    first = reversed ? &made2 : &made1;
    second = reversed ? &made1 : &made2;
    if (!quitFirst) AddQuit();
    Frames(1);
  }
  Object& Panel(const char* name) {
    Object& panel = world->Create(name);
    panel.Add<GestureOffObject>();
    // Panels start hidden, so the later SetActive(true) calls alone decide the order in which they
    // were shown.
    panel.SetActive(false);
    return panel;
  }
  void AddQuit() {
    Object& hill = world->Create("hill");
    quit = &hill.Add<QuitGame>();
    quitPanel = &world->Create("quit");
    // The question is itself a panel that the back key can close, which is why a press while it is
    // open hides it.
    quitPanel->Add<GestureOffObject>();
    quitPanel->SetActive(false);
    quit->quitPanel = quitPanel;
  }
  void Back() {
    input->BackKey();
    // One frame per press: the key is handled in the step, not inside BackKey.
    Frames(1);
  }

  std::unique_ptr<InputSystem> input;
  QuitGame* quit = nullptr;
  Object* first = nullptr;
  Object* second = nullptr;
  Object* quitPanel = nullptr;
};

TEST_F(BackKeyTest, EachPressClosesThePanelShownLastAndNothingElse) {
  for (bool quitFirst : {false, true}) {
    for (bool reversed : {false, true}) {
      // Each of the four combinations gets a fresh run, and Build then sets all the object
      // pointers again. The two flags are streamed into the messages to show which combination
      // failed.
      NewRun();
      Build(quitFirst, reversed);
      // Shown first to last, whichever order their steps run in.
      first->SetActive(true);
      second->SetActive(true);
      Back();
      EXPECT_TRUE(first->ActiveSelf()) << quitFirst << reversed;
      EXPECT_FALSE(second->ActiveSelf());
      // One press does one thing. The question must stay hidden even when QuitGame steps after the
      // panel has closed in the same frame.
      EXPECT_FALSE(quitPanel->ActiveSelf());
      Back();
      EXPECT_FALSE(first->ActiveSelf());
      EXPECT_FALSE(quitPanel->ActiveSelf()) << quitFirst << reversed;
      // With nothing open the press asks to leave, and the next one closes that question.
      Back();
      EXPECT_TRUE(quitPanel->ActiveSelf());
      Back();
      EXPECT_FALSE(quitPanel->ActiveSelf());
      // A closed panel must also leave the list, or it would still count as open.
      EXPECT_TRUE(GestureOffStatics().sum.empty());
    }
  }
}

TEST_F(BackKeyTest, AMenuKeepsTheQuestionAwayAndANeighbourHillOnlyTellsTheWayHome) {
  Build(false, false);
  StopMoveCameraStatics().menusOn = true;
  Back();
  EXPECT_FALSE(quitPanel->ActiveSelf());
  // Cleared first, so that only the neighbour flag can hold the question back in the next press.
  StopMoveCameraStatics().menusOn = false;
  EntreStatics().neighbor = true;
  Back();
  EXPECT_FALSE(quitPanel->ActiveSelf());
  EntreStatics().neighbor = false;
  quit->Quit();
  // Called directly, Quit ends the game without asking. The count is exactly 1, so neither back
  // press above had quit.
  EXPECT_EQ(quits, 1);
}

class SettingsTest : public test::GameHarness {
 protected:
  SettingMaster& Build() {
    // The batch stays open until Build returns, so the references below are all assigned within
    // its scope.
    World::Batch batch(*world);
    // Both sources are children of this object, which lets one mute reach them together while the
    // music keeps a switch of its own.
    Object& sounds = world->Create("sounds");
    effect = &world->Create("effect", &sounds).Add<AudioSource>();
    music = &world->Create("music", &sounds).Add<AudioSource>();
    Object& panel = world->Create("settings");
    SettingMaster& settings = panel.Add<SettingMaster>();
    settings.soundMaster = &sounds;
    settings.music = music;
    for (Ref<Object>* button :
         {&settings.musicOn, &settings.musicOff, &settings.soundOn, &settings.soundOff, &settings.hillOn,
          &settings.hillOff, &settings.mailboxOn, &settings.mailboxOff}) {
      *button = &world->Create("button", &panel);
    }
    // As the scene is built: every thing on, so each "On" button hides.
    for (Ref<Object>* button : {&settings.musicOn, &settings.soundOn, &settings.hillOn, &settings.mailboxOn})
      (*button)->SetActive(false);
    return settings;
  }
  AudioSource* effect = nullptr;
  AudioSource* music = nullptr;
};

TEST_F(SettingsTest, SwitchesAreSavedAndReadBackAtTheNextStart) {
  SettingMaster& settings = Build();
  // Any index other than -1 would do; it makes the reset by HillShareOff visible.
  DiaryStatics().shared_index = 3;
  settings.MusicOff();
  settings.HillShareOff();
  settings.MailOff();
  // The fallback is 1, so a 0 can only come from a saved value.
  EXPECT_EQ(prefs->GetInt("music_switch", 1), 0);
  EXPECT_EQ(prefs->GetInt("hill_share", 1), 0);
  EXPECT_EQ(prefs->GetInt("mailbox", 1), 0);
  EXPECT_EQ(DiaryStatics().shared_index, -1);
  EXPECT_TRUE(music->Muted());

  NewRun();
  // The first panel belongs to the ended run, so the saved switches are read back through a new
  // one.
  SettingMaster& again = Build();
  Frames(1);
  const SettingMasterState& state = Statics<SettingMasterState>();
  EXPECT_FALSE(state.hill_sharing);
  EXPECT_FALSE(state.mailbox_open);
  EXPECT_TRUE(music->Muted());
  // A visible "On" button means the thing is off now, since each button shows the change it
  // offers.
  EXPECT_TRUE(again.musicOn->ActiveSelf());
  EXPECT_FALSE(again.musicOff->ActiveSelf());
  EXPECT_TRUE(again.mailboxOn->ActiveSelf());
  again.HillShareOn();
  again.MailOn();
  again.MusicOn();
  // The reference still points at the live state, so it shows the changes made by the calls above.
  EXPECT_TRUE(state.hill_sharing && state.mailbox_open);
  EXPECT_FALSE(music->Muted());
  EXPECT_FALSE(again.musicOn->ActiveSelf());
}

TEST_F(SettingsTest, MutedSoundsLastForTheRunAndUnmutingKeepsTheMusicOffSwitch) {
  SettingMaster& settings = Build();
  Frames(1);
  settings.Mute();
  EXPECT_TRUE(effect->Muted() && music->Muted());
  // The music switch is turned off while everything is muted. MuteOff must then free the effect
  // but leave the music silent, so the mute and the music switch are remembered apart.
  settings.MusicOff();
  settings.MuteOff();
  EXPECT_FALSE(effect->Muted());
  EXPECT_TRUE(music->Muted());
  EXPECT_TRUE(settings.soundOff->ActiveSelf());
  EXPECT_TRUE(settings.musicOn->ActiveSelf());

  // Muted at the end of this run on purpose: the next run starts with sound, which shows that the
  // mute is not saved.
  settings.Mute();
  NewRun();
  Build();
  Frames(1);
  EXPECT_FALSE(effect->Muted());
}

}  // namespace
}  // namespace knoll
