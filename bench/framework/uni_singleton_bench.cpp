// One per-frame pass of the registry over 50 managed singletons.
#include <benchmark/benchmark.h>

#include <utility>

#include "framework/uni_singleton.h"

namespace ClientFramework {
namespace {

// Makes 50 distinct singleton types from one template and times a registry update over them. A
// pass that updates numbers 0 to 49 adds 1225 here.
long long ticks = 0;

template <int N>
class Service : public SingletonInstance<Service<N>> {
 public:
  void OnCreate() override {}
  void OnUpdate() override { ticks += N; }
};

// The comma fold creates the services from left to right, so number 0 comes first.
template <int... N>
void CreateServices(std::integer_sequence<int, N...>) {
  ((void)UniSingleton::CreateSingleton<Service<N>>(), ...);
}

void BM_RegistryTickOfFiftySingletons(benchmark::State& state) {
  (void)UniSingleton::Initialize();
  CreateServices(std::make_integer_sequence<int, 50>());
  for (auto _ : state) {
    UniSingleton::OnUpdate();
  }
  benchmark::DoNotOptimize(ticks);
  UniSingleton::Shutdown();
}
BENCHMARK(BM_RegistryTickOfFiftySingletons);

}  // namespace
}  // namespace ClientFramework
