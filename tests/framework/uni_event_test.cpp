/*
 * Exercises an event bus that maps integer ids to listeners: delivery order, the argument shape an
 * id takes on, removal by identity, and changes that listeners make while a delivery is running.
 * Listeners append to the shared list heard, which the tests compare with the expected sequence.
 * The bus is static, so the fixture empties the list before each test and shuts the bus down
 * afterwards. The lifecycle tests run without the fixture and call Shutdown themselves.
 */
#include "framework/uni_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace ClientFramework {
namespace {

constexpr int kId = 3500;
// Equal to kId + 1, so a single test must not use both with different argument shapes.
constexpr int kOther = 3501;

std::vector<std::string> heard;

void HearNothing() { heard.push_back("free"); }
void HearCount(int count) { heard.push_back("count " + std::to_string(count)); }

struct Panel {
  void OnFlag(bool on) { heard.push_back(name + (on ? " on" : " off")); }
  std::string name;
};

class UniEventTest : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  void TearDown() override { UniEvent::Shutdown(); }
};

TEST_F(UniEventTest, EachArityDeliversItsArgumentsInRegistrationOrder) {
  ASSERT_TRUE(UniEvent::AddListener(kId, &HearNothing).ok());
  ASSERT_TRUE(UniEvent::AddListener<int>(kId + 1, &HearCount).ok());
  // The inner braces give an owner pointer and a lambda, the pair by which such a listener can be
  // found again for removal.
  const Platform::Status two = UniEvent::AddListener<std::string, float>(
      kId + 2,
      {this, [](const std::string& text, float value) { heard.push_back(text + " " + std::to_string(value)); }});
  ASSERT_TRUE(two.ok());
  const Platform::Status three = UniEvent::AddListener<int, bool, std::string>(
      kId + 3, {this, [](int n, bool flag, const std::string& text) {
                  heard.push_back(std::to_string(n) + (flag ? " yes " : " no ") + text);
                }});
  ASSERT_TRUE(three.ok());
  // Registered last but under kId, so it is heard right after "free": order is kept per id, not
  // across ids.
  ASSERT_TRUE(UniEvent::AddListener(kId, {this, [] { heard.push_back("second"); }}).ok());

  UniEvent::Run(kId);
  UniEvent::Run<int>(kId + 1, 7);
  // The types are spelled out because a bare literal would be deduced as a character pointer,
  // which is not the shape registered. In the expected text, std::to_string prints 0.5f with six
  // decimals.
  UniEvent::Run<std::string, float>(kId + 2, "half", 0.5f);
  UniEvent::Run<int, bool, std::string>(kId + 3, 3, true, "three");
  EXPECT_EQ(heard, (std::vector<std::string>{"free", "second", "count 7", "half 0.500000", "3 yes three"}));
}

TEST_F(UniEventTest, EnumRowsAreEventIds) {
  Panel panel{"sound"};
  ASSERT_TRUE(UniEvent::AddListener<bool>(GameEventType::GameSettingsPanelClickSound,
                                          Callback<bool>::Bind<&Panel::OnFlag>(&panel))
                  .ok());
  // 3025 is the number behind the enum row, so the plain id and the row reach the same entry.
  UniEvent::Run<bool>(3025, false);
  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickSound, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"sound off", "sound on"}));
}

