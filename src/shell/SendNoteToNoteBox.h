#pragma once

#include <string>

#include "engine/Event.h"
#include "shell/ReadCsv.h"

namespace knoll {

/// A button that puts a hint of the note table into the hint box.
class SendNoteToNoteBox : public ReadCsv {
 public:
  std::string sayThisWhenClick;

  void SetUp() override;
  void SendText();
  /// Listens to its object's button.
  void Started() override;

 private:
  Subscription click_;
};

}  // namespace knoll
