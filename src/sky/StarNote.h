#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "sky/Stars.h"

namespace knoll {

class UseMenuCsv;
class UiImage;

/// One constellation in the notebook: its name, and its picture, clear once it is noted and faint before.
class StarNote : public Component {
 public:
  static constexpr float kUnnotedAlpha = 0.3f;

  // Scene data.
  Stars my_star = Stars::none;
  Ref<UseMenuCsv> useMenuCsv;
  Ref<UiImage> image;

  void Created() override;
  void Activated() override;
};

/// A hint about the star game, which goes once a first note exists.
class Constellation_tip : public Component {
 public:
  void Activated() override;
};

}  // namespace knoll
