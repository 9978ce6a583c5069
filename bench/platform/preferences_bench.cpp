// Writing and reading 10,000 stored preferences. Each write is its own
// committed transaction (the store writes through), so the write figure is
// the cost of one commit to the write-ahead log.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/preference_store.h"

namespace {

namespace fs = std::filesystem;
using Platform::PreferenceStore;

constexpr int kCount = 10'000;

// A store in a folder of its own, removed afterwards.
class BenchStore {
 public:
  BenchStore() : _folder(fs::temp_directory_path() / ("fennic-bench-prefs-" + std::to_string(getpid()))) {
    fs::create_directories(_folder);
    auto store = PreferenceStore::Open(_folder / "prefs.sqlite3");
    if (store) _store.emplace(std::move(*store));
  }
  ~BenchStore() {
    _store.reset();
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }
  PreferenceStore* get() { return _store ? &*_store : nullptr; }

 private:
  fs::path _folder;
  std::optional<PreferenceStore> _store;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  keys.reserve(kCount);
  for (int i = 0; i < kCount; ++i) keys.push_back("STATISTICS_KEY_" + std::to_string(i));
  return keys;
}

void BM_WriteTenThousandPreferences(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore* store = bench.get();
  if (store == nullptr) return state.SkipWithError("cannot open the store");
  const std::vector<std::string> keys = Keys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kCount; ++i) {
      if (!store->SetInt(keys[static_cast<std::size_t>(i)], i + round).ok()) return state.SkipWithError("write failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_WriteTenThousandPreferences)->Unit(benchmark::kMillisecond);

void BM_ReadTenThousandPreferences(benchmark::State& state) {
  BenchStore bench;
  PreferenceStore* store = bench.get();
  if (store == nullptr) return state.SkipWithError("cannot open the store");
  const std::vector<std::string> keys = Keys();
  for (int i = 0; i < kCount; ++i) {
    if (!store->SetInt(keys[static_cast<std::size_t>(i)], i).ok()) return state.SkipWithError("write failed");
  }
  for (auto _ : state) {
    long long sum = 0;
    for (const std::string& key : keys) sum += store->GetInt(key, -1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ReadTenThousandPreferences)->Unit(benchmark::kMillisecond);

}  // namespace
