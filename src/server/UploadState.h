#pragma once

#include "engine/Event.h"

namespace knoll {

/// What the cloud upload publishes for the run. The file uploads count into it, and raise `FinishUpload`
/// once the server has taken every file and the sync info.
struct UploadState {
  /// An upload runs.
  bool uploading = false;
  /// Files the server has taken, and files to upload, in the current upload.
  int uploadedFiles = 0;
  int needToBeUpload = 0;
  /// Forget the account when the upload finishes.
  bool logoutifuploaded = false;
  Event<> FinishUpload;
};

}  // namespace knoll
