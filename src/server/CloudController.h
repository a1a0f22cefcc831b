#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class Upload;
class DownLoad;
class CloudController;

/// The gate of the run.
struct CloudControllerState {
  Ref<CloudController> instance;
};

/// The gate of the cloud save: uploads and downloads start here, and only with a stored account.
class CloudController : public Component {
 public:
  Ref<Upload> upload;
  Ref<DownLoad> downLoad;

  void Started() override;

  static void UploadFiles(bool mustupload, bool logout);
  static void DownloadFiles(bool mustdownload);
};

}  // namespace knoll
