#pragma once
// A list that may be changed by the code it is calling. While a pass runs
// (ForEach, possibly nested), a removed item is only marked and skipped, and
// an added item is appended but not visited by the passes already running;
// the list is compacted when the outermost pass ends. Items live in a deque,
// so appending never moves the item whose code is running.

#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>

namespace ClientFramework {

template <typename T>
class ReentrantList {
 public:
  void Add(T item) {
    _slots.push_back(Slot{std::move(item), true});
    ++_live;
  }

  // Removes the first live item that matches; false when none does.
  template <typename Match>
  bool RemoveFirst(Match&& match) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
      if (_slots[i].live && match(_slots[i].item)) {
        Drop(i);
        return true;
      }
    }
    return false;
  }

  void Clear() {
    if (_passes == 0) {
      _slots.clear();
      _live = 0;
      return;
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
      if (_slots[i].live) Drop(i);
    }
  }

  // Visits, in order, every item that was in the list when the pass began
  // and is still in it when its turn comes. A visitor that returns bool
  // removes the item by returning false.
  template <typename Visit>
  void ForEach(Visit&& visit) {
    PassGuard guard(*this);
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!_slots[i].live) continue;
      if constexpr (std::is_same_v<decltype(visit(_slots[i].item)), bool>) {
        if (!visit(_slots[i].item) && _slots[i].live) Drop(i);
      } else {
        visit(_slots[i].item);
      }
    }
  }

  std::size_t Count() const { return _live; }
  bool Empty() const { return _live == 0; }

 private:
  struct Slot {
    T item;
    bool live;
  };

  // Ends the pass even when a visitor throws, so the list never stays frozen.
  class PassGuard {
   public:
    explicit PassGuard(ReentrantList& list) : _list(list) { ++_list._passes; }
    ~PassGuard() {
      if (--_list._passes == 0 && _list._hasDropped) _list.Compact();
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

   private:
    ReentrantList& _list;
  };

  void Drop(std::size_t index) {
    --_live;
    if (_passes == 0) {
      _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(index));
      return;
    }
    _slots[index].live = false;
    _hasDropped = true;
  }

  void Compact() {
    std::erase_if(_slots, [](const Slot& slot) { return !slot.live; });
    _hasDropped = false;
  }

  std::deque<Slot> _slots;
  std::size_t _live = 0;
  int _passes = 0;
  bool _hasDropped = false;
};

}  // namespace ClientFramework
