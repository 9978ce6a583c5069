/*
 * Plays a script through a hook the engine calls each frame. Step starts the command at `_next`
 * with Begin; one that cannot finish at once sets `_waiting`, and later frames give it to Continue
 * until it is done. Waits are held as a frame number in `_untilFrame` or a time in `_until`.
 * Quitting and failing both end the script by moving `_next` to the end.
 */
#include "platform/ui/script/script_runner.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/script/scene_dump.h"

namespace Platform {

namespace {
constexpr const char* kTag = "Script";
using Kind = ScriptCommand::Kind;
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, Hooks hooks)
    : _engine(engine),
      _commands(std::move(commands)),
      _hooks(std::move(hooks)),
      _hook(engine.AddFrameHook(FramePhase::BeforeUpdate, 0, [this] { Step(); })) {}

// The hook holds `this`, so it must go before the runner does, and the engine must outlive the
// runner.
ScriptRunner::~ScriptRunner() { _engine.RemoveFrameHook(_hook); }

void ScriptRunner::Step() {
  // Commands that finish at once share a frame, and when a wait ends the next command starts in
  // that same frame.
  while (!Finished()) {
    const ScriptCommand& command = _commands[_next];
    if (_waiting) {
      if (!Continue(command)) return;
      _waiting = false;
    } else if (!Begin(command)) {
      _waiting = true;
      return;
    }
    // Quit and Fail have already moved `_next` to the end.
    if (!Finished()) ++_next;
  }
}

bool ScriptRunner::Begin(const ScriptCommand& command) {
  Input& input = _engine.input();
  const std::int64_t frame = Time::frameCount();
  switch (command.kind) {
    case Kind::Frames:
      // `frames 3` begun in frame 10 is done in frame 13.
      _untilFrame = frame + command.frames;
      return command.frames == 0;
    case Kind::Wait:
      _until = Time::UnscaledNowMicros() + SecondsToMicros(command.seconds);
      return command.seconds <= 0.0;
    case Kind::Tap:
      input.PushTap(ToScreen(command.from));
      _untilFrame = frame + 1;
      return false;
    case Kind::Drag:
      input.Push(InputEvent::PointerDown(ToScreen(command.from)));
      _startedAt = Time::UnscaledNowMicros();
      _until = _startedAt + SecondsToMicros(command.seconds);
      _untilFrame = -1;  // the release is still to come
      return false;
    case Kind::Key:
      input.Push(InputEvent::KeyDown(command.key));
      _untilFrame = -1;  // the key is still held
      return false;
    case Kind::Type:
      input.Push(InputEvent::Text(command.text));
      _untilFrame = frame + 1;
      return false;
    case Kind::Screenshot: {
      const Status saved = _hooks.screenshot ? _hooks.screenshot(command.text)
                                             : Status::Fail("this run draws nothing to take a screenshot of");
      if (!saved) Fail(command, saved.message());
      return true;
    }
    case Kind::Dump:
      if (const Status written = WriteSceneDump(_engine.scene(), command.text); !written) {
        Fail(command, written.message());
      }
      return true;
    case Kind::Quit:
      _quitCalled = true;
      // Ends the script before the hook is called, so Finished() already holds while it runs.
      _next = _commands.size();
      if (_hooks.quit) {
        _hooks.quit();
      } else {
        _engine.RequestQuit();
      }
      return true;
  }
  return true;
}

bool ScriptRunner::Continue(const ScriptCommand& command) {
  Input& input = _engine.input();
  const std::int64_t frame = Time::frameCount();
  switch (command.kind) {
    case Kind::Wait:
      return Time::UnscaledNowMicros() >= _until;
    case Kind::Drag: {
      // Once the release is pushed, `_untilFrame` is set and the drag just waits for it to be
      // handled.
      if (_untilFrame >= 0) return frame >= _untilFrame;
      const Micros now = Time::UnscaledNowMicros();
      const Micros span = _until - _startedAt;
      // Half a second into a two second drag gives 0.25, so x from 100 to 300 is at 150. A span of
      // zero goes straight to the end instead of dividing by zero.
      const float t = span <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(now - _startedAt) / static_cast<float>(span));
      const Vector2 at = command.from + (command.to - command.from) * t;
      input.Push(InputEvent::PointerMove(ToScreen(at)));
      if (now < _until) return false;
      input.Push(InputEvent::PointerUp(ToScreen(command.to)));
      _untilFrame = frame + 1;
      return false;
    }
    case Kind::Key:
      if (_untilFrame >= 0) return frame >= _untilFrame;
      // Pushed a frame after the press: down in frame 10, up in 11, done in 12.
      input.Push(InputEvent::KeyUp(command.key));
      _untilFrame = frame + 1;
      return false;
    default:
      return frame >= _untilFrame;
  }
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
  _failure = Status::Fail(std::to_string(command.line) + ": " + why);
  Log::Error(kTag, "line ", command.line, ": ", why, "; the rest of the script is skipped");
  _next = _commands.size();
}

Vector2 ScriptRunner::ToScreen(Vector2 design) const {
  // The scene's root is the canvas: its top left is the screen's, scaled by the root scale.
  return design * _engine.scene().rootScale();
}

}  // namespace Platform
