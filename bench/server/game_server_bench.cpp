// The game server under the hall's steady load: parallel loopback clients,
// each signed in with its own token, cycling through account/balance,
// game/gamedata and game/setudata (encrypted, as the client sends them).
// Reports requests per second and the p99 latency over all clients. Logins
// with the production password hash are measured on their own, and so are
// match rounds (enter a two-seat match, post its result) and level-up
// claims (each with a fresh order id; after the first, nothing is due).

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "framework/settings/app_configs.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/match_result_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/messages/solitaire_records.h"
#include "protocol/transport/aes_helper.h"
#include "server/game/game_server.h"
#include "server/http/http_listener.h"

namespace {

using namespace Server;

struct BenchServer {
  std::filesystem::path folder;
  std::unique_ptr<GameServer> game;
  HttpListener listener;

  BenchServer() {
    Platform::Log::SetLevel(Platform::LogLevel::Warning);
    folder = std::filesystem::temp_directory_path() / ("fennic-server-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto options =
        GameServer::LoadOptions(std::filesystem::path(FENNIC_BENCH_SOURCE_DIR) / "content/server/settings.json");
    if (!options) std::abort();
    options->dataDir = folder;
    // Every bench client comes from one address: the shipped rate limits
    // would refuse its accounts after the first ten.
    options->settings.rateLimits = {{1'000'000, 1}, {1'000'000, 1}, {1'000'000, 1}};
    // Enough bonus credits for every match round a run plays.
    options->settings.StartingBalances = {{"credits", 0}, {"bonus_credits", 2'000'000'000}, {"diamond", 30}};
    // The client side of the cipher holds the same key and vector.
    ClientFramework::Secrets secrets;
    secrets.PublicKey = options->settings.PublicKey;
    secrets.Iv = options->settings.Iv;
    ClientFramework::AppConfigs::Set(false, ClientFramework::EUrlMode::Local, {}, secrets);
    auto opened = GameServer::Open(std::move(options).value());
    if (!opened) std::abort();
    game = std::move(opened).value();
    game->Mount(listener);
    if (!listener.Bind("127.0.0.1", 0)) std::abort();
    listener.Start();
  }
  ~BenchServer() {
    listener.Stop();
    std::filesystem::remove_all(folder);
  }
};

BenchServer& Shared() {
  static BenchServer server;
  return server;
}

class BenchClient {
 public:
  explicit BenchClient(int port) : _http("127.0.0.1", port) {
    _http.set_keep_alive(true);
    _http.set_tcp_nodelay(true);
  }

  // The answer's envelope, decrypted and read; code -1 for no answer.
  GameMessage::MSGBaseResponse Post(const std::string& path, const std::string& json) {
    auto sealed = Protocol::AESHelper::Encrypt(json);
    auto result = _http.Post((path + "?encrypted=true").c_str(), sealed.value_or(""), "application/json");
    GameMessage::MSGBaseResponse envelope;
    envelope.code = -1;
    if (!result || result->status != 200) return envelope;
    auto plain = Protocol::AESHelper::Decrypt(result->body);
    if (!plain) return envelope;
    auto read = Platform::Json::Read<GameMessage::MSGBaseResponse>(*plain);
    return read ? std::move(read).value() : envelope;
  }

  template <class Body>
  GameMessage::MSGBaseResponse Send(const std::string& path, Body body) {
    body.commonParam = common;
    return Post(path, Platform::Json::Write(body));
  }

  bool SignIn(const std::string& path, GameMessage::MSGLoginBody body) {
    auto answer = Send(path, std::move(body));
    if (answer.code != 0) return false;
    auto user = Platform::Json::Read<GameMessage::MSGUserData>(answer.data.text);
    if (!user) return false;
    common.uid = user->uid;
    common.accessToken = user->accessToken;
    return true;
  }

  GameMessage::MSGCommonParam common;

 private:
  httplib::Client _http;
};

// Latencies of every client of one run, for the shared p99.
std::mutex samplesMutex;
std::vector<double> samples;
std::unique_ptr<std::barrier<>> runEnd;

// Adds this client's latencies to the run's, waits for every client, and
// reports the p99 over all of them.
void ReportShared(benchmark::State& state, const std::vector<double>& mine, std::int64_t failures) {
  {
    std::lock_guard lock(samplesMutex);
    samples.insert(samples.end(), mine.begin(), mine.end());
  }
  runEnd->arrive_and_wait();
  double p99 = 0;
  {
    std::lock_guard lock(samplesMutex);
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  }
  state.counters["p99_ms"] = benchmark::Counter(p99, benchmark::Counter::kAvgThreads);
  state.counters["failures"] = benchmark::Counter(static_cast<double>(failures));
}

// The first client clears the shared samples; each signs in as its own
// device. False (the run skipped) when the sign-in fails.
bool StartSharedRun(benchmark::State& state, BenchClient& client, const std::string& devicePrefix) {
  if (state.thread_index() == 0) {
    samples.clear();
    runEnd = std::make_unique<std::barrier<>>(state.threads());
  }
  client.common.deviceId = devicePrefix + std::to_string(state.thread_index());
  client.common.appId = "ostrel";
  GameMessage::MSGLoginBody login;
  login.deviceId = client.common.deviceId;
  if (client.SignIn("/account/login", login)) return true;
  state.SkipWithError("sign-in failed");
  return false;
}

void BM_HallRequests(benchmark::State& state) {
  BenchClient client(Shared().listener.Port());
  if (!StartSharedRun(state, client, "bench-device-")) return;
  GameMessage::MSGCmnGameDataBody record;
  record.data = R"({"userCreateTime":1709632800000,"todayYear":2024,"todayMonth":3,"todayDay":5,"noviceGuide":false,)"
                R"("diamondDecimal":3,"totalGamesCount":12,"creditsGamesCount":7,"highestGameScores":5230,)"
                R"("solitaireThemeData":"{\"using\":2,\"unlocked\":[1,2]}","gamesCountInfos":"[]"})";
  std::vector<double> mine;
  std::int64_t failures = 0;
  int step = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GameMessage::MSGBaseResponse answer;
    switch (step++ % 3) {
      case 0:
        answer = client.Send("/account/balance", GameMessage::MSGCommonBody{});
        break;
      case 1:
        answer = client.Send("/game/gamedata", GameMessage::MSGCommonBody{});
        break;
      default:
        answer = client.Send("/game/setudata", record);
        break;
    }
    const auto took = std::chrono::steady_clock::now() - start;
    mine.push_back(std::chrono::duration<double, std::milli>(took).count());
    if (answer.code != 0) ++failures;
  }
  state.SetItemsProcessed(state.iterations());
  ReportShared(state, mine, failures);
}
BENCHMARK(BM_HallRequests)->Threads(8)->UseRealTime()->MinTime(3.0);

void BM_LevelUpClaims(benchmark::State& state) {
  BenchClient client(Shared().listener.Port());
  if (!StartSharedRun(state, client, "bench-levelup-")) return;
  GameMessage::MSGRewardReportBody claim;
  claim.type = "LevelUp";
  claim.name = "";
  claim.rewards.push_back({std::string("diamond"), 20});
  std::vector<double> mine;
  std::int64_t failures = 0;
  std::int64_t order = 0;
  const std::string prefix = std::to_string(state.thread_index()) + "-";
  for (auto _ : state) {
    claim.orderId = prefix + std::to_string(order++);
    const auto start = std::chrono::steady_clock::now();
    const GameMessage::MSGBaseResponse answer = client.Send("/balance/report", claim);
    const auto took = std::chrono::steady_clock::now() - start;
    mine.push_back(std::chrono::duration<double, std::milli>(took).count());
    if (answer.code != 0) ++failures;
  }
  state.SetItemsProcessed(state.iterations());
  ReportShared(state, mine, failures);
}
BENCHMARK(BM_LevelUpClaims)->Threads(8)->UseRealTime()->MinTime(3.0);

// Sign-in by e-mail with the shipped password hash cost: each login runs
// one PBKDF2 of the settings' count.
void BM_EmailLogin(benchmark::State& state) {
  BenchServer& server = Shared();
  BenchClient client(server.listener.Port());
  client.common.deviceId = "bench-login-" + std::to_string(state.thread_index());
  GameMessage::MSGLoginBody body;
  body.deviceId = client.common.deviceId;
  body.email = "bench" + std::to_string(state.thread_index()) + "@example.com";
  body.pwd = "benchpass";
  // Refused as taken on later runs, when the account is already there.
  (void)client.SignIn("/account/register", body);
  std::int64_t failures = 0;
  for (auto _ : state) {
    BenchClient fresh(server.listener.Port());
    fresh.common.deviceId = client.common.deviceId;
    if (!fresh.SignIn("/account/login", body)) ++failures;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["failures"] = benchmark::Counter(static_cast<double>(failures));
}
BENCHMARK(BM_EmailLogin)->Threads(1)->UseRealTime();
BENCHMARK(BM_EmailLogin)->Threads(8)->UseRealTime();

}  // namespace

// Match rounds on a two-seat entry: each client enters (the fee note paid in
// bonus credits) and posts its score for the match it was seated in, so two
// rounds are one match. p99_ms is over single requests of both kinds.
void BM_MatchRounds(benchmark::State& state) {
  BenchClient client(Shared().listener.Port());
  if (!StartSharedRun(state, client, "bench-match-")) return;
  GameMessage::MSGGameDataRequest enter;
  enter.pkId = 1001;
  enter.note = R"({"entryFee":[{"unit":"bonus_credits","number":100}]})";
  std::vector<double> mine;
  std::int64_t failures = 0;
  auto timed = [&](auto&& post) {
    const auto start = std::chrono::steady_clock::now();
    GameMessage::MSGBaseResponse answer = post();
    mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (answer.code != 0) ++failures;
    return answer;
  };
  for (auto _ : state) {
    const auto entered = timed([&] { return client.Send("/pkdata", enter); });
    auto match = Platform::Json::Read<GameMessage::MSGSolitaireData>(entered.data.text);
    if (!match) {
      ++failures;
      continue;
    }
    GameMessage::MSGGameResultBody result;
    result.pkId = match->id;
    result.pkSeqId = match->pkSeqId;
    result.gameId = match->gameId;
    result.score = 1000 + state.thread_index();
    timed([&] { return client.Send("/pkresult", result); });
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["matches_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 2, benchmark::Counter::kIsRate);
  ReportShared(state, mine, failures);
}
BENCHMARK(BM_MatchRounds)->Threads(8)->UseRealTime()->MinTime(3.0);
