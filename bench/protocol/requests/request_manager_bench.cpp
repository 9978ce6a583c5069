// The request manager's costs: a balance request's whole road on loopback
// against the bare posting layer, a reward report's body (fill, write,
// encrypt) with the allocations it still makes, and an analytics event
// with a 20-entry parameter object.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include <unistd.h>

#include "framework/settings/app_configs.h"
#include "platform/core/engine.h"
#include "platform/core/net/http_client.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/requests/fennic_event_mgr.h"
#include "protocol/requests/fennic_message_mgr.h"
#include "protocol/transport/aes_helper.h"
#include "protocol/transport/https_manager.h"
#include "server/game/game_server.h"
#include "server/http/http_listener.h"

namespace {

std::atomic<std::int64_t> g_allocations{0};

}  // namespace

// Replacing the global allocation functions pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every allocation of the process, so a bench can tell how many one
// step makes.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr const char* kKey = "fennicDevKey0001";
constexpr const char* kIv = "fennicDevIv00001";

void Configure(const std::string& base) {
  ClientFramework::Secrets secrets;
  secrets.PublicKey = kKey;
  secrets.Iv = kIv;
  ClientFramework::AppSettings settings;
  settings.Domain = base;
  settings.GameServerUrl = base;
  settings.TestServerUrl = base;
  settings.AppId = "fennic.solitaire";
  settings.AppName = "Fennic";
  ClientFramework::AppConfigs::Set(false, ClientFramework::EUrlMode::Local, settings, secrets);
  Protocol::FennicUrl::Reload();
}

// The game server in this process with a fast password hash, and a client
// signed in to it.
struct Loopback {
  Loopback() {
    folder = std::filesystem::temp_directory_path() / ("fennic-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Server::GameServer::Options options;
    options.dataDir = folder;
    options.settings.PublicKey = kKey;
    options.settings.Iv = kIv;
    options.settings.PasswordHashIterations = 1000;
    game = Server::GameServer::Open(std::move(options)).value();
    game->Mount(listener);
    (void)listener.Bind("127.0.0.1", 0).value();
    listener.Start();
    Configure("http://127.0.0.1:" + std::to_string(listener.Port()) + "/");
    http.PollEachFrame(engine);
    manager.Init();
    bool signedIn = false;
    manager.Login([&] { signedIn = true; });
    while (!signedIn) engine.Step();
  }
  ~Loopback() {
    listener.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder;
  Server::HttpListener listener;
  std::unique_ptr<Server::GameServer> game;
  Platform::Engine engine;
  Platform::HttpClient http;
  Protocol::HttpsManager runner{http};
  Protocol::FennicHallLink link;
  Protocol::FennicMessageMgr manager{link};
};

constexpr int kSequential = 1000;

void BM_RequestUserBalanceSequential(benchmark::State& state) {
  Loopback loop;
  for (auto _ : state) {
    for (int i = 0; i < kSequential; ++i) {
      bool done = false;
      loop.manager.RequestUserBalance(false, false, false, [&](bool) { done = true; });
      while (!done) loop.engine.Step();
    }
  }
  state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSequential,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestUserBalanceSequential)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same requests through the posting layer alone: the body written once,
// no typed reading, no balances applied.
void BM_BareHttpsPostSequential(benchmark::State& state) {
  Loopback loop;
  const std::string url = Protocol::FennicUrl::ACCOUNT_BALANCE_GET_POST_URL();
  const std::string body = loop.manager.cmnBodyJson();
  for (auto _ : state) {
    for (int i = 0; i < kSequential; ++i) {
      bool done = false;
      loop.manager.poster().HttpsPost(
          "Bare", url, body, Protocol::RetryState::Fource, false,
          [&](const Protocol::MsgState&, const GameMessage::MSGBaseResponse&) { done = true; }, {}, true);
      while (!done) loop.engine.Step();
    }
  }
  state.counters["req/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSequential,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareHttpsPostSequential)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RewardReportFillWriteEncrypt(benchmark::State& state) {
  Configure("http://127.0.0.1:8081/");
  Protocol::FennicHallLink link;
  Protocol::FennicMessageMgr manager(link);
  manager.Init();
  const std::string orderId = "0123456789abcdef0123456789abcdef";
  std::int32_t exp = 10;
  std::string cipher;
  for (int warm = 0; warm < 16; ++warm) {
    (void)Protocol::AESHelper::EncryptInto(manager.FillRewardReport("GiftAd", "room", orderId, 150, 75, 3, ++exp),
                                           cipher);
  }
  const std::int64_t before = g_allocations.load();
  for (auto _ : state) {
    // The amounts keep their number of digits, as a steady run of reports
    // would; a longer body grows the buffers once.
    exp = 10 + (exp - 9) % 80;
    Platform::Status sealed = Protocol::AESHelper::EncryptInto(
        manager.FillRewardReport("GiftAd", "room", orderId, 150, 75, 3, exp), cipher);
    benchmark::DoNotOptimize(sealed);
    benchmark::DoNotOptimize(cipher.data());
  }
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RewardReportFillWriteEncrypt);

void BM_LogEventTwentyEntries(benchmark::State& state) {
  Configure("http://127.0.0.1:8081/");
  Protocol::FennicHallLink link;
  Protocol::FennicMessageMgr manager(link);
  manager.Init();
  Protocol::FennicEventMgr& events = manager.events();
  events.Init();
  std::string object = "{";
  for (int i = 0; i < 20; ++i) {
    object += (i > 0 ? "," : "") + std::string("\"key") + std::to_string(i) + "\":" +
              (i % 2 == 0 ? std::to_string(i * 1000) : "\"value-" + std::to_string(i) + "\"");
  }
  events.SetEventObjectFromServer({object + "}"});
  std::size_t sent = 0;
  events.SetSender([&sent](std::string json, bool) { sent += json.size(); });
  for (auto _ : state) events.LogEvent("game_end", "win");
  benchmark::DoNotOptimize(sent);
}
BENCHMARK(BM_LogEventTwentyEntries);

}  // namespace
