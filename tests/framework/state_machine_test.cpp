/*
 * Checks in which order a state machine calls its nodes, by letting them write to one shared
 * journal that the tests compare as a list. Nodes are added first, which creates them; Run enters
 * the first one, ChangeState exits the current node and enters the next, and Update reaches the
 * current node. Hooks on the node types request further changes from inside an enter or exit, to
 * pin down which request wins. Failed requests must leave both the journal and the current node as
 * they were.
 */
#include "framework/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace ClientFramework {
namespace {

// Global because AddNode builds the nodes itself, leaving no place to hand them a list. SetUp
// empties it before a test.
std::vector<std::string> journal;

// A node that writes its calls; hooks let a test ask for changes from inside.
template <char Name>
class Node : public IStateNode {
 public:
  // One pair of hooks per node type, so a test can set them without having the node object. They
  // outlive the machine, which is why SetUp clears them.
  static inline std::function<void(StateMachine&)> onEnter;
  static inline std::function<void(StateMachine&)> onExit;

  void OnCreate(StateMachine* machine) override {
    _machine = machine;
    Write("create");
  }
  void OnEnter() override {
    Write("enter");
    // Runs after the journal entry, so whatever a nested change writes comes behind this node's
    // own "enter".
    if (onEnter) onEnter(*_machine);
  }
  void OnUpdate() override { Write("update"); }
  void OnExit() override {
    Write("exit");
    if (onExit) onExit(*_machine);
  }

 private:
  void Write(const char* what) { journal.push_back(std::string(what) + " " + Name); }
  StateMachine* _machine = nullptr;
};

using Login = Node<'L'>;
using Hall = Node<'H'>;
using Game = Node<'G'>;

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptied before the nodes are added, so a test that does not clear it again finds the three
    // "create" entries first.
    journal.clear();
    Login::onEnter = Login::onExit = Hall::onEnter = Hall::onExit = Game::onEnter = Game::onExit = nullptr;
    ASSERT_TRUE(machine.AddNode<Login>().ok());
    ASSERT_TRUE(machine.AddNode<Hall>().ok());
    ASSERT_TRUE(machine.AddNode<Game>().ok());
  }

  // The machine is given the fixture as its owner and hands it back as Owner.
  StateMachine machine{this};
};

TEST_F(StateMachineTest, EnterUpdateExitOrderAndNames) {
  EXPECT_EQ(machine.CurrentNode(), "");
  EXPECT_EQ(machine.PreviousNode(), "");
  machine.Update();  // nothing before Run
  ASSERT_TRUE(machine.Run<Login>().ok());
  EXPECT_EQ(machine.CurrentNode(), TypeName<Login>());
  // Right after Run there is no earlier node, and the entry node is reported as the previous one
  // too.
  EXPECT_EQ(machine.PreviousNode(), TypeName<Login>());
  machine.Update();
  ASSERT_TRUE(machine.ChangeState<Hall>().ok());
  machine.Update();
  EXPECT_EQ(machine.CurrentNode(), TypeName<Hall>());
  EXPECT_EQ(machine.PreviousNode(), TypeName<Login>());
  EXPECT_EQ(journal, (std::vector<std::string>{"create L", "create H", "create G", "enter L", "update L", "exit L",
                                               "enter H", "update H"}));
  EXPECT_EQ(machine.Owner, this);
}

TEST_F(StateMachineTest, ChangingToTheCurrentNodeExitsAndEntersIt) {
  // Run takes a type_info here and ChangeState a name. Both must find the node added by type, so
  // the three ways share one key.
  ASSERT_TRUE(machine.Run(typeid(Hall)).ok());
  journal.clear();
  // Asking for the current node is not skipped: it is exited and entered again, which restarts it.
  ASSERT_TRUE(machine.ChangeState(TypeName<Hall>()).ok());
  EXPECT_EQ(journal, (std::vector<std::string>{"exit H", "enter H"}));
  EXPECT_EQ(machine.PreviousNode(), machine.CurrentNode());
}

