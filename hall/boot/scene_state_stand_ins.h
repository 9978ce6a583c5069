#pragma once
// The scene states of the games as the boot adds them to the machine. Each
// logs its enter and exit until its screens replace it: the bouncing-ball
// game and the solitaire match.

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

class FsmSceneBouncingBallGame final : public LoggingSceneState {
 public:
  FsmSceneBouncingBallGame() : LoggingSceneState("Fsm Bouncing Ball Game") {}
};

class FsmSceneOstrelGame final : public LoggingSceneState {
 public:
  FsmSceneOstrelGame() : LoggingSceneState("Fsm Ostrel Game") {}
};

}  // namespace Hall
