/*
 * At each activation it resets its scale and position, then takes whatever sprite the copied image
 * holds at that moment.
 */
#include "collection/ObserveCard.h"

#include "engine/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace knoll {

void ObserveCard::Activated() {
  image = object().Get<UiImage>();
  rectt = object().Get<UiRect>();
  object().SetLocalScale({1, 1, 1});
  if (rectt) rectt->anchoredPosition = {0, 0};
  if (image && beCopiedImage) image->sprite = beCopiedImage->sprite;
}

}  // namespace knoll
