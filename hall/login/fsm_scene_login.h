#pragma once
// The first state of the hall's scene machine. For now it shows that the
// boot reached it: it logs "login state entered after N ms (frame F)" (wall
// time since the client started, and the frame count) and waits for the hall package with EntryPackageReady,
// which may come before or after it is entered. Signing in joins it with the
// account screens.

#include "framework/state_machine.h"
#include "framework/state_node.h"

namespace Hall {

class FsmSceneLogin final : public ClientFramework::IStateNode {
 public:
  static constexpr const char* kTag = "Fsm Scene Login";

  void OnCreate(ClientFramework::StateMachine*) override {}
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;

  bool EntryPackageReady() const { return entryPackageReady; }

 private:
  void Handle_EntryPackageReady();

  bool entryPackageReady = false;
  bool _listening = false;
};

}  // namespace Hall
