// The hall screen's costs: one frame of the hall on its lobby view with 20
// tiles in the headless software renderer at the default window (621 x
// 1104; the aim is at least 60 frames per second on one core), and filling
// a warm tile again (its background reused; the aim is at most 10 us).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/ui/panel_layout_loader.h"
#include "framework/ui/ui_behaviours.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "framework/uni_singleton_driver.h"
#include "hall/boot/game_assets.h"
#include "hall/lobby/hall_lobby_game_item.h"
#include "hall/pooling/uni_pooling.h"
#include "hall/screen/hall_panel.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "platform/core/engine.h"
#include "platform/sdl/display.h"
#include "platform/ui/behaviour_registry.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;

// Builds a hall from the content tree and times it two ways: whole frames with 20 tiles on a
// headless display, and one tile filled over and over. HallScene does the shared setup and leaves
// a text in its error field when a load fails, which both benchmarks check before they go on. The
// first layout and the first fill happen before the timed loops. Entry makes the lobby data: id 20
// gives 4 players, the blue style, a fee of 2000 credits and a first reward of 3600.
MSGGameData Entry(int id) {
  MSGGameData entry;
  entry.id = id;
  entry.title = "Game " + std::to_string(id);
  entry.playerCount = 2 + id % 3;
  entry.unlockLevel = 1;
  entry.styleId = id % 2 == 0 ? "blue" : "green";
  entry.playKind = ESolitaireGameItemType::ThreeCardDraw;
  entry.entryFee = {{"credits", 100 * id}};
  entry.rewardDatas = {{1, {{"credits", 180 * id}}}, {2, {{"diamond", 2}}}};
  return entry;
}

// The UI root, a panel manager on the content tree's hall package and the pools.
class HallScene {
 public:
  // A failed load returns early, so the driver, the root layout and the singletons may not exist
  // when error is set.
  HallScene() {
    ClientFramework::RegisterUIBehaviours();
    if (Platform::Status loaded = assets.LoadFolder(std::string(FENNIC_BINARY_DIR) + "/generated-content/sprites"); !loaded) {
      error = loaded.message();
      return;
    }
    driver = std::make_unique<ClientFramework::UniSingletonDriver>(engine);
    auto root = Platform::LayoutFile::LoadFile(std::string(FENNIC_SOURCE_DIR) + "/content/scenes/UIRoot.layout.json", assets);
    if (!root) {
      error = root.error();
      return;
    }
    rootLayout = *root;
    (void)rootLayout->Instantiate();
    auto folders = std::make_shared<ClientFramework::ContentFolderLayoutLoader>(assets);
    folders->AddPackage(Hall::GameAssets::Package_Hall(), std::string(FENNIC_SOURCE_DIR) + "/content/packages/HallPackage");
    (void)ClientFramework::UniSingleton::Initialize();
    (void)ClientFramework::UniSingleton::CreateSingleton<ClientFramework::UIManager>(folders);
    (void)ClientFramework::UniSingleton::CreateSingleton<Hall::UniPooling>();
  }
  // The singletons go first, while the driver, the engine and the assets still exist. The driver
  // goes next, before the engine it was constructed on.
  ~HallScene() {
    ClientFramework::UniSingleton::Shutdown();
    driver.reset();
  }

  Platform::UiAssets assets;
  Platform::Engine engine;
  std::unique_ptr<ClientFramework::UniSingletonDriver> driver;
  Platform::LayoutFilePtr rootLayout;
  std::string error;
};

void BM_HallFrameWithTwentyTiles(benchmark::State& state) {
  HallScene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  Platform::DisplayOptions options;
  options.kind = Platform::DisplayKind::Headless;
  auto display = Platform::Display::Create(options);
  if (!display) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  (*display)->Attach(scene.engine);
  std::vector<MSGGameData> games;
  // Ids start at 1; an id of 0 would give a fee and a reward of zero credits.
  for (int id = 1; id <= 20; ++id) games.push_back(Entry(id));
  // The entries are in place before the panel is shown and started.
  Hall::GameDataListSystem::Instance().Init(games);
  auto* hall = ClientFramework::UIManager::Instance()->ShowUI<Hall::HallPanel>(ClientFramework::UIType::UIHall);
  if (hall == nullptr) {
    state.SkipWithError("the hall panel did not build");
    return;
  }
  hall->GameStart(Hall::EGameStartType::Login);
  scene.engine.RunFrames(3);  // the text lines laid out once
  for (auto _ : state) scene.engine.Step();
  // A rate counter is divided by the elapsed time, so 600 frames in 5 seconds show as 120.
  // UseRealTime makes that wall time instead of CPU time.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Saved after the loop, so writing the picture does not count in the frame time.
  if (const char* shot = std::getenv("FENNIC_BENCH_SCREENSHOT"); shot != nullptr) (void)(*display)->SaveScreenshot(shot);
  (*display)->Detach();
}
BENCHMARK(BM_HallFrameWithTwentyTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetDataOfAWarmTile(benchmark::State& state) {
  HallScene scene;
  if (!scene.error.empty()) {
    state.SkipWithError(scene.error.c_str());
    return;
  }
  Hall::UniPooling& pools = *Hall::UniPooling::Instance();
  pools.CreatePooling(Hall::EPoolingType::HallLobby_GameItemClassic, Hall::GameAssets::Package_Hall(),
                      Hall::HallLobbyGameItem::kAsset);
  auto tile = pools.GetItem<Hall::HallLobbyGameItem>(Hall::EPoolingType::HallLobby_GameItemClassic);
  if (tile == nullptr) {
    state.SkipWithError("no tile template");
    return;
  }
  const MSGGameData entries[] = {Entry(1), Entry(2)};
  tile->SetData(entries[0], true, false);  // the background made once
  int i = 0;
  for (auto _ : state) {
    // The index becomes 1 first, so the first timed fill uses entry 2 after the warm-up with entry
    // 1. From then on the two alternate, and each fill brings another title, fee and style than
    // the one before.
    tile->SetData(entries[++i % 2], true, false);
    benchmark::DoNotOptimize(tile.get());
  }
}
BENCHMARK(BM_SetDataOfAWarmTile)->Unit(benchmark::kMicrosecond);

}  // namespace
