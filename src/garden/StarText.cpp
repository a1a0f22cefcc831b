/*
 * Loads the saved wish once into shared state, then keeps the label hidden until ShowWish
 * activates it, which makes Activated write the current text. NoteWish changes that same state, so
 * a new wish appears at the next showing without another load.
 */
#include "garden/StarText.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/EntreSceneState.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr const char* kWishKey = "wishes";

}  // namespace

void StarText::Started() {
  if (object().Name() == "StarText") show = true;
  if (object().Name() == "MakeWishText") {
    show = false;
    return;
  }
  if (!show) return;
  StarTextState& wish = Statics<StarTextState>();
  if (!TakeInstance(*this, wish.instance)) return;
  // A failed read is logged and the label still finishes its start, with the wish left as it was
  // in memory.
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists(kWishKey)) wish.wishes = store.Load<std::string>(kWishKey);
  } catch (const std::exception& error) {
    platform::Log(std::string("读取愿望失败：") + error.what());
  }
  started_ = true;
  object().SetActive(false);
}

void StarText::Activated() {
  // Before the start is done the wish may not be loaded yet, so an early activation writes
  // nothing.
  if (!started_ || !show || EntreStatics().neighbor) return;
  if (starText) starText->SetPlainText(Statics<StarTextState>().wishes);
}

void StarText::ShowWish() {
  if (EntreStatics().neighbor) return;
  object().SetActive(true);
}

void StarText::PlantANewStarTree() {
  if (!inputWishCanvas.empty()) Instantiate(world(), inputWishCanvas);
}

void StarText::NoteWish() {
  if (!wishInput) return;
  StarTextState& wish = Statics<StarTextState>();
  // Memory is updated before the save, so the new wish holds for this run even if writing fails.
  wish.wishes = wishInput->Value();
  try {
    Platform().store->Save(kWishKey, wish.wishes);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存愿望失败：") + error.what());
  }
  Tip_Disposable::ShowMenucsv("tip-starnotewish");
}

}  // namespace knoll