TEST_F(UniEventTest, ShapeIsFixedByTheFirstListener) {
  ASSERT_TRUE(UniEvent::AddListener<int>(kId, &HearCount).ok());
  {
    Platform::ScopedLogCapture log;
    const Platform::Status add = UniEvent::AddListener<bool>(kId, {this, [](bool) {}});
    EXPECT_FALSE(add.ok());
    EXPECT_TRUE(log.Contains("3500"));
    // Removal with the wrong shape is refused as well. Each refusal logs once, which gives the two
    // records counted below.
    const Platform::Status remove = UniEvent::RemoveListener(kId, &HearNothing);
    EXPECT_FALSE(remove.ok());
    EXPECT_EQ(log.Records().size(), 2u);
  }
  {
    // Raising with another shape (a float, or no argument) is silent.
    Platform::ScopedLogCapture log;
    UniEvent::Run<float>(kId, 1.0f);
    UniEvent::Run(kId);
    EXPECT_TRUE(log.Records().empty());
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(UniEvent::ListenerCount(kId), 1u);
}

TEST_F(UniEventTest, RemovingTheLastListenerKeepsTheEntryAndItsShapeUntilCleared) {
  ASSERT_TRUE(UniEvent::AddListener<int>(kId, &HearCount).ok());
  ASSERT_TRUE(UniEvent::RemoveListener<int>(kId, &HearCount).ok());
  EXPECT_TRUE(UniEvent::HasEntry(kId));
  EXPECT_EQ(UniEvent::ListenerCount(kId), 0u);
  {
    Platform::ScopedLogCapture log;
    // No listener is left, yet the entry still demands an int, so a listener without arguments is
    // refused.
    EXPECT_FALSE(UniEvent::AddListener(kId, &HearNothing).ok());
  }
  // Drops the entry together with its shape, so the add that was just refused now succeeds.
  UniEvent::ClearEvent(kId);
  EXPECT_FALSE(UniEvent::HasEntry(kId));
  EXPECT_TRUE(UniEvent::AddListener(kId, &HearNothing).ok());
}

TEST_F(UniEventTest, RunAndRemoveOnUnknownIdsCreateNothing) {
  UniEvent::Run(kId);
  UniEvent::Run<int>(kId, 1);
  // Removing from an unknown id counts as success and, like the two raises above, makes no entry.
  EXPECT_TRUE(UniEvent::RemoveListener<int>(kId, &HearCount).ok());
  UniEvent::ClearEvent(kId);
  EXPECT_EQ(UniEvent::EntryCount(), 0u);
  ASSERT_TRUE(UniEvent::AddListener(kId, &HearNothing).ok());
  UniEvent::ClearEvent(kId);
  UniEvent::Run(kId);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(UniEvent::HasEntry(kId));
}

TEST_F(UniEventTest, ListenerIdentityCountsRegistrations) {
  Panel left{"left"};
  Panel right{"right"};
  ASSERT_TRUE(UniEvent::AddListener<bool>(kId, Callback<bool>::Bind<&Panel::OnFlag>(&left)).ok());
  ASSERT_TRUE(UniEvent::AddListener<bool>(kId, Callback<bool>::Bind<&Panel::OnFlag>(&right)).ok());
  // The same object and method again: the registrations are not merged, so one run calls it twice.
  ASSERT_TRUE(UniEvent::AddListener<bool>(kId, Callback<bool>::Bind<&Panel::OnFlag>(&left)).ok());
  UniEvent::Run<bool>(kId, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"left on", "right on", "left on"}));

  // One removal drops one registration of that object's method only.
  heard.clear();
  ASSERT_TRUE(UniEvent::RemoveListener<bool>(kId, Callback<bool>::Bind<&Panel::OnFlag>(&left)).ok());
  UniEvent::Run<bool>(kId, false);
  // Removal took the earlier of the two "left" registrations; the later one kept its place behind
  // "right".
  EXPECT_EQ(heard, (std::vector<std::string>{"right off", "left off"}));

  // A lambda is found again by its owner and its expression.
  auto subscribe = [](const void* owner) {
    // Each call evaluates this one lambda expression and so yields the same closure type. The same
    // text written elsewhere would be another type, which is why adding and removing both go
    // through this helper.
    return Callback<int>(owner, [](int n) { heard.push_back("lambda " + std::to_string(n)); });
  };
  int ownerA = 0;
  int ownerB = 0;
  ASSERT_TRUE(UniEvent::AddListener<int>(kOther, subscribe(&ownerA)).ok());
  ASSERT_TRUE(UniEvent::AddListener<int>(kOther, subscribe(&ownerB)).ok());
  ASSERT_TRUE(UniEvent::RemoveListener<int>(kOther, subscribe(&ownerA)).ok());
  // The same lambda under the other owner is a different listener, so the count drops from 2 to 1
  // and not to 0.
  EXPECT_EQ(UniEvent::ListenerCount(kOther), 1u);
}

// Changes made by listeners while an event is being delivered.
class ReentrantDeliveryTest : public UniEventTest {
 protected:
  // Listeners are told apart by an owner per name. Registers one that notes its name and then runs `also`.
  void Listen(const std::string& name, std::function<void()> also = {}) {
    ASSERT_TRUE(UniEvent::AddListener(kId, Named(name, std::move(also))).ok());
  }
  Callback<> Named(const std::string& name, std::function<void()> also = {}) {
    // Copies name and also into the closure, because it is called after this function has
    // returned. The closure type is the same for every name, so the owner tells listeners apart.
    // The extra function plays no part in that: Named("b") without one still finds a listener
    // registered with one.
    return Callback<>(OwnerOf(name), [name, also] {
      heard.push_back(name);
      if (also) also();
    });
  }
  // try_emplace returns the existing entry for a known name, and std::map does not move its nodes
  // when others are added. A name therefore keeps one address for the whole test.
  const void* OwnerOf(const std::string& name) { return &ownerByName.try_emplace(name, 0).first->second; }

  std::map<std::string, int> ownerByName;
};

