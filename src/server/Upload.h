#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// Uploads the cloud save: the main and friends documents and the diary, then the sync info. It first
/// reads the sync info on the server, so that no device overwrites another hill's copy, nor a copy with
/// trees by a hill without any.
class Upload : public Component {
 public:
  std::vector<std::string> lettre_index;
  std::vector<std::string> lettre_test_index;

  void Created() override;

  /// Starts an upload unless one runs.
  void UploadFiles(bool mustUpload, bool logout);
  static void FinishUpload();
  /// Counts the file when it exists.
  static bool FindFile(std::string_view fileFullName);

 private:
  Routine UploadFilesCoro(bool mustUpload, bool logout);
  void ErrorProtect();
  void SaveLetterIndex();
  Subscription finished_;
};

}  // namespace knoll
