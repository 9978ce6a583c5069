// The reward display's frame cost on the null backend: a frame of a
// running flight with the counters counting, and sixteen overlapping
// one-shot sounds started in one frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/rewards/asset_counter_animation.h"
#include "hall/rewards/assets_fly_panel.h"
#include "hall/rewards/reward_fly_panels.h"
#include "hall/rewards/user_assets_reward_fly_system.h"
#include "hall/sound/sound_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/core/player_prefs.h"

namespace {

using namespace Hall;

// Runs reward flights and button sounds on an engine whose frames are stepped by hand. Hall sets
// up the routines, a clip loader and the panels, and its destructor takes the panels out again.
// BenchPanels passes the two fly calls on to real fly panels and leaves the calls for the top
// panel empty. The benchmarks pause the timing around their preparation, so only the frame step or
// the sound starts are measured.
class BenchPanels final : public IRewardFlyPanels {
 public:
  void ShowCreditsFly(int amount, std::function<void()> close) override { credits.AssetsShow(amount, std::move(close)); }
  void ShowDiamondFly(int amount, std::function<void()> close) override { diamond.AssetsShow(amount, std::move(close)); }
  void ShowTopLast() override {}
  void CloseTopLast() override {}
  bool IsTopLastShowing() const override { return false; }
  UICreditsFlyPanel credits;
  UIDiamondFlyPanel diamond;
};

// The frame hook captures this and the panels are installed by address, so the object must stay
// where it was built.
struct Hall {
  Hall() {
    Platform::PlayerPrefs::UseMemoryOnly();
    engine.AddFrameHook(Platform::FramePhase::AfterLateUpdate, 0, [this] { routines.Update(); });
    SoundManager& sound = SoundManager::Register();
    // Half a second of silence stands for whichever clip is asked for, so no sound file is read.
    sound.SetClipLoader([](const std::string&, const std::string& name) -> Platform::Result<Platform::AudioClipPtr> {
      return Platform::AudioClip::Silent(name, 0.5);
    });
    GameZone::GameState = GameScene::Hall;
    RewardFlyPanels::Install(&panels);
  }
  ~Hall() {
    RewardFlyPanels::Install(nullptr);
    ClientFramework::UniEvent::Shutdown();
  }
  Platform::Engine engine;
  ClientFramework::RoutineUtils routines;
  BenchPanels panels;
};

void BM_FlightFrameWithCounters(benchmark::State& state) {
  Hall hall;
  AssetCounterAnimation::View view;
  std::string shown;
  view.credits = [&shown](const std::string& text) { shown = text; };
  view.diamond = [&shown](const std::string& text) { shown = text; };
  view.exp = [](int, float, int) {};
  AssetCounterAnimation counters(std::move(view));
  // Frames 0, 180, 360 and so on start a flight; 180 frames are 3 seconds at 60 per second.
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new flight every 3 seconds, so every measured frame has one running.
    if (frame % 180 == 0) {
      UserInfo::Instance().CreditsTChange(5000);
      UserInfo::Instance().DiamondChange(40);
      UserAssetsRewardFlySystem::Instance().SetReward(5000, 0, 40, 0, [] {}, false);
    }
    ++frame;
    state.ResumeTiming();
    hall.engine.Step();
  }
  benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_FlightFrameWithCounters);

void BM_SixteenOverlappingSounds(benchmark::State& state) {
  Hall hall;
  SoundManager& sound = *SoundManager::Instance();
  sound.PlayUIBtnClick();  // the clip is cached
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) sound.PlayUIBtnClick();
    state.PauseTiming();
    // At 60 frames per second 40 frames last about 0.67 seconds, longer than the 0.5 second clips,
    // so the next iteration does not start on top of these sounds.
    hall.engine.RunFrames(40);  // the sounds end and their objects go
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SixteenOverlappingSounds);

}  // namespace

BENCHMARK_MAIN();
