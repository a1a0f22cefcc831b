#pragma once

#include <string>

#include "shell/ReadCsv.h"

namespace knoll {

/// A button that puts a hint of the note table into the hint box.
class SendNoteToNoteBox : public ReadCsv {
 public:
  std::string sayThisWhenClick;

  void SetUp() override;
  void SendText();
  void Pressed() override { SendText(); }
};

}  // namespace knoll
