#include "hall/hallscene/hall_services.h"

#include "hall/leaderboard/leaderboard_system.h"
#include "hall/sound/sound_manager.h"
#include "platform/core/log.h"
#include "protocol/requests/fennic_message_mgr.h"

namespace Hall {

IHallStartServices& IHallStartServices::Fallback() {
  static IHallStartServices none;
  return none;
}

namespace {

// Until the event framework is in, the boards start with the login and the
// server still hears of the cold and warm starts; what their answers would
// trigger (entrance list, dialogs) waits for the events.
class ReportingActivities final : public IGameActivities {
 public:
  void InitLeaderboards() override { LeaderboardSystem::Instance().Init(); }
  void PostAppResumeEventByLogin() override { Report("COLD_START"); }
  void PostAppResumeEventByApplocationFource() override { Report("WARM_START"); }

 private:
  static void Report(const char* appEvent) {
    Protocol::FennicMessageMgr::Instance().RequestAppResume(appEvent, [appEvent](bool success, const std::string&) {
      if (!success) Platform::Log::Info("GameActivities", "the ", appEvent, " report failed");
    });
  }
};

}  // namespace

IGameActivities& IGameActivities::Fallback() {
  static ReportingActivities reporting;
  return reporting;
}

namespace {

// The hall's sound service, once the boot has registered it.
class SoundManagerMusic final : public IHallMusic {
 public:
  void PlayHallMusic() override {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayHallBGM();
  }
  void StopMusic() override {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
  }
};

}  // namespace

IHallMusic& IHallMusic::Fallback() {
  static SoundManagerMusic sound;
  return sound;
}

void IHallLinkTargets::ShowGameDetails(std::int32_t gameId) {
  Platform::Log::Info("[DeepLink]", "no game details in this client yet; game ", gameId, " not shown");
}

void IHallLinkTargets::ShowClub(std::int32_t clubId) {
  Platform::Log::Info("[DeepLink]", "no club pages in this client yet; club ", clubId, " not shown");
}

IHallLinkTargets& IHallLinkTargets::Fallback() {
  static IHallLinkTargets logging;
  return logging;
}

}  // namespace Hall
