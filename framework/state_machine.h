#pragma once
// A small finite-state machine whose states are objects, keyed by the
// qualified name of their class ("Hall::FsmSceneHall"). The machine calls
// OnExit on the old node, then OnEnter on the new one, and ticks the current
// node once per frame. A change asked for from inside OnEnter runs at once,
// nested, and the newer node ends up current. A change asked for from inside
// OnExit also wins, but the exiting node is not exited a second time and the
// outer target is not entered, so every node entered is exited before the
// next one enters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "framework/state_node.h"
#include "framework/type_name.h"
#include "platform/core/result.h"

namespace ClientFramework {

class StateMachine {
 public:
  StateMachine();
  explicit StateMachine(void* owner);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // Calls the node's OnCreate(this) and keeps it. A null node, or one whose
  // class is already registered (logged; the first node stays), fails.
  Platform::Status AddNode(std::unique_ptr<IStateNode> stateNode);
  // Creates a TNode only when no node of that class is registered yet.
  template <typename TNode>
  Platform::Status AddNode() {
    if (_nodes.contains(TypeName<TNode>())) return Duplicate(TypeName<TNode>());
    return AddNode(std::make_unique<TNode>());
  }

  // Makes the named node current (current and previous both name it) and enters it.
  Platform::Status Run(std::string_view entryNode);
  Platform::Status Run(const std::type_info& type) { return Run(QualifiedTypeName(type)); }
  template <typename TNode>
  Platform::Status Run() {
    return Run(TypeName<TNode>());
  }

  // Exits the current node and enters the named one (again, when it is the
  // current one). An unknown name is logged and changes nothing.
  Platform::Status ChangeState(std::string_view nodeName);
  Platform::Status ChangeState(const std::type_info& type) { return ChangeState(QualifiedTypeName(type)); }
  template <typename TNode>
  Platform::Status ChangeState() {
    return ChangeState(TypeName<TNode>());
  }

  // Once per frame, from the owner's own tick; nothing before Run.
  void Update();

  IStateNode* TryGetNode(std::string_view nodeName) const;

  // Names of the current and previous node; empty when there is none.
  const std::string& CurrentNode() const { return _curName; }
  const std::string& PreviousNode() const { return _preName; }

  void* Owner = nullptr;  // the object that owns the machine; opaque here

 private:
  Platform::Status Duplicate(const std::string& name);

  std::unordered_map<std::string, std::unique_ptr<IStateNode>> _nodes;
  IStateNode* _curNode = nullptr;
  IStateNode* _preNode = nullptr;
  std::string _curName;
  std::string _preName;
  IStateNode* _exiting = nullptr;  // the node inside its OnExit, if any
  std::uint64_t _changes = 0;      // counts state changes, to notice nested ones
};

}  // namespace ClientFramework
