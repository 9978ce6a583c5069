#pragma once
// Raw input: events queued by the window (SDL) or by tests, handled at the
// start of the next frame. Pointer events go on to the event system; key and
// text events set the frame's key state and reach the keyboard listeners.
// Positions are screen pixels from the top left, y down.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class EventSystem;

// Letters are their lower-case ASCII codes ('a'), digits their ASCII codes.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also the phone's back button
  Space = 32,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Home = 278,
  End = 279,
  // Held together with another key for a shortcut (Ctrl+Z).
  RightControl = 305,
  LeftControl = 306,
};

constexpr KeyCode KeyFromChar(char c) { return static_cast<KeyCode>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, FileDrop };
  Type type = Type::PointerMove;
  int pointerId = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  std::string text;  // Text: what was typed (UTF-8)

  static InputEvent PointerDown(Vector2 at, int pointer = 0) { return {Type::PointerDown, pointer, at}; }
  static InputEvent PointerMove(Vector2 at, int pointer = 0) { return {Type::PointerMove, pointer, at}; }
  static InputEvent PointerUp(Vector2 at, int pointer = 0) { return {Type::PointerUp, pointer, at}; }
  static InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, 0, {}, key}; }
  static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, 0, {}, key}; }
  static InputEvent Text(std::string typed) { return {Type::Text, 0, {}, KeyCode::None, std::move(typed)}; }
  // A file dropped on the window; `text` is its path.
  static InputEvent FileDrop(std::string path) { return {Type::FileDrop, 0, {}, KeyCode::None, std::move(path)}; }
};

using InputListenerId = std::uint64_t;

class Input {
 public:
  void Push(InputEvent event) { _queue.push_back(std::move(event)); }
  // Down then up at the same place, in one frame.
  void PushTap(Vector2 at, int pointer = 0);

  // The current frame's state (set by the events handled at its start).
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  const std::string& textThisFrame() const { return _text; }
  // The paths of the files dropped on the window this frame.
  const std::vector<std::string>& droppedFilesThisFrame() const { return _dropped; }
  bool pointerDownThisFrame() const { return _pointerDown; }
  bool pointerUpThisFrame() const { return _pointerUp; }
  bool pointerHeld() const { return _pointersHeld > 0; }
  // Fingers (pointers) on the screen now.
  int touchCount() const { return _pointersHeld; }
  Vector2 pointerPosition() const { return _pointerPosition; }

  // Called for every key and text event, in order, as the frame begins.
  InputListenerId AddKeyboardListener(std::function<void(const InputEvent&)> listener);
  void RemoveKeyboardListener(InputListenerId id);

  // The engine's input phase.
  void ProcessFrame(EventSystem& events);

 private:
  struct Listener {
    InputListenerId id;
    std::function<void(const InputEvent&)> call;
    bool removed = false;
  };
  void HandleKey(const InputEvent& event);

  std::vector<InputEvent> _queue;
  std::vector<InputEvent> _handling;  // swapped with the queue, so both keep their capacity
  std::vector<KeyCode> _down;
  std::vector<KeyCode> _up;
  std::vector<KeyCode> _held;
  std::string _text;
  std::vector<std::string> _dropped;
  // Boxed: a listener may add listeners while it runs.
  std::vector<std::unique_ptr<Listener>> _listeners;
  InputListenerId _nextListener = 1;
  Vector2 _pointerPosition;
  int _pointersHeld = 0;
  bool _pointerDown = false;
  bool _pointerUp = false;
};

}  // namespace Platform
