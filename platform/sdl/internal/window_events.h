#pragma once
// SDL's window events as the engine's: the mouse stands in for a finger,
// keys and typed text go to the input queue, window focus and minimising
// become the app's focus and pause, a resize changes the screen size, and
// closing the window asks the loop to quit.

#include <SDL.h>

#include "platform/core/engine.h"

namespace Platform::Internal {

struct WindowEventState {
  // Events of other windows (one closed earlier, say) are not this window's
  // news; events that name no window (pushed by tests) are taken.
  Uint32 windowId = 0;
  bool paused = false;
  bool resized = false;      // the drawing surface must follow the window
  // F11 or Alt+Enter: the window goes to or leaves fullscreen; the key is
  // the window's, not the game's.
  bool toggleFullscreen = false;
  Vector2 pixelsPerPoint{1, 1};  // drawable pixels per window coordinate
};

// Applies one event; returns false for events the window does not use.
bool HandleWindowEvent(const SDL_Event& event, Engine& engine, WindowEventState& state);

KeyCode TranslateKey(SDL_Keycode key);

}  // namespace Platform::Internal
