// One statistics save: a step counted and the changed record written as its
// text under its key in the stored preferences (one committed write), as
// every change to a table's statistics makes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/controller/statistics/statistics_controllers.h"
#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_object.h"

namespace Tessary::Controller {
namespace {

namespace fs = std::filesystem;

// Stored preferences in a folder of their own, removed afterwards, and a
// statistics object that has read its record.
class BenchStatistics {
 public:
  BenchStatistics() : _folder(fs::temp_directory_path() / ("fennic-bench-statistics-" + std::to_string(getpid()))) {
    fs::create_directories(_folder);
    Platform::PlayerPrefs::Close();
    Platform::Paths::SetPersistentDataPath(_folder);
    _engine = std::make_unique<Platform::Engine>();
    statistics = &Platform::SceneObject::Create("Statistics").AddComponent<PyramidStatisticsController>();
  }
  ~BenchStatistics() {
    _engine.reset();
    ClientFramework::UniEvent::Shutdown();
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }
  PyramidStatisticsController* statistics = nullptr;

 private:
  fs::path _folder;
  std::unique_ptr<Platform::Engine> _engine;
};

void BM_StatisticsSave(benchmark::State& state) {
  BenchStatistics bench;
  for (auto _ : state) bench.statistics->IncreaseMovesAmount();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatisticsSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessary::Controller
