#pragma once
// The contract of one state of a StateMachine. A node keeps the machine it
// was added to, so that it can ask for state changes itself.

namespace ClientFramework {

class StateMachine;

class IStateNode {
 public:
  virtual ~IStateNode() = default;
  // Once, when the node is added to `machine`.
  virtual void OnCreate(StateMachine* machine) = 0;
  // The node becomes current.
  virtual void OnEnter() = 0;
  // Once per frame while current.
  virtual void OnUpdate() = 0;
  // The node stops being current.
  virtual void OnExit() = 0;
};

}  // namespace ClientFramework
