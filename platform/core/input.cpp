/*
 * Turns queued events into the input state of one frame. Pushing only queues; ProcessFrame clears
 * the last frame's state, then takes the batch in order, sending pointer events to the event
 * system and key and text events through HandleKey to the listeners. Held keys, the pointer count
 * and the pointer position carry over between frames.
 */
#include "platform/core/input.h"

#include <algorithm>

#include "platform/core/event_system.h"

namespace Platform {

namespace {
bool Has(const std::vector<KeyCode>& keys, KeyCode key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
}  // namespace

void Input::PushTap(Vector2 at, int pointer) {
  Push(InputEvent::PointerDown(at, pointer));
  Push(InputEvent::PointerUp(at, pointer));
}

bool Input::GetKeyDown(KeyCode key) const { return Has(_down, key); }
bool Input::GetKeyUp(KeyCode key) const { return Has(_up, key); }
bool Input::GetKey(KeyCode key) const { return Has(_held, key); }

InputListenerId Input::AddKeyboardListener(std::function<void(const InputEvent&)> listener) {
  const InputListenerId id = _nextListener++;
  _listeners.push_back(std::make_unique<Listener>(Listener{id, std::move(listener)}));
  return id;
}

void Input::RemoveKeyboardListener(InputListenerId id) {
  for (const auto& listener : _listeners)
    if (listener->id == id) listener->removed = true;  // it may be running now; swept next frame
}

void Input::ProcessFrame(EventSystem& events) {
  // Swept before any event is handled, so no listener is destroyed while its own call is running.
  std::erase_if(_listeners, [](const auto& l) { return l->removed; });
  _down.clear();
  _up.clear();
  _text.clear();
  _dropped.clear();
  _pointerDown = _pointerUp = false;
  // _handling is empty here, so the queue starts afresh and a Push from a handler cannot
  // invalidate the loop below.
  _handling.swap(_queue);
  // Handlers may queue more input; it waits for the next frame.
  for (const InputEvent& event : _handling) {
    switch (event.type) {
      case InputEvent::Type::PointerDown:
        _pointerDown = true;
        ++_pointersHeld;
        _pointerPosition = event.position;
        events.Handle(event);
        break;
      case InputEvent::Type::PointerUp:
        _pointerUp = true;
        // An up without a matching down must not take the count below zero.
        _pointersHeld = std::max(0, _pointersHeld - 1);
        _pointerPosition = event.position;
        events.Handle(event);
        break;
      case InputEvent::Type::PointerMove:
        _pointerPosition = event.position;
        events.Handle(event);
        break;
      case InputEvent::Type::KeyDown:
      case InputEvent::Type::KeyUp:
      case InputEvent::Type::Text:
        HandleKey(event);
        break;
      case InputEvent::Type::FileDrop:
        _dropped.push_back(event.text);
        break;
    }
  }
  _handling.clear();
}

// The key state changes before the listeners run, so they already see it. A key pressed and
// released within one batch ends the frame with GetKeyDown and GetKeyUp true but GetKey false.
void Input::HandleKey(const InputEvent& event) {
  if (event.type == InputEvent::Type::KeyDown) {
    _down.push_back(event.key);
    if (!Has(_held, event.key)) _held.push_back(event.key);
  } else if (event.type == InputEvent::Type::KeyUp) {
    _up.push_back(event.key);
    std::erase(_held, event.key);
  } else {
    _text += event.text;
  }
  // By index: a listener may add listeners (they hear the next event on).
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    Listener& listener = *_listeners[i];
    // Checked at each call, so a listener removed by an earlier one misses even the current event.
    if (!listener.removed) listener.call(event);
  }
}

}  // namespace Platform
