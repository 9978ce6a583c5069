#pragma once
// The hall's other scene states as the boot adds them to the machine. Each
// logs its enter and exit until its screens replace it: the hall and the
// bouncing-ball game.

#include <string>

#include "framework/state_machine.h"
#include "framework/state_node.h"

namespace Hall {

class LoggingSceneState : public ClientFramework::IStateNode {
 public:
  void OnCreate(ClientFramework::StateMachine*) override {}
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;

 protected:
  explicit LoggingSceneState(std::string tag) : _tag(std::move(tag)) {}

 private:
  std::string _tag;
};

// Until the lobby replaces it, the hall shows who signed in (name, user
// id, level and the three balances) on its stand-in panel and in one log
// line on entry; the patching panel goes when the hall comes.
class FsmSceneHall final : public LoggingSceneState {
 public:
  FsmSceneHall() : LoggingSceneState("Fsm Scene Hall") {}
  void OnEnter() override;
  void OnExit() override;
  // "<name> (id N), level L, credits C, bonus credits B, diamonds D".
  static std::string PlayerLine();
};

class FsmSceneBouncingBallGame final : public LoggingSceneState {
 public:
  FsmSceneBouncingBallGame() : LoggingSceneState("Fsm Bouncing Ball Game") {}
};

}  // namespace Hall
