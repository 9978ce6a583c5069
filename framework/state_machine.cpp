/*
 * Owns the state nodes and moves control between them. AddNode stores each node under its class
 * name, Run picks the first one, ChangeState exits the current node and enters another, and Update
 * ticks whichever is current. Nodes may ask for changes from their own callbacks, so _exiting and
 * _changes let an outer ChangeState notice what a nested one did.
 */
#include "framework/state_machine.h"

#include "platform/core/log.h"

namespace ClientFramework {
namespace {

constexpr const char* kTag = "StateMachine";

Platform::Status Refuse(std::string message) {
  Platform::Log::Error(kTag, message);
  return Platform::Status::Fail(std::move(message));
}

}  // namespace

StateMachine::StateMachine() { _nodes.reserve(100); }

StateMachine::StateMachine(void* owner) : StateMachine() { Owner = owner; }

Platform::Status StateMachine::AddNode(std::unique_ptr<IStateNode> stateNode) {
  if (!stateNode) return Refuse("AddNode: the state node is empty");
  IStateNode& node = *stateNode;
  // typeid on a reference to a polymorphic object gives the concrete class, so this key equals
  // TypeName<TNode>() for the same node.
  std::string name = QualifiedTypeName(typeid(node));
  if (_nodes.contains(name)) return Duplicate(name);
  node.OnCreate(this);
  _nodes.emplace(std::move(name), std::move(stateNode));
  return Platform::Status::Ok();
}

Platform::Status StateMachine::Duplicate(const std::string& name) {
  return Refuse("State node already existed : " + name);
}

Platform::Status StateMachine::Run(std::string_view entryNode) {
  IStateNode* entry = TryGetNode(entryNode);
  // An unknown entry name clears the current node as well, and Update then does nothing. Run calls
  // no OnExit on a node that was current before.
  _curNode = _preNode = entry;
  _curName = _preName = entry ? std::string(entryNode) : std::string();
  if (entry == nullptr) return Refuse("Not found entry node: " + std::string(entryNode));
  ++_changes;
  entry->OnEnter();
  return Platform::Status::Ok();
}

Platform::Status StateMachine::ChangeState(std::string_view nodeName) {
  if (nodeName.empty()) return Refuse("ChangeState: the node name is empty");
  IStateNode* target = TryGetNode(nodeName);
  if (target == nullptr) return Refuse("Can not found state node : " + std::string(nodeName));
  if (_curNode == nullptr) return Refuse("ChangeState to " + std::string(nodeName) + " before Run");

  const std::uint64_t change = ++_changes;
  _preNode = _curNode;
  _preName = _curName;
  // Suppose A is current and ChangeState(B) takes _changes to 2. If A's OnExit asks for C, the
  // nested call finds A already exiting, skips its exit, raises _changes to 3 and enters C. Back
  // here 3 differs from 2, so B is not entered.
  if (_curNode != _exiting) {
    IStateNode* leaving = _curNode;
    IStateNode* outerExiting = _exiting;
    _exiting = leaving;
    leaving->OnExit();
    _exiting = outerExiting;
    // A change asked for by OnExit has already made its node current.
    if (_changes != change) return Platform::Status::Ok();
  }
  _curNode = target;
  _curName = std::string(nodeName);
  target->OnEnter();
  return Platform::Status::Ok();
}

void StateMachine::Update() {
  if (_curNode != nullptr) _curNode->OnUpdate();
}

IStateNode* StateMachine::TryGetNode(std::string_view nodeName) const {
  // Heterogeneous lookup needs a transparent hash; names are short, so a
  // temporary string is cheap enough for a per-change lookup.
  const auto found = _nodes.find(std::string(nodeName));
  return found == _nodes.end() ? nullptr : found->second.get();
}

}  // namespace ClientFramework
