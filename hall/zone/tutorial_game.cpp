#include "hall/zone/tutorial_game.h"

#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class SkippedTutorial final : public ITutorialGame {
 public:
  void GoGame() override {
    Platform::Log::Info("TutorialGame", "no tutorial table in this client yet; the tutorial is marked done");
    GameZone::UserTutorialCompleted();
  }
};

}  // namespace

ITutorialGame& ITutorialGame::Fallback() {
  static SkippedTutorial tutorial;
  return tutorial;
}

}  // namespace Hall
