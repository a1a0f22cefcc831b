/*
 * Shows the id and key of the stored account each time the panel is activated, and asks the server
 * for an account first when either is missing. Activated chooses between two waiting routines;
 * both poll state that is filled in elsewhere, under a waiting sign, and end in Show or in a busy
 * tip. Show sets `showed`, and a later activation that finds it set hides the panel at once.
 */
#include "server/ShowUserId.h"

#include "engine/Object.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "server/CloudFiles.h"
#include "server/GetDataFromServer.h"
#include "server/PlayerAccount.h"
#include "shell/EntreScene.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kIdLooks = 10;
// Twenty looks half a second apart make ten game seconds, as long as the ten one-second looks of
// WaitId.
constexpr int kCheckLooks = 20;
constexpr double kCheckSpacing = 0.5;

}  // namespace

void ShowUserId::Activated() {
  id = PlayerAccount::Id();
  key = PlayerAccount::Code();
  if (id.empty() || key.empty()) {
    StartRoutine(WaitId());
    return;
  }
  if (showed) {
    Hide();
    return;
  }
  if (GetDataFromServer* client = ServerStatics().instance.get()) client->Login("", id, key, true);
  if (PlayerAccount::Email().empty()) {
    StartRoutine(WaitChecking());
  } else {
    Hide();
  }
}

Routine ShowUserId::WaitId() {
  showed = false;
  WaitingSign(true);
  if (GetDataFromServer* client = ServerStatics().instance.get()) client->BuyerAutoRegister();
  // The id is tested before each wait, so the loop ends at the first look that finds one.
  for (int look = 0; look < kIdLooks && PlayerAccount::Id().empty(); ++look) co_await GameSeconds(1);
  WaitingSign(false);
  if (PlayerAccount::Id().empty()) {
    Tip_Disposable::ShowMenucsv("c-server-busy");
    Hide();
    co_return;
  }
  ServerStatics().storedAccountValid = true;
  Show();
}

Routine ShowUserId::WaitChecking() {
  WaitingSign(true);
  const GetDataFromServerState& published = ServerStatics();
  for (int look = 0; look < kCheckLooks && !published.storedAccountValid; ++look)
    co_await GameSeconds(kCheckSpacing);
  WaitingSign(false);
  if (published.storedAccountValid) {
    Show();
  } else {
    Tip_Disposable::ShowMenucsv("c-server-busy");
  }
}

void ShowUserId::Show() {
  // Read again, because WaitId gets here with the empty values that Activated copied before the
  // account was made.
  id = PlayerAccount::Id();
  key = PlayerAccount::Code();
  if (id.empty() || key.empty()) {
    Hide();
    return;
  }
  showed = true;
  if (text) text->SetText("<b>id:</b>" + id + "\n<b>key:</b>" + key);
  CouldCopy();
}

void ShowUserId::CouldCopy() {
  if (showed && i_copy) i_copy->SetValue("id:" + id + "\nkey:" + key);
}

void ShowUserId::Hide() {
  object().SetActive(false);
}

}  // namespace knoll