TEST_F(ReentrantDeliveryTest, ListenerRemovingItselfDoesNotSkipTheOthers) {
  Listen("a");
  Listen("b", [this] { ASSERT_TRUE(UniEvent::RemoveListener(kId, Named("b")).ok()); });
  Listen("c");
  UniEvent::Run(kId);
  UniEvent::Run(kId);
  // The first run still reaches c although b has just left the list in front of it; the second run
  // lacks b alone.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

TEST_F(ReentrantDeliveryTest, RemovedListenerNotYetCalledIsSkipped) {
  Listen("a", [this] { ASSERT_TRUE(UniEvent::RemoveListener(kId, Named("c")).ok()); });
  Listen("b");
  Listen("c");
  Listen("d");
  UniEvent::Run(kId);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(ReentrantDeliveryTest, ListenerAddedDuringDeliveryWaitsForTheNextOne) {
  bool added = false;
  Listen("a", [&] {
    // Without this guard the second run would register "late" again.
    if (added) return;
    added = true;
    ASSERT_TRUE(UniEvent::AddListener(kId, Named("late")).ok());
  });
  Listen("b");
  UniEvent::Run(kId);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  heard.clear();
  UniEvent::Run(kId);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(ReentrantDeliveryTest, ClearingTheIdDuringDeliverySkipsTheRestAndAllowsANewShape) {
  Listen("a", [] {
    // Clearing removes b before its turn. The id can take an int listener at once, even though the
    // delivery with the old shape has not returned yet.
    UniEvent::ClearEvent(kId);
    ASSERT_TRUE(UniEvent::AddListener<int>(kId, &HearCount).ok());
  });
  Listen("b");
  UniEvent::Run(kId);
  UniEvent::Run<int>(kId, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "count 2"}));
}

TEST_F(ReentrantDeliveryTest, NestedRunSeesListenersAsTheyAreAndTheOuterRunHonoursItsRemovals) {
  int depth = 0;
  Listen("a", [&] {
    // Only the outermost call of a raises the event again; the nested call finds depth at 1 and
    // goes on.
    if (depth++ == 0) UniEvent::Run(kId);
  });
  // Called twice, first in the nested run and then in the outer one. The second removal finds no c
  // and must still report success.
  Listen("b", [this] { ASSERT_TRUE(UniEvent::RemoveListener(kId, Named("c")).ok()); });
  Listen("c");
  UniEvent::Run(kId);
  // The nested delivery removes c before the outer one reaches it.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "b", "b"}));
  EXPECT_EQ(UniEvent::ListenerCount(kId), 2u);
}

TEST_F(ReentrantDeliveryTest, ShutdownDuringDeliveryEndsItSafely) {
  Listen("a", [] { UniEvent::Shutdown(); });
  Listen("b");
  UniEvent::Run(kId);
  // Shutdown takes b away before its turn, and the running delivery ends without calling it.
  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
  EXPECT_EQ(UniEvent::EntryCount(), 0u);
}

TEST_F(ReentrantDeliveryTest, ThrowingListenerEndsThatDeliveryOnly) {
  Listen("a");
  Listen("boom", [] { throw std::runtime_error("bad payload"); });
  Listen("c", [this] { ASSERT_TRUE(UniEvent::RemoveListener(kId, Named("c")).ok()); });
  Platform::ScopedLogCapture log;
  // The exception does not leave Run: it is logged with its text, and c is not reached in this
  // delivery.
  UniEvent::Run(kId);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "boom"}));
  EXPECT_TRUE(log.Contains("bad payload"));
  // The entry is not left frozen: removal works at once again.
  ASSERT_TRUE(UniEvent::RemoveListener(kId, Named("boom")).ok());
  heard.clear();
  UniEvent::Run(kId);
  // Here c is reached for the first time; it is heard and then removes itself.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
}

TEST(UniEventLifecycle, InitalizeExercisesEveryShapeAndLeavesNothing) {
  ASSERT_TRUE(UniEvent::Initalize().ok());
  EXPECT_TRUE(UniEvent::IsInitialized());
  // Whatever Initalize registers for its own trial is gone when it returns.
  EXPECT_EQ(UniEvent::EntryCount(), 0u);
  Platform::ScopedLogCapture log;
  const Platform::Status again = UniEvent::Initalize();
  EXPECT_FALSE(again.ok());
  // The second call reports the same text twice, in the returned status and in the log.
  EXPECT_EQ(again.message(), "UniEvent is initialized !");
  EXPECT_TRUE(log.Contains("UniEvent is initialized !"));
  // There is no fixture to do this, and the next test needs its own Initalize to be accepted.
  UniEvent::Shutdown();
}

TEST(UniEventLifecycle, InitalizeKeepsListenersAddedBeforeIt) {
  ASSERT_TRUE(UniEvent::AddListener<int>(kId, &HearCount).ok());
  ASSERT_TRUE(UniEvent::Initalize().ok());
  // The trial run of Initalize must not clear the whole bus: the listener added before it is still
  // counted.
  EXPECT_EQ(UniEvent::ListenerCount(kId), 1u);
  UniEvent::Shutdown();
}

}  // namespace
}  // namespace ClientFramework
