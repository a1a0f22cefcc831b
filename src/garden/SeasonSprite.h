#pragma once

#include <vector>

#include <string>
#include "engine/Component.h"

namespace knoll {

/// Takes the picture of the season, once, when it starts. The pictures are named by path and only the
/// season's is loaded, since a land picture is large.
class SeasonSprite : public Component {
 public:
  std::vector<std::string> FourSeasonsFromSpring;

  void Started() override;
  virtual void ChangeSprite();
};

}  // namespace knoll
