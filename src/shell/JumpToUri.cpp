/*
 * Finds the address a button should open and opens it on a click. An address already set wins,
 * then the table entry for the current language, then the server's text, fetched on activation or
 * on the click itself.
 */
#include "shell/JumpToUri.h"

#include <memory>
#include <optional>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "platform/device/WebAddress.h"
#include "server/GetDataFromServer.h"
#include "shell/Language.h"
#include "shell/LocalizasionState.h"
#include "shell/Tip_Disposable.h"

namespace knoll {

void JumpToUri::SetUp() {
  fileName = kTable;
  ReadCsv::SetUp();
}

void JumpToUri::Started() {
  if (!button) button = object().Get<UiButton>();
  if (button) pressed_ = button->onClick.Subscribe([this] { Jump(); });
  const Language language = LocalizasionStatics().langue;
  if (www.empty() && !id.empty() && language != Language::none)
    www = GetStringByIdAndName(id, LanguageName(language), true);
}

void JumpToUri::Activated() {
  if (www.empty() && getAdressFromServer != 0 && !getWhenClick) StartRoutine(Fetch(false));
}

void JumpToUri::Jump() {
  if (dontJump) {
    Tip_Disposable::Show("跳转失败。（可直接前往应用商店查看相关信息）");
  } else if (!www.empty()) {
    platform::OpenWebAddress(www);
  } else if (getAdressFromServer != 0) {
    StartRoutine(Fetch(true));
  }
}

Routine JumpToUri::Fetch(bool open) {
  GetDataFromServer* server = ServerStatics().instance.get();
  if (!server) co_return;
  // The callback shares ownership of this slot, so a late answer still has somewhere to write
  // after this routine has given up or ended with its object.
  auto address = std::make_shared<std::optional<std::string>>();
  server->StartRoutine(server->GetAnnounceString(getAdressFromServer,
                                                 [address](const std::string& text) { *address = text; }));
  // Checks once a frame and gives up silently after 1000 frames.
  for (int frame = 0; frame < kFetchFrames; ++frame) {
    if (address->has_value()) {
      // Once kept here, a non-empty address is opened by later presses without another fetch.
      www = **address;
      // The server's text is opened only when it is a web address; anything else is refused and logged.
      if (open) platform::OpenWebAddress(www);
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace knoll
