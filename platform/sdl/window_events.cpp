/*
 * Turns SDL events into engine input, focus, pause and quit calls. HandleWindowEvent takes one
 * event at a time and returns whether it was used. Changes to the window itself are left as flags
 * in WindowEventState, which WindowDisplay acts on and clears after its poll loop, so several size
 * events in one batch cause a single resize.
 */
#include "platform/sdl/internal/window_events.h"

namespace Platform::Internal {
namespace {

// SDL reports the mouse in window points while the scene is measured in pixels: x = 100 at 2
// pixels per point becomes 200.
Vector2 PointerAt(int x, int y, const WindowEventState& state) {
  return {static_cast<float>(x) * state.pixelsPerPoint.x, static_cast<float>(y) * state.pixelsPerPoint.y};
}

// A zero id on either side means the window is not known, and the event is let through.
bool ForOtherWindow(Uint32 windowId, const WindowEventState& state) {
  return windowId != 0 && state.windowId != 0 && windowId != state.windowId;
}

// Minimizing and going to the background can both report a pause; the engine is told only when the
// state changes.
void SetPaused(bool paused, Engine& engine, WindowEventState& state) {
  if (state.paused == paused) return;
  state.paused = paused;
  engine.SetApplicationPause(paused);
}

}  // namespace

// A key without a match gives None, which HandleWindowEvent reports as unused.
KeyCode TranslateKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: break;
  }
  // SDL's letter and digit keys are their lower-case ASCII codes, as ours are.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  return KeyCode::None;
}

bool HandleWindowEvent(const SDL_Event& event, Engine& engine, WindowEventState& state) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_QUIT:
      engine.RequestQuit();
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (ForOtherWindow(event.button.windowID, state)) return false;
      // SDL also makes mouse events out of touches, marked with SDL_TOUCH_MOUSEID; they are
      // skipped here and in the other mouse cases.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
      input.Push(InputEvent::PointerDown(PointerAt(event.button.x, event.button.y, state)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (ForOtherWindow(event.button.windowID, state)) return false;
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
      input.Push(InputEvent::PointerUp(PointerAt(event.button.x, event.button.y, state)));
      return true;
    case SDL_MOUSEMOTION:
      if (ForOtherWindow(event.motion.windowID, state)) return false;
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.Push(InputEvent::PointerMove(PointerAt(event.motion.x, event.motion.y, state)));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode sym = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      // The shortcut is taken before TranslateKey, so Alt+Return does not also arrive as Return.
      // Only the first key down sets the flag; otherwise holding the key would switch back and
      // forth.
      if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) state.toggleFullscreen = true;
        return true;
      }
      const KeyCode key = TranslateKey(event.key.keysym.sym);
      if (key == KeyCode::None) return false;
      input.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      return true;
    }
    // Typed text comes apart from the key events, so one key press can push both.
    case SDL_TEXTINPUT:
      input.Push(InputEvent::Text(event.text.text));
      return true;
    case SDL_DROPFILE:
      // SDL gives the receiver ownership of the path, so it is freed here once pushed, and the
      // event's pointer must not be used afterwards.
      if (event.drop.file != nullptr) {
        input.Push(InputEvent::FileDrop(event.drop.file));
        SDL_free(event.drop.file);
      }
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, engine, state);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, engine, state);
      return true;
    case SDL_WINDOWEVENT:
      if (ForOtherWindow(event.window.windowID, state)) return false;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetApplicationFocus(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetApplicationFocus(false); return true;
        // Shown and hidden are not used: SDL sends them while a window is
        // being set up, which is no pause.
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, engine, state); return true;
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false, engine, state); return true;
        // SDL sends this for size changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED: state.resized = true; return true;
        case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); return true;
        default: return false;
      }
    default: return false;
  }
}

}  // namespace Platform::Internal
