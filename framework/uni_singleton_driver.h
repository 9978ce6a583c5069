#pragma once
// Drives the managed singletons and the tick utility from an engine's frame
// loop: the registry's pass right after the behaviours' updates, and
// RoutineUtils (when one exists) at the end of the frame, after destroys, so
// its end-of-frame waits see the frame's final state. The hooks live as long
// as the driver.

#include "platform/core/engine.h"

namespace ClientFramework {

class UniSingletonDriver {
 public:
  explicit UniSingletonDriver(Platform::Engine& engine);
  ~UniSingletonDriver();
  UniSingletonDriver(const UniSingletonDriver&) = delete;
  UniSingletonDriver& operator=(const UniSingletonDriver&) = delete;

 private:
  Platform::Engine& _engine;
  Platform::FrameHookId _registryPass;
  Platform::FrameHookId _routineUtils;
};

}  // namespace ClientFramework
