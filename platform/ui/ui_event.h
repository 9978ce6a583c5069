#pragma once
// A widget's event (a button's click, a toggle's change, an input field's end
// of editing): listeners in the order added. A listener may add or remove
// listeners, itself included, while the event runs: removed ones are not
// called again, added ones wait for the next Invoke.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++_lastId;
    _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->live = false;
        _listeners.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() {
    for (auto& entry : _listeners) entry->live = false;
    _listeners.clear();
  }
  std::size_t ListenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    // A snapshot, so changes made by listeners do not disturb this call.
    const std::vector<std::shared_ptr<Entry>> snapshot = _listeners;
    for (const auto& entry : snapshot) {
      if (entry->live) entry->call(args...);
    }
  }

  // A copied widget (a clone) starts with no listeners: they belong to the
  // code that subscribed to the original.
  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

 private:
  struct Entry {
    ListenerId id;
    Listener call;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace Platform
