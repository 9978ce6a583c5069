#pragma once
// The bouncing-ball game's scene state as the boot adds it to the machine.
// It logs its enter and exit until its screens replace it.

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

}  // namespace Hall
