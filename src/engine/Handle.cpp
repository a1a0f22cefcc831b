#include "engine/Handle.h"

namespace knoll {

SlotTable::Id SlotTable::Add(void* target) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void SlotTable::Remove(Id id) {
  if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
  Slot& slot = slots_[id.index];
  slot.target = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

void* SlotTable::Find(Id id) const {
  if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

SlotTable& LiveSlots() {
  // One table for the process: ids stay unique across worlds, so a handle kept from an earlier run is empty.
  static SlotTable table;
  return table;
}

}  // namespace knoll
