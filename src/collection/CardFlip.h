#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiImage;
class UiText;

/// Turns a face-down card of the lottery box over: it narrows to its edge, shows the face of the card just
/// won with its tree's name in the foot, and widens again, to the sound of a turned card. Picked again, it
/// turns once more to the next card of the same tree.
class CardFlip : public Component {
 public:
  static constexpr double kHalfTurnSeconds = 0.16;
  static constexpr float kFlipVolume = 1;

  // Scene data.
  Ref<UiImage> face;
  Ref<UiText> name;
  std::string flipAudio = "Sound/card-flip";

  /// The picture of the face that is up; "" while the card lies face down.
  std::string shownPicture;

  void Turn(const std::string& picture, const std::string& treeName);

 private:
  Routine TurnOver(std::string picture, std::string treeName);
  void ShowFace(const std::string& picture, const std::string& treeName);
  /// Sets the card's width as a share of its own, 0 at its edge.
  void Narrow(float share);
};

}  // namespace knoll
