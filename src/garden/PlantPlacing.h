#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/store/DateTime.h"

namespace knoll {

class Component;
class Object;
class SpriteRenderer;

/// Puts a plant under the scene object named after its sorting layer and draws it there: lower plants stand
/// in front of higher ones, and each picture below it keeps its order relative to the plant's own.
void PutOnLayer(Object& plant, SpriteRenderer* own, int layerValue);

/// The time plants age by: the last trusted time while time is not trusted, so that moving the device clock
/// neither ages nor rejuvenates them.
platform::DateTime AgeingNow();

/// Takes the record out of the list; false when it was not there.
template <class Record>
bool DropRecord(std::vector<std::shared_ptr<Record>>& list, const std::shared_ptr<Record>& record) {
  const auto it = std::find(list.begin(), list.end(), record);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

/// Takes a plant whose days have run out off the hill. It hides at once; 5 to 6 s later `drop` takes its
/// record out of the hill's list, never on a neighbour's hill, and the plant is gone 5 s after that; 8 s
/// after it hid, `save` saves the list.
void LeaveHill(Component& plant, std::function<bool()> drop, std::function<void()> save);

}  // namespace knoll
