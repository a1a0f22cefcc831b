#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/render/Color.h"
#include "shell/Season.h"
#include "sky/Drop.h"

namespace knoll {

/// One falling petal in spring or leaf in autumn, drifting to the left as it falls and spinning. A tilt of
/// the phone one way and back blows it up into the sky.
class Petal : public Drop {
 public:
  static constexpr double kFadeDelay = 5;
  static constexpr double kRestSeconds = 10;
  static constexpr double kBlowRest = 2;

  // Scene data: five pictures each.
  std::vector<std::string> petals;
  std::vector<std::string> leafs;

  float v = 1;
  float vx = 0.1f;
  float delta_s = 0;
  float delta_sx = 0;
  float r_speed = 50;
  bool far = false;
  Color pink{1, 0.56f, 0.72f, 1};
  Color white{1, 0.86f, 0.94f, 1};
  bool rainbowcolor = false;
  bool blowing = false;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void Step() override;
  void FixedStep() override;
  void FitRaindrop(int rainAmount, int layerID) override;

  /// A tilt gesture of `duration` seconds blows the falling petal up; slow gestures blow weaker.
  void Jump(float duration);

 private:
  void ChooseLook();
  void Restart();
  void EndFall();
  Routine Blow(float duration);
  /// Shows the petal at its size, turned by its spin about the upright axis and its tilt.
  void ShowTurned();

  float size_ = 0.5f;
  float spin_ = 0;
  float tiltCos_ = 1;
  Subscription jump_;
};

/// The seven colours of a rainbow petal, in order.
inline constexpr Color kRainbowPetals[7] = {
    {0.89f, 0.42f, 0.39f, 1}, {1, 0.57f, 0.21f, 1},     {1, 0.88f, 0.26f, 1},   {0.56f, 0.72f, 0.35f, 1},
    {0.52f, 0.6f, 0.81f, 1},  {0.41f, 0.76f, 0.38f, 1}, {0.7f, 0.56f, 0.73f, 1}};

/// Which look a petal takes, from a draw of 0..9. A petal that is neither a leaf nor red and blue counts
/// itself in `colorpetal`, and with seven colours on, the 1st to 34th counted take them, five of each.
struct PetalLook {
  enum class Picture { leaf, templatePicture, petal };
  Picture picture = Picture::petal;
  /// Nothing: the template's own colour.
  std::optional<Color> color;
  bool rainbow = false;
};
PetalLook LookOf(Season season, int petal7color, int draw, int& colorpetal, Color white, Color pink);

/// What the petals of a run share: the count of coloured petals made, which starts below zero so that the
/// first fifty of a run are plain.
struct PetalState {
  int colorpetal = -50;
};

/// The speed a tilt gesture of `duration` seconds gives a petal of size `size`.
float BlowSpeed(float duration, float size);

}  // namespace knoll
