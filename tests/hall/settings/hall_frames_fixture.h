#pragma once
// Frames of a hall with no screen: an engine on the virtual clock at 60 fps
// with the hall's tick utility run at the end of every frame, scratch
// preferences, recording haptics and address opener, the sound service
// registered with a clip loader the test controls, and the event bus
// cleared after.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/sound/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/support/recording_devices.h"

namespace Hall::Testing {

class HallFramesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    engine->AddFrameHook(Platform::FramePhase::AfterLateUpdate, 0, [this] { routines.Update(); });
  }
  void TearDown() override {
    if (Platform::SceneObject* stage = stageGo.Get()) Platform::Destroy(stage);
    engine->Step();
    ClientFramework::UniEvent::Shutdown();
    engine.reset();
  }

  // A sound service on a stage of its own; every clip in `clips` loads
  // (with its length in seconds), the others do not until added.
  SoundManager& StartSound() {
    SoundManager& manager = SoundManager::Register();
    stageGo = *manager.stage.Get();
    manager.SetClipLoader([this](const std::string& package, const std::string& name)
                              -> Platform::Result<Platform::AudioClipPtr> {
      loads.push_back(package + "/" + name);
      const auto clip = clips.find(name);
      if (clip == clips.end()) return Platform::Status::Fail("no such asset");
      return Platform::AudioClip::Silent(name, clip->second);
    });
    return manager;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  Tessary::Controller::Testing::ScratchPrefs prefs;
  TestSupport::RecordingDevices devices;
  std::unique_ptr<Platform::Engine> engine;
  ClientFramework::RoutineUtils routines;
  Platform::Ref<Platform::SceneObject> stageGo;
  std::map<std::string, double> clips = {{"bgm_hall", 30.0},
                                         {"sound_click_cmn", 0.1},
                                         {"audio_creditsappear", 0.5},
                                         {"audio_diamondsappear", 0.5},
                                         {"audio_assetsdings", 0.4}};
  std::vector<std::string> loads;
};

}  // namespace Hall::Testing
