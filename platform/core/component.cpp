#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace Platform {

RectTransform& Component::transform() const { return _object->transform(); }

bool Component::IsDestroying() const { return _destroying || _object->IsDestroying(); }

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // A copy not attached yet (Clone, the cloner hook) just keeps the flag.
  if (IsAttached()) sceneObject().scene().RefreshBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Platform::StartRoutine(*this, std::move(routine)); }

void Behaviour::StopAllRoutines() { Platform::StopAllRoutines(*this); }

}  // namespace Platform
