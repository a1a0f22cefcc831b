#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class CloudController;

/// What the cloud save publishes for the run: the gate, the counters of the upload under way and what the
/// download has brought.
struct CloudState {
  Ref<CloudController> instance;
  // Upload.
  bool uploading = false;
  int uploadedFiles = 0;
  int needToBeUpload = 0;
  bool logoutifuploaded = false;
  // Download.
  std::string info;
  bool save1_downloaded = false;
};

inline CloudState& CloudStatics() {
  return Statics<CloudState>();
}

}  // namespace knoll
