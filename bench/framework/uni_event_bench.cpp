// One event raised to 100 listeners: the cost of a hall-wide broadcast such
// as a balance redraw reaching every open panel.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/uni_event.h"

namespace ClientFramework {
namespace {

// Times the raising of one event to 100 listeners, once with an int argument to bound methods and
// once without arguments to lambdas. The listeners are registered before the timed loop, so only
// the dispatch is measured.
constexpr int kEvent = 3040;
constexpr int kListeners = 100;

struct Counter {
  void OnValue(int value) { total += value; }
  long long total = 0;
};

void BM_RunOneEventToHundredListeners(benchmark::State& state) {
  // Sized once and not grown afterwards, because each listener keeps the address of its element.
  std::vector<Counter> counters(kListeners);
  for (Counter& counter : counters) {
    (void)UniEvent::AddListener<int>(kEvent, Callback<int>::Bind<&Counter::OnValue>(&counter));
  }
  for (auto _ : state) {
    UniEvent::Run<int>(kEvent, 1);
  }
  benchmark::DoNotOptimize(counters.front().total);
  UniEvent::Shutdown();
}
BENCHMARK(BM_RunOneEventToHundredListeners);

void BM_RunOneEventWithoutArgumentsToHundredLambdas(benchmark::State& state) {
  std::vector<long long> totals(kListeners);
  // The capture refers to the vector element itself, so it stays valid after the loop step.
  for (long long& total : totals) {
    (void)UniEvent::AddListener(kEvent, {&total, [&total] { ++total; }});
  }
  for (auto _ : state) {
    UniEvent::Run(kEvent);
  }
  benchmark::DoNotOptimize(totals.front());
  UniEvent::Shutdown();
}
BENCHMARK(BM_RunOneEventWithoutArgumentsToHundredLambdas);

}  // namespace
}  // namespace ClientFramework
