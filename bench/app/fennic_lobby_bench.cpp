// From LoginIn to the drawn lobby in `fennic --headless` with stored
// credentials and a player past the tutorial, against fennic-server on a
// loopback port. Each iteration is a new process; its time is the client's
// own report ("lobby drawn F frames and N ms after entering the hall"). A
// first run, not measured, autoplays a match on a fresh install, which
// signs the guest in and leaves the first-time page and the tutorial done.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/app/local_fennic.h"
#include "tests/app/fennic_process.h"

namespace {

constexpr const char* kMarker = "lobby drawn ";

struct Drawn {
  double frames = -1;
  double milliseconds = -1;
};

bool ReadReport(const std::string& log, Drawn& drawn) {
  const std::size_t at = log.find(kMarker);
  if (at == std::string::npos) return false;
  drawn.frames = std::strtod(log.c_str() + at + std::string(kMarker).size(), nullptr);
  const std::size_t framesEnd = log.find(" frames and ", at);
  if (framesEnd == std::string::npos) return false;
  drawn.milliseconds = std::strtod(log.c_str() + framesEnd + 12, nullptr);
  return true;
}

bool RunClient(const std::vector<std::string>& arguments, Drawn& drawn) {
  TestSupport::FennicProcess client(arguments);
  if (!client.WaitForLog(kMarker, 60)) return false;
  client.Terminate();
  if (client.Wait(30) != 0) return false;
  return ReadReport(client.Log(), drawn);
}

void BM_LoginInToTheDrawnLobby(benchmark::State& state) {
  BenchSupport::LocalFennic local;
  if (!local.Started()) return state.SkipWithError("fennic-server did not start");
  const std::vector<std::string> arguments = local.ClientArguments();
  // One autoplayed match: a guest past the first-time page and the tutorial.
  std::vector<std::string> first = arguments;
  first.insert(first.end(), {"--autoplay", "1001"});
  {
    TestSupport::FennicProcess client(first);
    if (client.Wait(120) != 0) return state.SkipWithError("the first run did not play its match");
  }

  double totalFrames = 0;
  for (auto _ : state) {
    Drawn drawn;
    if (!RunClient(arguments, drawn)) return state.SkipWithError("the client did not draw the lobby");
    state.SetIterationTime(drawn.milliseconds / 1000.0);
    totalFrames += drawn.frames;
  }
  state.counters["frames"] = benchmark::Counter(totalFrames, benchmark::Counter::kAvgIterations);
}
// Five starts, each its own repetition; the budget is 100 ms.
BENCHMARK(BM_LoginInToTheDrawnLobby)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
