#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiImage;
class UiRect;

/// An enlarged copy of a card's picture, fresh each time it shows.
class ObserveCard : public Component {
 public:
  Ref<UiImage> beCopiedImage;

  Ref<UiImage> image;
  Ref<UiRect> rectt;

  void Activated() override;
};

}  // namespace knoll
