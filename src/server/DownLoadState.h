#pragma once

#include <string>

namespace knoll {

/// What the cloud download publishes for the run.
struct DownLoadState {
  /// The sync info text last downloaded; "" until one arrives.
  std::string info;
  /// The main document was written into "cloud/".
  bool save1_downloaded = false;
};

}  // namespace knoll
