/*
 * Tests the UniSingleton registry, which creates singletons, ticks them in creation order and
 * destroys them in reverse. Small singleton classes write each callback into a shared journal that
 * the tests compare as a whole. Initialize has to come before any creation, and Shutdown empties
 * both the registry and the per-class instances, so one class can serve several tests. The last
 * test watches teardown in a child process through stderr, because the parent cannot see the
 * child's journal.
 */
#include "framework/uni_singleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace ClientFramework {
namespace {

std::vector<std::string> journal;

// A singleton that writes what happens to it; N tells the classes apart.
template <int N>
class Recorder : public SingletonInstance<Recorder<N>> {
 public:
  void OnCreate() override { journal.push_back("create " + std::to_string(N)); }
  void OnUpdate() override { journal.push_back("update " + std::to_string(N)); }
  void OnDestroy() override { journal.push_back("destroy " + std::to_string(N)); }
};

// Creates Recorder<9> from inside its first tick.
class Spawner : public SingletonInstance<Spawner> {
 public:
  void OnCreate() override {}
  void OnUpdate() override {
    journal.push_back("update spawner");
    // Limits the creation to the first tick; a second attempt would be refused and logged.
    if (!Recorder<9>::HasInstance()) {
      ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<9>>().ok());
    }
  }
};

// On teardown, looks up a singleton created before it.
class Flusher : public SingletonInstance<Flusher> {
 public:
  void OnCreate() override {}
  void OnUpdate() override {}
  // Sees Recorder<1> only if teardown runs newest first, as it does when Recorder<1> was created
  // before this class.
  void OnDestroy() override { journal.push_back(Recorder<1>::HasInstance() ? "flush sees 1" : "flush alone"); }
};

// Writes its teardown to stderr, which a death test reads once the child
// process has exited.
template <int N>
class ExitWitness : public SingletonInstance<ExitWitness<N>> {
 public:
  void OnCreate() override {}
  void OnUpdate() override {}
  void OnDestroy() override { std::fprintf(stderr, "[destroy %d]", N); }
};

class UniSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    ASSERT_TRUE(UniSingleton::Initialize().ok());
  }
  // Also runs after tests that have already called Shutdown, so a repeated call must do no harm.
  void TearDown() override { UniSingleton::Shutdown(); }
};

TEST_F(UniSingletonTest, TicksInCreationOrderAndTearsDownInReverse) {
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<1>>().ok());
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<2>>().ok());
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<3>>().ok());
  UniSingleton::OnUpdate();
  UniSingleton::OnUpdate();
  UniSingleton::Shutdown();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"create 1", "create 2", "create 3", "update 1", "update 2", "update 3",
                                      "update 1", "update 2", "update 3", "destroy 3", "destroy 2", "destroy 1"}));
  // The class's own instance is cleared along with the registry's list; otherwise the next test
  // could not create Recorder<1> again.
  EXPECT_FALSE(Recorder<1>::HasInstance());
  EXPECT_EQ(UniSingleton::Count(), 0u);
}

TEST_F(UniSingletonTest, SingletonCreatedDuringThePassIsTickedInThatPass) {
  ASSERT_TRUE(UniSingleton::CreateSingleton<Spawner>().ok());
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<1>>().ok());
  // Drops "create 1", so that only the pass itself is compared.
  journal.clear();
  UniSingleton::OnUpdate();
  // Recorder<9> joins the end of the list while the pass is under way, so it is ticked after
  // Recorder<1> but in the same pass. A pass must therefore cope with a list that grows under it.
  EXPECT_EQ(journal, (std::vector<std::string>{"update spawner", "create 9", "update 1", "update 9"}));
}

TEST_F(UniSingletonTest, LaterSingletonsAreTornDownWhileEarlierOnesStillExist) {
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<1>>().ok());
  ASSERT_TRUE(UniSingleton::CreateSingleton<Flusher>().ok());
  UniSingleton::Shutdown();
  EXPECT_EQ(journal, (std::vector<std::string>{"create 1", "flush sees 1", "destroy 1"}));
}

TEST_F(UniSingletonTest, SecondInstanceIsRefusedAndTheRegistryIsUnchanged) {
  auto first = UniSingleton::CreateSingleton<Recorder<1>>();
  ASSERT_TRUE(first.ok());
  // Starts after the first creation, so what it records comes from the refused one.
  Platform::ScopedLogCapture log;
  auto second = UniSingleton::CreateSingleton<Recorder<1>>();
  EXPECT_FALSE(second.ok());
  EXPECT_NE(second.error().find("instance already created."), std::string::npos);
  EXPECT_TRUE(log.Contains("instance already created."));
  EXPECT_EQ(UniSingleton::Count(), 1u);
  // The refused call must not replace the instance that already exists.
  EXPECT_EQ(Recorder<1>::Instance(), *first);
  EXPECT_EQ(journal, (std::vector<std::string>{"create 1"}));  // no second OnCreate
}

// Asking too early is reported in the log and gives null; it does not create the singleton on
// demand.
TEST_F(UniSingletonTest, InstanceBeforeCreationLogsAndIsEmpty) {
  Platform::ScopedLogCapture log;
  EXPECT_EQ(Recorder<2>::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("is not create. Use UniSingleton.CreateSingleton create."));
}

// A repeated Initialize must be an error that changes nothing, not a restart that would drop the
// registered singletons.
TEST_F(UniSingletonTest, InitializeTwiceFailsAndKeepsTheSingletons) {
  ASSERT_TRUE(UniSingleton::CreateSingleton<Recorder<1>>().ok());
  Platform::ScopedLogCapture log;
  const Platform::Status again = UniSingleton::Initialize();
  EXPECT_FALSE(again.ok());
  EXPECT_EQ(again.message(), "UniSingleton is initialized !");
  EXPECT_EQ(UniSingleton::Count(), 1u);
}

// Runs without the fixture, so the registry is not initialized. The failed call must leave neither
// an instance nor a registry entry behind.
TEST(UniSingletonLifecycle, CreatingBeforeInitializeFails) {
  Platform::ScopedLogCapture log;
  EXPECT_FALSE(UniSingleton::CreateSingleton<Recorder<3>>().ok());
  EXPECT_FALSE(Recorder<3>::HasInstance());
  EXPECT_EQ(UniSingleton::Count(), 0u);
}

// Nobody calls Shutdown here: leaving the process alone must tear the
// singletons down, newest first, so that what they hold is flushed.
TEST(UniSingletonExitDeathTest, ProcessExitDestroysNewestFirst) {
  // In this style the child runs the test binary afresh, so it starts without any state left by
  // earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit runs exit handlers and static destructors, which is where the teardown has to
  // happen. The expression is matched against the child's stderr, with the brackets escaped so
  // that they count as plain characters.
  EXPECT_EXIT(
      {
        (void)UniSingleton::Initialize();
        (void)UniSingleton::CreateSingleton<ExitWitness<1>>();
        (void)UniSingleton::CreateSingleton<ExitWitness<2>>();
        (void)UniSingleton::CreateSingleton<ExitWitness<3>>();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "\\[destroy 3\\]\\[destroy 2\\]\\[destroy 1\\]");
}

}  // namespace
}  // namespace ClientFramework
