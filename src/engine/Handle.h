#pragma once

#include <cstdint>
#include <vector>

namespace knoll {

/// A slot table hands out generation-checked ids, so that a handle to something destroyed compares as empty
/// instead of pointing at freed memory.
class SlotTable {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot
    friend bool operator==(Id, Id) = default;
  };

  Id Add(void* target);
  void Remove(Id id);
  void* Find(Id id) const;

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

/// The slot table of the running world. Every object and component registers here.
SlotTable& LiveSlots();

/// A handle to an object or component that is empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? target->SlotId() : SlotTable::Id{}) {}  // NOLINT: implicit by design

  T* get() const { return static_cast<T*>(LiveSlots().Find(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  SlotTable::Id id_;
};

}  // namespace knoll
