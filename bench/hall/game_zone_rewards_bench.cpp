// Reward texts converted for the reward dialogs: a text seen before comes
// from the cache; a new one is parsed first (three units).

#include <benchmark/benchmark.h>

#include <string>

#include "hall/zone/game_zone.h"

namespace {

const std::string kThreeUnits =
    R"([{"unit":"credits","number":500},{"unit":"diamond","number":2},{"unit":"experience","number":50}])";

void BM_GetDetailRewardCached(benchmark::State& state) {
  Hall::GameZone::Reset();
  Hall::ConvertedAssets out;
  (void)Hall::GameZone::GetDetailReward(kThreeUnits, out);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Hall::GameZone::GetDetailReward(kThreeUnits, out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_GetDetailRewardCached);

void BM_GetDetailRewardUncachedThreeUnits(benchmark::State& state) {
  Hall::ConvertedAssets out;
  for (auto _ : state) {
    state.PauseTiming();
    Hall::GameZone::Reset();
    state.ResumeTiming();
    benchmark::DoNotOptimize(Hall::GameZone::GetDetailReward(kThreeUnits, out));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_GetDetailRewardUncachedThreeUnits);

}  // namespace

BENCHMARK_MAIN();
