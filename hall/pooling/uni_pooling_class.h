#pragma once
// Pools of plain objects by kind: a kind's idle objects are handed out again
// before new ones are made. The pool owns what it holds; a handed-out object
// belongs to the caller until it is given back.

#include <deque>
#include <map>
#include <memory>

#include "platform/core/log.h"

namespace Hall {

// The base of every pooled plain object.
class UniPoolingClassItem {
 public:
  virtual ~UniPoolingClassItem() = default;
};

class UniPoolingClass {
 public:
  static UniPoolingClass& Instance();

  void CreatePool(int kind) { (void)pools[kind]; }

  // An idle object of the kind, or a new T. A kind holds one class; an idle
  // object of another class is dropped (logged) and a new T made.
  template <typename T>
  std::unique_ptr<T> GetItem(int kind) {
    static_assert(std::is_base_of_v<UniPoolingClassItem, T>, "pooled objects derive from UniPoolingClassItem");
    std::deque<std::unique_ptr<UniPoolingClassItem>>& pool = pools[kind];
    if (!pool.empty()) {
      std::unique_ptr<UniPoolingClassItem> idle = std::move(pool.front());
      pool.pop_front();
      if (auto* typed = dynamic_cast<T*>(idle.get())) {
        idle.release();
        return std::unique_ptr<T>(typed);
      }
      Platform::Log::Error("UniPoolingClass", "kind ", kind, " held an object of another class");
    }
    return std::make_unique<T>();
  }

  // Nothing for an absent object.
  void RecycleItem(int kind, std::unique_ptr<UniPoolingClassItem> item) {
    if (item) pools[kind].push_back(std::move(item));
  }

  std::size_t IdleCount(int kind) const {
    const auto found = pools.find(kind);
    return found == pools.end() ? 0 : found->second.size();
  }

 private:
  std::map<int, std::deque<std::unique_ptr<UniPoolingClassItem>>> pools;
};

}  // namespace Hall
