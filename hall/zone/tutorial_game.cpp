#include "hall/zone/tutorial_game.h"

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class SkippedTutorial final : public ITutorialGame {
 public:
  void GoGame() override {
    Platform::Log::Info("TutorialGame", "no tutorial table in this client yet; the tutorial is marked done");
    // As a finished tutorial table does: once the record has it, the hall
    // takes input again and its per-round offers run.
    GameZone::UserTutorialCompleted([](bool) {
      GameZone::CloseUIMaskRunning();
      GameZone::CloseUILoading();
      ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::GameRoundOverContinue, 2);
    });
  }
};

}  // namespace

ITutorialGame& ITutorialGame::Fallback() {
  static SkippedTutorial tutorial;
  return tutorial;
}

}  // namespace Hall
