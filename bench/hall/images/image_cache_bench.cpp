// The picture cache and the avatar downscaler: a memory hit, a disk hit of a
// 128 px PNG, 200 requests for 50 addresses on a loopback server, and the
// capture of a 1024 px photo.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "hall/images/async_image_manager.h"
#include "hall/images/compress_t2d_manager.h"
#include "platform/core/engine.h"
#include "platform/sdl/offscreen_display.h"
#include "platform/ui/ui_assets.h"
#include "tests/platform/core/net/loopback_server.h"
#include "tests/support/png_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using Hall::AsyncImageManager;
using Hall::TexturePtr;

// Three benchmarks request pictures through the image manager from a loopback HTTP server, and a
// fourth gives one decoded photo to the capture manager. Configure resets the image manager with a
// client, a disk folder and the server's origin as host rule. A reset on the same folder drops the
// pictures in memory but keeps the files, which is how the disk hit is reached. Warm and the
// request benchmark poll the client until their callbacks have run.
void Configure(Platform::HttpClient& http, const std::filesystem::path& folder, const std::string& origin) {
  Hall::AsyncImageSettings settings;
  settings.http = &http;
  settings.basePath = folder;
  settings.hosts = Hall::ImageHostRule::FromSettings({origin}, "");
  AsyncImageManager::Reset(std::move(settings));
}

// Answers a GET for any path with the same 128 x 128 picture, so addresses differ in name only.
// The handler captures this, so the object must stay where it was built. The picture is declared
// before the server and so outlives it.
struct Server {
  Server() {
    loopback.server().Get(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(png, "image/png");
    });
    loopback.Start();
  }
  std::string png = TestSupport::Png(128, 128);
  Platform::Testing::LoopbackServer loopback;
};

// Fetches the 128 px picture once, so it is in memory and on disk.
std::string Warm(Server& server, Platform::HttpClient& http, const TestSupport::TempFolder& folder) {
  Configure(http, folder.path(), server.loopback.Url(""));
  const std::string url = server.loopback.Url("/a.png");
  TexturePtr got;
  // The callback writes to a local, so the poll has to follow before the function returns.
  AsyncImageManager::GetInstance().GetTexture2D(url, [&](TexturePtr t) { got = t; });
  Platform::Testing::PollUntil(http, [&] { return got != nullptr; });
  return url;
}

void BM_MemoryHit(benchmark::State& state) {
  Server server;
  Platform::HttpClient http;
  TestSupport::TempFolder folder;
  const std::string url = Warm(server, http, folder);
  for (auto _ : state) {
    AsyncImageManager::GetInstance().GetTexture2D(url, [&](TexturePtr t) { benchmark::DoNotOptimize(t.get()); });
  }
}
BENCHMARK(BM_MemoryHit);

void BM_DiskHit128(benchmark::State& state) {
  Server server;
  Platform::HttpClient http;
  TestSupport::TempFolder folder;
  const std::string url = Warm(server, http, folder);
  for (auto _ : state) {
    // The request of the previous iteration put the picture back in memory, so the reset is needed
    // each time, outside the timing.
    state.PauseTiming();
    Configure(http, folder.path(), server.loopback.Url(""));  // memory empty, disk kept
    state.ResumeTiming();
    AsyncImageManager::GetInstance().GetTexture2D(url, [&](TexturePtr t) { benchmark::DoNotOptimize(t.get()); });
  }
}
BENCHMARK(BM_DiskHit128)->Unit(benchmark::kMicrosecond);

void BM_200RequestsFor50Addresses(benchmark::State& state) {
  Server server;
  Platform::HttpClient http;
  for (auto _ : state) {
    state.PauseTiming();
    // A new folder and a reset manager, so no picture of an earlier iteration can answer.
    TestSupport::TempFolder folder;
    Configure(http, folder.path(), server.loopback.Url(""));
    state.ResumeTiming();
    int done = 0;
    for (int i = 0; i < 200; ++i) {
      // Each address is asked for four times: /p7.png at i = 7, 57, 107 and 157. Only a callback
      // that brings a picture is counted.
      AsyncImageManager::GetInstance().GetTexture2D(server.loopback.Url("/p" + std::to_string(i % 50) + ".png"),
                                                    [&](TexturePtr t) { done += t ? 1 : 0; });
    }
    // A request that ends without a picture keeps done below 200, so the poll runs to its 60
    // second limit and the error below is reported.
    Platform::Testing::PollUntil(http, [&] { return done == 200; }, std::chrono::seconds(60));
    if (done != 200) state.SkipWithError("not every request ended");
  }
}
BENCHMARK(BM_200RequestsFor50Addresses)->Unit(benchmark::kMillisecond);

void BM_Capture1024(benchmark::State& state) {
  Platform::Engine engine;
  engine.scene().SetScreenSize({621, 1104});
  engine.scene().SetRootScale(0.5f);
  Platform::ScopedOffscreenRenderer renderer;
  Platform::UiAssets assets;
  auto layout = Platform::LayoutFile::LoadFile(
      std::string(FENNIC_BENCH_SOURCE_DIR) + "/content/packages/HallPackage/ui/CompressT2dCanvas.layout.json", assets);
  if (!layout || !Hall::CompressT2dManager::Instance().UseLayout(**layout, &engine.scene().root())) {
    state.SkipWithError("no capture layout");
    return;
  }
  const std::string png = TestSupport::Png(1024, 1024);
  // Decoded once before the loop, so the capture time does not include reading the PNG.
  auto photo = Platform::Texture::FromPngBytes("photo", std::vector<std::uint8_t>(png.begin(), png.end()));
  for (auto _ : state) {
    Hall::CompressT2dManager::Instance().StartCapture(*photo, [](Hall::CompressT2dManager::Picture p) {
      benchmark::DoNotOptimize(p.get());
    });
  }
}
BENCHMARK(BM_Capture1024)->Unit(benchmark::kMillisecond);

}  // namespace
