#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class Note_Box;
class UiText;

struct Note_BoxState {
  Ref<Note_Box> instance;
};

/// The hint box: one per scene, showing the hint of the last button pressed.
class Note_Box : public Component {
 public:
  /// The box's text; its object's own text when not set.
  Ref<UiText> text;

  void Created() override;
  void ChangeText(std::string_view content);
};

}  // namespace knoll
