/*
 * Keeps one controller as the gate of the cloud save and passes static calls on to its Upload or
 * DownLoad. A request is dropped without a word when the gate, the worker or a stored account is
 * missing.
 */
#include "server/CloudController.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "platform/device/Log.h"
#include "server/DownLoad.h"
#include "server/PlayerAccount.h"
#include "server/Upload.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr double kUploadAgainAfterSeconds = 6 * 3600;

}  // namespace

void CloudController::Started() {
  CloudControllerState& state = Statics<CloudControllerState>();
  if (state.instance && state.instance.get() != this) {
    // The first controller to start stays the gate; a later one destroys itself and returns before
    // it can take the place.
    world().Destroy(*this);
    return;
  }
  state.instance = this;
}

bool CloudUploadDue(std::string_view uploadDate, const platform::DateTime& boardTime) {
  const platform::DateTime last = BasicMethod::StringToDate(uploadDate);
  // An upload on the 10th counts as 23:59:59 that day, so the next is due from 05:59:59 on the
  // 11th.
  return last.IsZero() || boardTime.SecondsSince(last) >= kUploadAgainAfterSeconds;
}

void CloudController::UploadFiles(bool mustupload, bool logout) {
  CloudController* gate = Statics<CloudControllerState>().instance.get();
  if (!gate || !gate->upload || !PlayerAccount::Stored()) return;
  // The worker's object is switched on first, so that the transfer starts on an active object.
  gate->upload->object().SetActive(true);
  gate->upload->UploadFiles(mustupload, logout);
  platform::Log("UL");
}

void CloudController::DownloadFiles(bool mustdownload) {
  CloudController* gate = Statics<CloudControllerState>().instance.get();
  if (!gate || !gate->downLoad || !PlayerAccount::Stored()) return;
  gate->downLoad->object().SetActive(true);
  gate->downLoad->DownFiles(mustdownload);
  platform::Log("DL");
}

}  // namespace knoll
