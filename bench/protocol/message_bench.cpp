// The two hot paths of a request: a match result going out (build the body,
// write it, encrypt it) and the start-up payload coming in (decrypt, read
// the envelope, read the payload out of its data).

#include <benchmark/benchmark.h>

#include "framework/settings/app_configs.h"
#include "platform/core/json/json_record.h"
#include "protocol/endpoints/fennic_url.h"
#include "protocol/messages/game_base_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/response_envelopes.h"
#include "protocol/transport/aes_helper.h"
#include "protocol/transport/message_poster.h"

namespace {

using namespace GameMessage;

void Configure() {
  ClientFramework::Secrets secrets;
  secrets.PublicKey = "fennic-dev-key16";
  secrets.Iv = "fennic-dev-iv-16";
  ClientFramework::AppConfigs::Set(false, ClientFramework::EUrlMode::Local, {}, secrets);
}

MSGCommonParam SignedIn() {
  MSGCommonParam param;
  param.uid = 1207;
  param.accessToken = "0f4c2a9d8b7e6f5a4c3b2a1908f7e6d5";
  param.appId = "fennic.solitaire";
  param.appName = "Fennic Solitaire";
  param.appVersion = "1.0.0";
  param.platform = "android";
  param.country = "GB";
  param.language = "English";
  param.deviceId = "9f2c41d07a3b4e6c8d1f2a3b4c5d6e7f";
  param.accessType = "wifi";
  param.phone = "PC";
  param.system = "Linux 6.1.0";
  return param;
}

void BM_GameResultBuildWriteEncrypt(benchmark::State& state) {
  Configure();
  const MSGCommonParam common = SignedIn();
  std::int32_t score = 5000;
  for (auto _ : state) {
    MSGGameResultBody body;
    body.commonParam = common;
    body.pkId = 31;
    body.pkSeqId = "pk-31-000712";
    body.gameId = 884211;
    body.score = ++score;
    body.msGameTime = 0;
    Platform::Result<std::string> cipher = Protocol::AESHelper::Encrypt(Platform::Json::Write(body));
    benchmark::DoNotOptimize(cipher);
  }
}
BENCHMARK(BM_GameResultBuildWriteEncrypt);

// An encrypted answer whose start-up payload is about 4 KB of JSON (six
// game entries with their rewards, the account, switches, tiles and clock).
std::string StartUpAnswer() {
  MSGGameBaseData data;
  data.assets = {{"credits", 12500}, {"bonus_credits", 300}, {"diamond", 7}, {"experience", 45}};
  MSGUserData user;
  user.uid = 1207;
  user.name = "Ann";
  user.avatar = "3";
  user.frameId = 1;
  user.accessToken = "0f4c2a9d8b7e6f5a4c3b2a1908f7e6d5";
  data.baseUserData = user;
  data.conf = MSGConfigData{};
  data.conf->appVersion = "1.0.0";
  MSGAdvancedGameData games;
  for (int id = 1; games.msg_game_datas.size() < 6; ++id) {
    MSGGameData game;
    game.id = id;
    game.title = "Classic " + std::to_string(id);
    game.playerCount = 4;
    game.unlockLevel = id;
    game.styleId = "style" + std::to_string(id);
    game.rewardDatas = {{1, {{"credits", 300}, {"experience", 20}}}, {2, {{"credits", 100}}}};
    game.rewardPool = MSGReward{0, {{"credits", 400}}};
    game.entryFee = {{"credits", 100}};
    game.playKind = ESolitaireGameItemType::ThreeCardDraw;
    games.msg_game_datas.push_back(game);
  }
  games.roundInterstitial2Video = MSGAdInterstitial2VideoData{true, 300, 5, 50};
  data.advancedGameData = games;
  data.gameBallConfig = {{1, 10, "ads", 0, 20, 5, 0}, {2, 20, "credits", 100, 30, 0, 10}};
  data.triggeredMiniGameActivityKind = std::vector<Text>{"COLLECT_TASK", "TEMPLE"};
  data.baseTimeData = MSGTimeData{1709596800000, "2024-03-05 00:00:00", "20240305", 86400};
  data.domain = "http://127.0.0.1:8081/";
  data.eventObject = Platform::Json::Raw{R"({"abGroup":"B","cohort":3})"};
  MSGBaseResponse envelope;
  envelope.data = Platform::Json::Raw{Platform::Json::Write(data)};
  return Protocol::AESHelper::Encrypt(Platform::Json::Write(envelope)).value();
}

// As the client reads it: decrypt, read the envelope in the posting layer,
// then read the payload in the operation's callback.
void BM_StartUpAnswerDecryptRead(benchmark::State& state) {
  Configure();
  const std::string answer = StartUpAnswer();
  Protocol::ClientWideActions actions;
  Protocol::MessagePoster poster(actions);
  const std::string url = Protocol::FennicUrl::BASE_DATA_POST_URL();
  const Protocol::EnvelopeCallback readPayload = [&state](const Protocol::MsgState&, const MSGBaseResponse& envelope) {
    Platform::Result<MSGGameBaseData> data = envelope.ReadData<MSGGameBaseData>();
    if (!data || data->advancedGameData->msg_game_datas.size() != 6) state.SkipWithError("the payload does not read");
    benchmark::DoNotOptimize(data);
  };
  for (auto _ : state) {
    Platform::Result<std::string> plain = Protocol::AESHelper::Decrypt(answer);
    benchmark::DoNotOptimize(poster.Analysis(url, *plain, false, readPayload, {}));
  }
  state.counters["plain_bytes"] = static_cast<double>(Protocol::AESHelper::Decrypt(answer)->size());
}
BENCHMARK(BM_StartUpAnswerDecryptRead);

// The parts of it: the cipher alone, and the JSON alone (one parse of the
// answer with the payload read straight from the parsed tree).
void BM_StartUpAnswerDecryptOnly(benchmark::State& state) {
  Configure();
  const std::string answer = StartUpAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(Protocol::AESHelper::Decrypt(answer));
}
BENCHMARK(BM_StartUpAnswerDecryptOnly);

void BM_StartUpAnswerOneParse(benchmark::State& state) {
  Configure();
  const std::string plain = Protocol::AESHelper::Decrypt(StartUpAnswer()).value();
  for (auto _ : state) {
    Platform::Result<Platform::Json::Document> document = Platform::Json::Document::Parse(plain);
    Platform::Result<MSGGameBaseData> data = Platform::Json::ReadFrom<MSGGameBaseData>(document->Root().Find("data"));
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_StartUpAnswerOneParse);

}  // namespace
