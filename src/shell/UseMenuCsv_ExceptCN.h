#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// Outside both Chinese variants: its text becomes the menu text of a species name or of its key; on a
/// button without a text, a press shows that menu text as a toast.
class UseMenuCsv_ExceptCN : public Component {
 public:
  /// A species' enum name ("prunus"), or "" for none.
  std::string specis;
  std::string my_id;
  std::string content;

  void Started() override;

 private:
  Subscription click_;
};

}  // namespace knoll
