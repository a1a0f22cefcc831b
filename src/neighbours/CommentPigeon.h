#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiImage;

/// The pigeon icon of a neighbour's hill, which opens the host's comments: it blushes when there are some.
class CommentPigeon : public Component {
 public:
  Ref<UiImage> pigeonIcon;

  void Started() override;
};

}  // namespace knoll
