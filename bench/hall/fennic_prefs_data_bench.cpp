// Making the account store as the first sign-in of a run does: the stored
// preferences already open, the credential store opened and its two
// secrets (password and token) unsealed.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "hall/login/stored_fennic_prefs_data.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_FennicPrefsDataWithBothSecrets(benchmark::State& state) {
  Platform::Log::SetLevel(Platform::LogLevel::Warning);
  TestSupport::TempFolder folder;
  Platform::PlayerPrefs::Close();
  Platform::Paths::SetPersistentDataPath(folder.path());
  {
    auto prefs = Hall::OpenFennicPrefsData();
    prefs->SetAccountEmail("ada@example.org");
    prefs->SetAccountPswd("pw-Secret-381");
    prefs->SetGameVersion("1.0.0");
    prefs->SetUId(1042);
    prefs->SetUToken("tok-7f3e9a1c55e04b7d9a1c55e04b7d9a1c");
  }
  for (auto _ : state) {
    auto prefs = Hall::OpenFennicPrefsData();
    benchmark::DoNotOptimize(prefs->uToken());
  }
  Platform::PlayerPrefs::Close();
  Platform::Paths::Reset();
}
BENCHMARK(BM_FennicPrefsDataWithBothSecrets)->Unit(benchmark::kMicrosecond);

}  // namespace
