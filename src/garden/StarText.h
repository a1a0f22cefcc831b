#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class StarText;
class UiInputField;
class UiText;

/// The player's wish, kept for the run and in the main document under "wishes".
struct StarTextState {
  Ref<StarText> instance;
  std::string wishes;
};

/// A label of the wish. On the object named "StarText" (or wherever `show` is set) it shows the wish on the
/// star tree when the tree is tapped; on the object named "MakeWishText" it is the input where the wish is
/// typed once the star tree is planted. The wish is the player's own words, so it is shown as typed and any
/// markup in it is never obeyed.
class StarText : public Component {
 public:
  Ref<UiText> starText;
  /// Where the wish is typed, on the input label.
  Ref<UiInputField> wishInput;
  bool show = false;
  /// The wish-input template, by path.
  std::string inputWishCanvas;

  void PlantANewStarTree();
  void NoteWish();
  void ShowWish();

  void Started() override;
  void Activated() override;

 private:
  bool started_ = false;
};

}  // namespace knoll