TEST_F(StateMachineTest, FailuresLeaveTheStateAlone) {
  Platform::ScopedLogCapture log;
  // Before Run there is no node to exit.
  EXPECT_FALSE(machine.ChangeState<Hall>().ok());
  EXPECT_FALSE(machine.Run("Nowhere").ok());
  EXPECT_TRUE(log.Contains("Not found entry node: Nowhere"));
  EXPECT_EQ(machine.CurrentNode(), "");

  ASSERT_TRUE(machine.Run<Login>().ok());
  journal.clear();
  // The target has to be looked up before the current node is exited. In the other order Login
  // would be left without its "update" calls and with nothing entered in its place.
  EXPECT_FALSE(machine.ChangeState("Nowhere").ok());
  EXPECT_TRUE(log.Contains("Can not found state node : Nowhere"));
  EXPECT_FALSE(machine.ChangeState("").ok());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine.CurrentNode(), TypeName<Login>());
  EXPECT_NE(machine.TryGetNode(TypeName<Game>()), nullptr);
  EXPECT_EQ(machine.TryGetNode("Nowhere"), nullptr);
}

TEST_F(StateMachineTest, DuplicateNodeIsNeitherCreatedNorStored) {
  IStateNode* first = machine.TryGetNode(TypeName<Hall>());
  journal.clear();
  Platform::ScopedLogCapture log;
  EXPECT_FALSE(machine.AddNode<Hall>().ok());
  EXPECT_FALSE(machine.AddNode(std::make_unique<Hall>()).ok());
  EXPECT_FALSE(machine.AddNode(nullptr).ok());
  EXPECT_TRUE(log.Contains("State node already existed : " + TypeName<Hall>()));
  EXPECT_TRUE(journal.empty());  // no OnCreate
  // The same pointer as before shows that the first node was kept and not replaced by one of the
  // refused ones.
  EXPECT_EQ(machine.TryGetNode(TypeName<Hall>()), first);
}

TEST_F(StateMachineTest, ChangeFromInsideOnEnterRunsNestedAndTheNewerNodeWins) {
  ASSERT_TRUE(machine.Run<Login>().ok());
  Hall::onEnter = [](StateMachine& m) {
    Hall::onEnter = nullptr;
    ASSERT_TRUE(m.ChangeState<Game>().ok());
    journal.push_back("hall enter returns");
  };
  journal.clear();
  ASSERT_TRUE(machine.ChangeState<Hall>().ok());
  // The inner change runs completely while Hall is still inside OnEnter, so "hall enter returns"
  // comes last. When the outer change resumes it must not set Hall as current again.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit L", "enter H", "exit H", "enter G", "hall enter returns"}));
  EXPECT_EQ(machine.CurrentNode(), TypeName<Game>());
  EXPECT_EQ(machine.PreviousNode(), TypeName<Hall>());
}

TEST_F(StateMachineTest, ChangeFromInsideOnExitWinsWithoutASecondExit) {
  ASSERT_TRUE(machine.Run<Login>().ok());
  Login::onExit = [](StateMachine& m) { ASSERT_TRUE(m.ChangeState<Game>().ok()); };
  journal.clear();
  // Login's exit hook asks for Game while this change to Hall is under way. Login is already
  // exiting, so the inner change enters Game directly, and the outer one then drops Hall but still
  // reports success.
  ASSERT_TRUE(machine.ChangeState<Hall>().ok());
  // Every node entered is exited before another one enters.
  EXPECT_EQ(journal, (std::vector<std::string>{"exit L", "enter G"}));
  EXPECT_EQ(machine.CurrentNode(), TypeName<Game>());
  EXPECT_EQ(machine.PreviousNode(), TypeName<Login>());
  Login::onExit = nullptr;
  journal.clear();
  // A plain change afterwards shows that the machine has left its exiting state and exits Game
  // normally.
  ASSERT_TRUE(machine.ChangeState<Hall>().ok());
  EXPECT_EQ(journal, (std::vector<std::string>{"exit G", "enter H"}));
}

}  // namespace
}  // namespace ClientFramework
