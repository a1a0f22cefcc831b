#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

/// Hearts are saved at once only when this long has passed since the last save of hearts.
inline constexpr double kHeartSaveGap = 2;

/// A fruit-heart bubble that a fruiting tree offers. Tapped, it is kicked away, turns red, gives one fruit
/// heart and fades. Hearts of a quick series wait for their save until their bubble goes, so that the store
/// is not written on every tap. It sits on a child of the object it kicks and destroys.
class HeartPop : public Component {
 public:
  bool tap = false;
  Color red{1, 0.45f, 0.45f, 0.9f};
  std::string pop;
  std::string music;

  void Step() override;
  void Destroyed() override;

 private:
  void Tapped();
  Object& Bubble() const;
};

}  // namespace knoll
