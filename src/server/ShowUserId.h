#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiInputField;
class UiText;

/// The panel that makes the anonymous account when there is none and shows its id and key, so that the
/// player can copy both to log in on another device. An account bound to an e-mail is not shown here.
class ShowUserId : public Component {
 public:
  // Scene data.
  Ref<UiText> text;
  Ref<UiInputField> i_copy;

  std::string id;
  std::string key;
  bool showed = false;

  void Activated() override;

 private:
  Routine WaitId();
  Routine WaitChecking();
  void Show();
  void CouldCopy();
  void Hide();
};

}  // namespace knoll
