#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "shell/ReadCsv.h"

namespace knoll {

class UiButton;

/// A button that opens a web address: one of the link table, or one that the server's text table holds.
/// Only http and https addresses are ever opened.
class JumpToUri : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "www";
  /// Most frames to wait for an address from the server.
  static constexpr int kFetchFrames = 1000;

  std::string id;
  std::string www;
  /// The announcement entry that holds the address; 0 for none.
  int getAdressFromServer = 0;
  int getAdressFromServer_ios = 0;
  /// Fetch the address only when pressed.
  bool getWhenClick = true;
  bool cacheWhenNoUri = false;
  /// Its own button when not set.
  Ref<UiButton> button;
  bool dontJump = false;

  void SetUp() override;
  void Started() override;
  void Activated() override;

  void Jump();

 private:
  Routine Fetch(bool open);
  Subscription pressed_;
};

}  // namespace knoll
