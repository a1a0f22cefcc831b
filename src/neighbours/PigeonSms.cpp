/*
 * Shows the pigeon only while the mailbox is open, and opens its mail when two accepted presses
 * follow closely.
 */
#include "neighbours/PigeonSms.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "neighbours/Showcomment.h"
#include "shell/SettingMasterState.h"
#include "shell/StopMoveCamera.h"

namespace knoll {
namespace {

constexpr double kMailboxCheckSeconds = 0.5;

}  // namespace

void PigeonSms::Started() {
  Showcomment::Wake(object());
  // With the mailbox closed the pigeon keeps the comments to itself.
  Later("mailbox", kMailboxCheckSeconds, [this] {
    if (!Statics<SettingMasterState>().mailbox_open) object().SetActive(false);
  });
}

void PigeonSms::Pressed() {
  if (Statics<SeedPanelState>().seedTime || Statics<StopMoveCameraState>().menusOn) return;
  const double now = world().Time().game;
  // Presses at 10.0 and 10.2 are 0.2 apart and open the mail; the negative start value keeps the
  // first press from counting as a second.
  const bool doubleTap = lastTime >= 0 && now - lastTime < kDoubleTapSeconds;
  lastTime = now;
  if (doubleTap)
    if (Object* mail = sms.get()) mail->SetActive(true);
}

}  // namespace knoll
