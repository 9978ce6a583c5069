/*
 * Stores the latest round count heard on the event bus and sends it on whenever
 * GameRoundOverContinue is raised.
 */
#include "hall/hallscene/game_round_manager.h"

#include "framework/event_ids_game.h"
#include "framework/uni_event.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

class RelayingRoundManager final : public IGameRoundManager {
 public:
  // Lives as long as the process, so it never leaves the bus.
  void Create() override {
    // A second registration would answer each GameRoundOverContinue twice.
    if (_created) return;
    _created = true;
    (void)UniEvent::AddListener<int>(GameEventType::UpdateUserRounds,
                                     Callback<int>(this, [this](const int& rounds) { _userRounds = rounds; }));
    (void)UniEvent::AddListener<int>(GameEventType::GameRoundOverContinue, Callback<int>(this, [this](const int&) {
                                       // Reads the count when the event arrives, not when the
                                       // listener was added: after UpdateUserRounds with 12 it
                                       // sends 12, and with no earlier report it sends 0.
                                       UniEvent::Run<int>(GameEventType::GameOverContinueWithRound, _userRounds);
                                     }));
  }
  int UserRounds() const override { return _userRounds; }

 private:
  bool _created = false;
  int _userRounds = 0;
};

}  // namespace

IGameRoundManager& IGameRoundManager::Fallback() {
  static RelayingRoundManager relay;
  return relay;
}

}  // namespace Hall
