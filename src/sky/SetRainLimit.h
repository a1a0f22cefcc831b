#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// The setting of how much falls on rainy days, from nothing (-1) to a random heavy amount (2), with one
/// sign for each step above nothing. A change holds from the next hill scene.
class SetRainLimit : public Component {
 public:
  static constexpr float kLeast = -1;
  static constexpr float kMost = 2;

  Ref<Object> up;
  Ref<Object> down;
  std::vector<Ref<Object>> signs;
  float rainLimit = 1;

  void Started() override;
  void Up();
  void Down();

 private:
  void ShowAndStore();
  void ShowSigns();
};

}  // namespace knoll
