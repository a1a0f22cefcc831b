#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/store/DateTime.h"

#include <string_view>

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

/// Whether the automatic upload of the hill's sharing is due: the day of the last upload (read as that day at
/// 23:59:59) is unknown, or `boardTime` lies at least 6 hours after it.
bool CloudUploadDue(std::string_view uploadDate, const platform::DateTime& boardTime);

}  // namespace knoll
