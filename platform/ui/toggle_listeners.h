#pragma once
// The listeners a screen adds to its toggles, kept so they can all be taken
// off again, as a table's rules do with their settings toggles. A toggle
// that is gone by then is skipped.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/toggle.h"

namespace Platform {

class ToggleListeners {
 public:
  // Runs `action` on every change of `toggle`, whichever way it turned;
  // nothing for a missing toggle.
  void Listen(const Ref<Toggle>& toggle, std::function<void()> action) {
    Toggle* each = toggle.Get();
    if (each == nullptr) return;
    const auto id = each->onValueChanged().AddListener([action = std::move(action)](bool) { action(); });
    _listeners.emplace_back(toggle, id);
  }
  void RemoveAll() {
    for (auto& [toggle, id] : _listeners)
      if (Toggle* each = toggle.Get()) each->onValueChanged().RemoveListener(id);
    _listeners.clear();
  }

 private:
  std::vector<std::pair<Ref<Toggle>, UiEvent<bool>::ListenerId>> _listeners;
};

}  // namespace Platform
