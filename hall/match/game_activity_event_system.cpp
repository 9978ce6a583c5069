/*
 * Sends the HALL_BACK report and, on success, runs the call waiting for it; the flag and the call
 * are static, so one report's state is shared by all callers.
 */
#include "hall/match/game_activity_event_system.h"

#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

// A call stored earlier is dropped here, so register it after this method.
void GameActivityEventSystem::PostAppResumeEventByGameToHallReal() {
  AppResumeGameToHallCall = nullptr;
  AppResumeGameToHallSuccess = false;
  Protocol::FennicMessageMgr::Instance().RequestAppResume("HALL_BACK", [](bool success, const std::string&) {
    if (!success) {
      Platform::Log::Info("GameActivityEventSystem", "the HALL_BACK report failed");
      return;
    }
    AppResumeGameToHallSuccess = true;
    // Moved out before it runs, so the call may store a new one without losing it.
    std::function<void()> call = std::move(AppResumeGameToHallCall);
    AppResumeGameToHallCall = nullptr;
    if (call) call();
  });
}

}  // namespace Hall
