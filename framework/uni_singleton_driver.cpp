/*
 * Installs two frame hooks in the constructor and removes both by id in the destructor, so the
 * engine must outlive the driver.
 */
#include "framework/uni_singleton_driver.h"

#include "framework/routine_utils.h"
#include "framework/uni_singleton.h"

namespace ClientFramework {

UniSingletonDriver::UniSingletonDriver(Platform::Engine& engine)
    : _engine(engine),
      _registryPass(engine.AddFrameHook(Platform::FramePhase::AfterUpdate, 0, [] { UniSingleton::OnUpdate(); })),
      _routineUtils(engine.AddFrameHook(Platform::FramePhase::EndOfFrame, 0, [] {
        // Looked up again on every frame, because the instance may appear after the driver was
        // built or vanish before it.
        if (RoutineUtils* utils = RoutineUtils::Instance()) utils->Update();
      })) {}

UniSingletonDriver::~UniSingletonDriver() {
  _engine.RemoveFrameHook(_registryPass);
  _engine.RemoveFrameHook(_routineUtils);
}

}  // namespace ClientFramework
