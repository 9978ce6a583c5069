/*
 * Checks at which point of an engine frame the singleton registry and a delayed RoutineUtils
 * action run. A behaviour and a singleton write the frame number into one shared list, so the
 * expected strings fix both the order within a frame and the frame itself. The registry is ticked
 * only while the driver object lives, which the test shows by ending its scope before the last
 * frame.
 */
#include "framework/uni_singleton_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/routine_utils.h"
#include "framework/uni_singleton.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace ClientFramework {
namespace {

std::vector<std::string> steps;

class FrameRecorder final : public SingletonInstance<FrameRecorder> {
 public:
  void OnCreate() override {}
  void OnUpdate() override { steps.push_back("singleton " + std::to_string(Platform::Time::frameCount())); }
};

class UpdateRecorder final : public Platform::Behaviour {
 public:
  void Update() override { steps.push_back("behaviour " + std::to_string(Platform::Time::frameCount())); }
  void LateUpdate() override { steps.push_back("late " + std::to_string(Platform::Time::frameCount())); }
};

class UniSingletonDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    ASSERT_TRUE(UniSingleton::Initialize().ok());
  }
  void TearDown() override { UniSingleton::Shutdown(); }
  // A member, so it outlives the driver in the test body and is destroyed only after TearDown has
  // shut the registry down.
  Platform::Engine engine;
};

TEST_F(UniSingletonDriverTest, TheRegistryRunsAfterUpdatesAndTheTickUtilityAtTheEndOfTheFrame) {
  Platform::SceneObject::Create("Recorder").AddComponent<UpdateRecorder>();
  ASSERT_TRUE(UniSingleton::CreateSingleton<FrameRecorder>().ok());
  RoutineUtils utils;
  {
    UniSingletonDriver driver(engine);
    // Queued before the first frame with a delay of one, so it fires once, at the end of frame 1
    // and after LateUpdate.
    utils.DelayFrame(1, [] { steps.push_back("end of frame " + std::to_string(Platform::Time::frameCount())); });
    engine.RunFrames(2);
  }
  // Without the driver, the registry is no longer ticked.
  engine.RunFrames(1);
  // Frame 3 has no "singleton 3", since the driver is gone by then, while the behaviour's Update
  // and LateUpdate continue.
  EXPECT_EQ(steps, (std::vector<std::string>{"behaviour 1", "singleton 1", "late 1", "end of frame 1", "behaviour 2",
                                             "singleton 2", "late 2", "behaviour 3", "late 3"}));
}

}  // namespace
}  // namespace ClientFramework
