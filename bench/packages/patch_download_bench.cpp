// Patching a 50 MB package of 500 files from fennic-server over loopback,
// against curl fetching the same 500 files with 10 parallel transfers.
// Both report bytes per second; the patcher's figure includes the CRC check
// of every file and the renames into the cache.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <random>

#include "framework/packages/asset_packages.h"
#include "framework/packages/buildin_files.h"
#include "framework/packages/package_builder.h"
#include "framework/packages/patch_helper.h"
#include "framework/packages/patch_host_server_url.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/shipped_folder.h"
#include "framework/uni_event.h"
#include "framework/uni_singleton.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/support/sample_content.h"
#include "tests/support/server_process.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

// Packs 500 generated files once, serves them from a server process and times two clients fetching
// them. Shared builds content, server and settings on first use, and both benchmarks work on that
// state. A patch iteration removes the cached packages, starts the services anew and waits untimed
// for the version information; the timed part then pumps updates until the patcher's callback
// reports the end. The curl benchmark writes one list of the same files and starts one curl
// process per iteration.
constexpr int kFiles = 500;
constexpr std::size_t kFileBytes = 100 * 1024;
// 500 x 102,400 is 51,200,000 bytes, the amount both benchmarks count per iteration.
constexpr std::uint64_t kTotalBytes = std::uint64_t{kFiles} * kFileBytes;
const char* const kPackage = "HallPackage_Test";

// One packed package, one server and one shipped copy without it, shared by
// both benchmarks.
struct Setup {
  // Declared before the server, so the folders are removed only after the server object is gone.
  TestSupport::TempFolder content, served, shipped, data, curlOut;
  std::unique_ptr<TestSupport::ServerProcess> server;
  std::string packageUrl;
  std::vector<std::string> fileNames;

  Setup() {
    // The fixed seed gives the same files in each run, and random bytes leave compression nothing
    // to gain.
    std::mt19937_64 random(7);
    std::map<std::string, std::string> files;
    for (int i = 0; i < kFiles; ++i) {
      std::string bytes(kFileBytes, '\0');
      for (auto& byte : bytes) byte = static_cast<char>(random());
      fileNames.push_back("f" + std::to_string(i) + ".bin");
      files[fileNames.back()] = std::move(bytes);
    }
    TestSupport::WriteSampleContent(content, {{kPackage, files}}, /*fileOffset=*/0);
    auto packed = PackContent(PackOptions{content.path(), served.path(), {}, "1"});
    if (!packed) std::abort();
    server = std::make_unique<TestSupport::ServerProcess>(
        std::vector<std::string>{"--content-dir", served.path().string(), "--data-dir", (data / "server").string()});
    packageUrl = server->BaseUrl() + "/content/" + packed->HostPath + "/" + kPackage + "/1";
    Platform::Paths::SetPersistentDataPath(data.path());
    ShippedFolder::SetPath(shipped.path());
    auto settings = LoadAppSettings(
        content.Write("client.json", TestSupport::SampleAppSettings(server->BaseUrl() + "/content")).string());
    AppConfigs::Set(false, EUrlMode::Local, *settings, Secrets{});
    Platform::Log::SetLevel(Platform::LogLevel::Error);
  }
};

// The first benchmark to call this pays for the setup, outside its timed loop.
Setup& Shared() {
  static Setup setup;
  return setup;
}

void BM_PatchPackage(benchmark::State& state) {
  Setup& setup = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    // Files left from the previous iteration would spare the patcher downloads.
    fs::remove_all(setup.data / "packages");
    PatchHostServerUrl::Reset();
    BuildinFiles::Reset();
    (void)UniSingleton::Initialize();
    (void)UniEvent::Initalize();
    AssetPackages::Initialize();
    PatchHelper* patcher = *UniSingleton::CreateSingleton<PatchHelper>();
    patcher->SetPlayMode(EPlayMode::HostPlayMode);
    // The listener is added before Run, so the version event cannot pass unheard.
    bool known = false;
    (void)UniEvent::AddListener<>(PatchEventType::LastestVersionInfo, Callback<>(&known, [&known] { known = true; }));
    patcher->Run(true);
    while (!known) UniSingleton::OnUpdate();
    state.ResumeTiming();

    bool done = false;
    bool ok = false;
    // A failed patch ends the wait too, so success is kept apart from done. The callback writes to
    // locals, which stay alive because the loop below runs until it has been called.
    patcher->AddPatchPackage(kPackage, {}, {}, [&](const std::string&, bool success) {
      done = true;
      ok = success;
    });
    while (!done) {
      // Moves the clock on by one frame of 1/60 second, about 16,667 microseconds, without
      // sleeping, so updates follow each other as fast as they return.
      Platform::Time::BeginFrame(Platform::VirtualClock::FrameMicros(60));
      UniSingleton::OnUpdate();
    }

    state.PauseTiming();
    if (!ok) state.SkipWithError("the patch failed");
    // The singletons, the patcher among them, go while events and packages still exist.
    UniSingleton::Shutdown();
    UniEvent::Shutdown();
    AssetPackages::Destroy();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_PatchPackage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_CurlParallel10(benchmark::State& state) {
  Setup& setup = Shared();
  const fs::path config = setup.curlOut / "urls.txt";
  {
    std::ofstream out(config);
    for (const auto& name : setup.fileNames) {
      // In a curl config file the output line belongs to the url before it, so the two are written
      // in pairs.
      out << "url = \"" << setup.packageUrl << "/" << name << "\"\n";
      out << "output = \"" << (setup.curlOut / "files" / name).string() << "\"\n";
    }
  }
  // curl does not create missing output folders by default. Later iterations overwrite the same
  // files.
  fs::create_directories(setup.curlOut / "files");
  for (auto _ : state) {
    const pid_t child = ::fork();
    // In the child, execlp returns only when curl could not be started. Leaving with _exit then
    // skips the destructors of the copied parent state, among them the one of the shared server.
    if (child == 0) {
      ::execlp("curl", "curl", "--silent", "--no-progress-meter", "--fail", "--parallel", "--parallel-max", "10", "--config",
               config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code has a meaning only after a normal exit, so a child ended by a signal is caught
    // first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotalBytes));
}
// Wall time is needed because the transfers run in another process, whose CPU time is not the
// benchmark's own.
BENCHMARK(BM_CurlParallel10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace ClientFramework
