#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace knoll {

/// Ends a subscription when it is destroyed or reset. It is a value that lives in its owner.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (cancel_) std::exchange(cancel_, {})();
  }

 private:
  std::function<void()> cancel_;
};

/// A notice that any number of subscribers hear, hidden ones included. Subscribing or unsubscribing during a
/// dispatch is safe: a handler removed meanwhile is not called, one added meanwhile is called from the next
/// dispatch on.
template <class... Args>
class Event {
 public:
  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
    const std::size_t id = list_->nextId++;
    list_->entries.push_back({id, std::move(handler)});
    std::weak_ptr<List> weak = list_;
    return Subscription([weak, id] {
      if (auto list = weak.lock()) list->Remove(id);
    });
  }

  void Raise(Args... args) {
    std::shared_ptr<List> keep = list_;
    ++keep->depth;
    const std::size_t count = keep->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (keep->entries[i].handler) {
        auto handler = keep->entries[i].handler;  // a handler may unsubscribe itself while it runs
        handler(args...);
      }
    }
    if (--keep->depth == 0) keep->Compact();
  }

  std::size_t SubscriberCount() const {
    std::size_t count = 0;
    for (const auto& entry : list_->entries) count += entry.handler ? 1 : 0;
    return count;
  }

 private:
  struct Entry {
    std::size_t id;
    std::function<void(Args...)> handler;
  };
  struct List {
    std::vector<Entry> entries;
    std::size_t nextId = 1;
    int depth = 0;
    void Remove(std::size_t id) {
      for (auto& entry : entries)
        if (entry.id == id) entry.handler = nullptr;
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.handler; });
    }
  };
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace knoll
