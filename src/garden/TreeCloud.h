#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class SpriteAutoFade;
class SpriteRenderer;
class TreeSelf;

/// The small cloud a fly tree stands on, two levels below the tree: out on cloudy days, and fading with its
/// tree when the clouds go.
class TreeCloud : public Component {
 public:
  std::vector<std::string> clouds;
  float scale_min = 0.1f;
  float scale_max = 0.4f;
  float fadeSpeed = 0.1f;
  bool appear = false;
  Ref<TreeSelf> treeSelf;
  Ref<SpriteAutoFade> spriteAutoFade_tree;

  void Created() override;
  void Activated() override;
  void Deactivated() override;

 private:
  Routine ComeOut();
  void GoAway();

  SpriteRenderer* sprite_ = nullptr;
  Subscription cloudy_, away_;
};

}  // namespace knoll
