#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "garden/Tree.h"

namespace knoll {

class PlantBookPageControl;
class UiButton;
class UiImage;
class UiText;

/// While its panel is open the plant book keeps still under a swipe, which the panel needs for itself.
class Stop_PlantBookSlide : public Component {
 public:
  Ref<PlantBookPageControl> plantBookPageControl;

  void Activated() override;
  void Deactivated() override;
};

/// A species' entry of the contents: shown once a card of it has come, it opens the book at its pages.
class UnlockTreeButton : public Component {
 public:
  Tree spiecies = Tree::none;
  bool everyEnableCheck = false;
  /// Only the picture hides, not the whole entry.
  bool onlyCacheImage = false;
  Ref<UiImage> image;
  Ref<UiButton> button;

  void Created() override;
  void Started() override;
  void Activated() override;

  void Unlock();
  void JumpTo();

 private:
  Subscription cards_, click_;
  bool started_ = false;
};

/// The name and the Latin name of the species on show.
class ShowTreeName : public Component {
 public:
  Ref<Object> parent;
  Ref<UiText> text;
  Ref<UiText> latinText;

  void Created() override;
  void Started() override;
  void ShowName(int tree);

 private:
  Subscription pager_, contents_;
};

/// One card slot of the species on show: its card's picture when it has come, else the slot's own, faded.
class SpecificCard : public Component {
 public:
  /// The picture number of the slot; 0 for none.
  int myIndex = 0;
  Ref<UiImage> image;
  Sprite originSprite;
  Color transC{1, 1, 1, 0.5f};

  void Created() override;
  void ShowMyCard(int species);
  /// The card's picture, empty when there is none.
  Sprite GetCardSprite(int tree, int num) const;

 private:
  Subscription pager_, contents_;
};

}  // namespace knoll
