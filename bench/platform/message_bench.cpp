// A 1 KB request body through the message path: record -> JSON -> AES-CBC ->
// Base64, and back.

#include <benchmark/benchmark.h>

#include "platform/core/crypto/aes_cbc.h"
#include "platform/core/json/json_record.h"

namespace Platform {
namespace {

struct BenchUnit {
  std::string unit;
  std::int64_t amount = 0;
  FENNIC_JSON_FIELDS(unit, amount)
};

struct BenchBody {
  std::string deviceId;
  std::string appVersion;
  std::int64_t uid = 0;
  std::string accessToken;
  std::string platform;
  std::int64_t gameId = 0;
  double multiple = 0;
  std::optional<std::string> note;
  std::vector<BenchUnit> units;
  std::vector<int> days;
  FENNIC_JSON_FIELDS(deviceId, appVersion, uid, accessToken, platform, gameId, multiple, note, units, days)
};

BenchBody MakeBody() {
  BenchBody body;
  body.deviceId = "5f0c2d9e-8b1a-4c3e-9f7d-2a6b8c4e1d03";
  body.appVersion = "1.0.0";
  body.uid = 1048576;
  body.accessToken = "eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOjEwNDg1NzZ9.c2lnbmF0dXJlLXBsYWNlaG9sZGVy";
  body.platform = "desktop";
  body.gameId = 9007199254740;
  body.multiple = 4.0;
  const char* units[] = {"credits", "bonus_credits", "diamond", "experience", "ads", "ball", "trophy", "box"};
  for (int i = 0; i < 16; ++i) body.units.push_back({units[i % 8], 1000 + i * 37});
  for (int i = 0; i < 20; ++i) body.days.push_back(20240301 + i);
  return body;
}

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

void BM_SealMessage(benchmark::State& state) {
  const BenchBody body = MakeBody();
  state.counters["json_bytes"] = static_cast<double>(Json::Write(body).size());
  for (auto _ : state) {
    Result<std::string> sealed = AesCbc::EncryptToBase64(Json::Write(body), kKey, kIv);
    benchmark::DoNotOptimize(sealed);
  }
}
BENCHMARK(BM_SealMessage);

void BM_OpenMessage(benchmark::State& state) {
  const std::string sealed = AesCbc::EncryptToBase64(Json::Write(MakeBody()), kKey, kIv).value();
  for (auto _ : state) {
    Result<std::string> text = AesCbc::DecryptFromBase64(sealed, kKey, kIv);
    Result<BenchBody> body = Json::Read<BenchBody>(*text);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_OpenMessage);

}  // namespace
}  // namespace Platform
