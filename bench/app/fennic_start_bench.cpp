// Cold start of `fennic --headless` to the login state with a warm local
// package cache, against fennic-server on a loopback port. Each iteration
// is a new process; its time is the client's own report ("login state
// entered after N ms (frame F)"), and the peak memory is the child's
// ru_maxrss. A first run, not measured, fills the cache.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/app/local_fennic.h"
#include "tests/app/fennic_process.h"

namespace {

struct Start {
  double milliseconds = -1;
  double frames = -1;
  double peakMegabytes = -1;
};

// Reads "after N ms (frame F)" from the client's log.
bool ReadReport(const std::string& log, Start& start) {
  const std::string marker = "login state entered after ";
  const std::size_t at = log.find(marker);
  if (at == std::string::npos) return false;
  start.milliseconds = std::strtod(log.c_str() + at + marker.size(), nullptr);
  const std::size_t frame = log.find("(frame ", at);
  if (frame != std::string::npos) start.frames = std::strtod(log.c_str() + frame + 7, nullptr);
  return true;
}

bool RunClient(const std::vector<std::string>& arguments, Start& start) {
  TestSupport::FennicProcess client(arguments);
  if (!client.WaitForLog("login state entered after ", 60)) return false;
  client.Terminate();
  struct rusage usage {};
  if (client.Wait(30, &usage) != 0) return false;
  start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return ReadReport(client.Log(), start);
}

void BM_ColdStartToLoginWithWarmCache(benchmark::State& state) {
  BenchSupport::LocalFennic local;
  if (!local.Started()) return state.SkipWithError("fennic-server did not start");
  const std::vector<std::string> arguments = local.ClientArguments();
  Start warm;
  if (!RunClient(arguments, warm)) return state.SkipWithError("the warm-up run did not reach the login state");

  double totalFrames = 0, peak = 0;
  for (auto _ : state) {
    Start start;
    if (!RunClient(arguments, start)) return state.SkipWithError("the client did not reach the login state");
    state.SetIterationTime(start.milliseconds / 1000.0);
    totalFrames += start.frames;
    peak = std::max(peak, start.peakMegabytes);
  }
  state.counters["frames"] = benchmark::Counter(totalFrames, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = peak;
}
// Ten starts, each its own repetition, reported as their median and maximum
// (and mean); the budget is 250 ms.
BENCHMARK(BM_ColdStartToLoginWithWarmCache)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& values) {
      return *std::max_element(values.begin(), values.end());
    });

}  // namespace
