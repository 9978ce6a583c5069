/*
 * Logs each enter and exit under the tag the derived state supplied.
 */
#include "hall/boot/scene_state_stand_ins.h"

#include "platform/core/log.h"

namespace Hall {

void LoggingSceneState::OnEnter() { Platform::Log::Info(_tag, "OnEnter"); }

void LoggingSceneState::OnExit() { Platform::Log::Info(_tag, "OnExit"); }

}  // namespace Hall
