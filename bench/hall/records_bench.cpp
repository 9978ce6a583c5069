// The records on the client: a record list of 20 current and 50 collected
// records read from its JSON text and split into the two lists; the
// results view redrawing its 70 pooled rows; the race results' per-frame
// own-row check over 100 entrants.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "hall/records/game_record_data_list_system.h"
#include "hall/records/hall_results_view.h"
#include "hall/records/race_results_details.h"
#include "hall/userdata/user_info.h"
#include "platform/core/engine.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

using GameMessage::MSGGameRecordData;
using GameMessage::MSGGameRecordsDataList;

// Runs the record code without a server: ParsingRequests answers a fetch by parsing one prepared
// JSON text before the call returns, so fetch, parse and split all fall inside the timed refetch.
// The record list is a shared instance, so each benchmark that uses it lends it a local requests
// object with Use and takes it back with Use(nullptr) before that object ends. SignIn makes user
// 42 the current one, and the generated records carry the same uid. The race check builds its own
// 100 entrants.
constexpr int kSelf = 42;

MSGGameRecordData Record(int n, const char* status) {
  // Two letters, 16 hex digits and the terminator fill the 19 characters; n = 20 gives
  // pk0000000000000014.
  char id[19];
  std::snprintf(id, sizeof id, "pk%016x", n);
  MSGGameRecordData record;
  record.pkSeqId = id;
  record.createTime = 1'700'000'000'000 + n;
  record.createDate = "2024-03-05 10:00:00";
  record.title = "Klondike Duel";
  record.status = status;
  record.pkScore = 1234;
  record.pkResult = "2";
  record.pkId = 1001;
  record.uid = kSelf;
  record.userName = "Player";
  record.avatar = "3";
  record.rewards = {{std::string("bonus_credits"), 180}};
  return record;
}

// Built on the first call and kept until the process ends, so at most one fetch pays for writing
// the text.
const std::string& AnswerText() {
  static const std::string text = [] {
    MSGGameRecordsDataList lists;
    // Odd numbers are completed and even ones processing, ten of each. The numbers 0 to 19 here
    // and 100 to 149 below keep the ids of the two lists apart.
    for (int i = 0; i < 20; ++i) lists.notAwardedList.push_back(Record(i, i % 2 ? "completed" : "processing"));
    for (int i = 0; i < 50; ++i) lists.awardedList.push_back(Record(100 + i, "completed"));
    return Platform::Json::Write(lists);
  }();
  return text;
}

// Answers every fetch at once with the list read from the text.
class ParsingRequests final : public Hall::IRecordRequests {
 public:
  // The pointer refers to a local, so a receiver may use it only during the call. A text that
  // cannot be read gives false and null.
  void GetGameRecords(bool, Answer<MSGGameRecordsDataList> call) override {
    auto lists = Platform::Json::Read<MSGGameRecordsDataList>(AnswerText());
    call(static_cast<bool>(lists), lists ? &*lists : nullptr);
  }
  void GetRanking(std::int32_t, std::int32_t, const std::string&, Answer<GameMessage::MSGGameResultData>) override {}
  std::string ReportRoundReward(const std::string&, const std::string&, int, int, int, int, bool,
                                std::function<void(bool)>) override {
    return {};
  }
  void ClaimRace(const std::string&, Answer<GameMessage::MSGHundredRaceClaimData>) override {}
};

// Preferences are switched to memory before the user data changes, so whatever the update stores
// stays off the disk.
void SignIn() {
  Platform::Log::SetLevel(Platform::LogLevel::Error);
  Platform::PlayerPrefs::UseMemoryOnly();
  GameMessage::MSGUserData self;
  self.uid = kSelf;
  Hall::UserInfo::Instance().UpdateUserData(self);
}

void BM_RecordListParseAndSplit(benchmark::State& state) {
  SignIn();
  ParsingRequests requests;
  Hall::GameRecordDataListSystem& records = Hall::GameRecordDataListSystem::Instance();
  records.Use(&requests);
  records.Init({});
  for (auto _ : state) {
    records.ReGetData(true);
    benchmark::DoNotOptimize(records.GetComData().data());
  }
  records.Use(nullptr);
}
BENCHMARK(BM_RecordListParseAndSplit)->Unit(benchmark::kMicrosecond);

void BM_ResultsViewRedraw70Rows(benchmark::State& state) {
  SignIn();
  Platform::Engine engine;
  ParsingRequests requests;
  Hall::GameRecordDataListSystem& records = Hall::GameRecordDataListSystem::Instance();
  records.Use(&requests);
  records.Init({});
  Platform::SceneObject& view = Platform::SceneObject::Create("Results");
  Platform::SceneObject::Create("CurTitle", &view);
  Platform::SceneObject::Create("ComTitle", &view);
  Platform::SceneObject& row = Platform::SceneObject::Create("Row", &view);
  row.AddComponent<Platform::Button>();
  for (const char* label : {"Title", "Date", "Score", "Rank", "Rewards"})
    Platform::SceneObject::Create(label, &row).AddComponent<Platform::Text>();
  for (const char* mark : {"Collect", "InProgress", "RedDot", "Medal1", "Medal2", "Medal3"})
    Platform::SceneObject::Create(mark, &row);
  row.SetActive(false);
  auto results = std::make_unique<Hall::HallResultsView>(view);
  results->Redraw();  // the pool fills once
  for (auto _ : state) {
    results->Redraw();
    benchmark::DoNotOptimize(results->comItems().data());
  }
  // The view goes before the store it draws from loses its requests object.
  results.reset();
  records.Use(nullptr);
}
BENCHMARK(BM_ResultsViewRedraw70Rows)->Unit(benchmark::kMicrosecond);

void BM_RaceOwnRowCheck100Rows(benchmark::State& state) {
  ParsingRequests requests;
  Hall::RaceResultsDetails details(requests, {});
  GameMessage::MSGGameResultData race;
  race.pkPlayerCount = 100;
  for (int r = 1; r <= 100; ++r) {
    GameMessage::MSGGameResultPlayerData player;
    // The own row has rank 57. The other uids lie between 1001 and 1100, so none of them equals
    // 42.
    player.uid = r == 57 ? kSelf : 1000 + r;
    player.rank = r;
    race.rankList.push_back(player);
  }
  details.SetData(true, false, race, kSelf);
  int first = 0;
  for (auto _ : state) {
    // As 91 is 7 x 13, first takes 13 values: 7, 14 and so on to 84, then 0. The furthest window
    // is 84 to 93, inside the 100 rows. The windows starting at 49 and 56 cover the own row and
    // the other 11 do not, so both cases are measured.
    first = (first + 7) % 91;
    benchmark::DoNotOptimize(details.PinnedRowShown(first, first + 9));
  }
}
BENCHMARK(BM_RaceOwnRowCheck100Rows);

}  // namespace

BENCHMARK_MAIN();
