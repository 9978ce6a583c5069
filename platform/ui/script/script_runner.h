#pragma once
// Runs a script against an engine as a person would use the screen: each
// frame, before the behaviours' updates, it carries on with the commands
// until one has to wait. Pointer and key events are pushed into the input
// queue, so they are handled at the start of the next frame exactly as the
// window's are; a command after a tap, drag, key or type therefore sees
// what that input did.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/ui/script/script.h"

namespace Platform {

class ScriptRunner {
 public:
  struct Hooks {
    // Writes the last frame drawn to the file; without it `screenshot` fails.
    std::function<Status(const std::string& file)> screenshot;
    // Quits the app; without it `quit` asks the engine to stop.
    std::function<void()> quit;
  };

  ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, Hooks hooks);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Every command ran, or one failed (then the rest are skipped).
  bool Finished() const { return _next >= _commands.size(); }
  // The first failure ("LINE: what"), or Ok.
  const Status& Failure() const { return _failure; }
  bool QuitCalled() const { return _quitCalled; }

 private:
  // One frame's share of the script.
  void Step();
  // Starts the command; false when it has to wait for later frames.
  bool Begin(const ScriptCommand& command);
  // Carries on with a command that waits; true once it is done.
  bool Continue(const ScriptCommand& command);
  void Fail(const ScriptCommand& command, const std::string& why);
  Vector2 ToScreen(Vector2 design) const;

  Engine& _engine;
  std::vector<ScriptCommand> _commands;
  Hooks _hooks;
  FrameHookId _hook;
  std::size_t _next = 0;
  bool _waiting = false;
  std::int64_t _untilFrame = 0;
  Micros _startedAt = 0;
  Micros _until = 0;
  Status _failure = Status::Ok();
  bool _quitCalled = false;
};

}  // namespace Platform
