// The user data store's hot paths against the library work they wrap:
//  - the level function, run for every experience change and redraw;
//  - loading a 16 KB game-data record (every known key and 50 unknown ones)
//    against parsing its text alone;
//  - the text a save sends against dumping the record alone;
//  - 10,000 sets of a preference wrapper against the same sets straight
//    into the stored preferences.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "hall/userdata/data_manager.h"
#include "hall/userdata/prefs_data.h"
#include "hall/userdata/user_data_requests.h"
#include "hall/userdata/user_exp_data.h"
#include "platform/core/json/json_record.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "protocol/levels/user_exp_config.h"
#include "protocol/messages/response_envelopes.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Answers every call at once: the bench measures the store, not the frames.
class InstantRequests final : public Hall::IUserDataRequests {
 public:
  std::string answer;
  // Sum of the lengths of the texts sent, which gives the saves a result the benchmark can read.
  std::size_t sentBytes = 0;
  void GetUserData(AnswerTextCall call) override { call(answer); }
  // Only this callback is tested before it is called; callers of the other requests must pass one.
  void UpdateUserData(std::string recordJson, DoneCall call) override {
    sentBytes += recordJson.size();
    if (call) call(true);
  }
  void RequestUserBalance(bool, bool, bool, DoneCall call) override { call(true); }
  void RequestServerTime(TimeCall call) override { call(true, {}); }
};

// Starts below zero so that a negative total is covered as well: -100, 4899, 9898 and so on up to
// 4,998,900, which makes 1001 values.
std::vector<std::int32_t> Totals() {
  std::vector<std::int32_t> totals;
  for (std::int32_t total = -100; total < 5'000'000; total += 4999) totals.push_back(total);
  return totals;
}

void BM_LevelCalculation(benchmark::State& state) {
  const std::vector<std::int32_t> totals = Totals();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto progress = GameMessage::UserExpConfig::Calculation(GameMessage::ELevelExpSet::Round2, totals[i]);
    benchmark::DoNotOptimize(progress);
    // Wrapping by comparison keeps a division out of the measured time.
    if (++i == totals.size()) i = 0;
  }
}
BENCHMARK(BM_LevelCalculation);

// The hall's entry, which also asks the zone which tables are in force.
void BM_UserExpDataCalculation(benchmark::State& state) {
  const std::vector<std::int32_t> totals = Totals();
  std::size_t i = 0;
  int level = 0;
  float fill = 0;
  int toNext = 0;
  for (auto _ : state) {
    Hall::UserExpData::Calculation(totals[i], level, fill, toNext);
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(fill);
    benchmark::DoNotOptimize(toNext);
    if (++i == totals.size()) i = 0;
  }
}
BENCHMARK(BM_UserExpDataCalculation);

// A record of about 16 KB: every known key set, the feature snapshots as
// texts, and 50 keys of a newer client.
std::string RecordText() {
  Hall::MSGCmnGameData known;
  known.userCreateTime = 1'704'067'200'000.0;
  known.todayYear = 2024;
  known.todayMonth = 3;
  known.todayDay = 5;
  known.totalGamesScores = 123456.0f;
  // Each text below comes to 183 characters: 160 of filler and 23 of JSON around them.
  const std::string snapshot(160, 'x');
  for (std::string* text : {&known.bouncingBall, &known.bouncingBallStandalone, &known.clubChestsRewarded,
                            &known.gamesCountInfos, &known.recordHasSeeDetailSeqIds,
                            &known.recordUsedChallenge1stSeqIds, &known.templeData, &known.maginCauldronData,
                            &known.monopolyData, &known.oceanOdysseyData, &known.solitaireThemeData,
                            &known.leaderboardsShown, &known.roundInterstitial2Video}) {
    *text = "{\"state\":\"" + snapshot + "\",\"level\":12}";
  }
  // The struct has no place for unknown keys, so it is written to text and read back as a JSON
  // object that can take them. The ordered type keeps insertion order, so the new keys follow the
  // known ones.
  ordered_json record = ordered_json::parse(Platform::Json::Write(known));
  for (int i = 0; i < 50; ++i) {
    // The 50 notes of 220 characters alone make 11,000 bytes, the larger part of the record.
    record["newerFeature" + std::to_string(i)] = {{"counter", i}, {"flag", i % 2 == 0}, {"note", std::string(220, 'n')}};
  }
  return record.dump();
}

// Puts the finished record text into the envelope a load receives. The size reported by
// BM_LoadRecord is that of this whole answer, while BM_ParseRecordAlone reports the record alone.
std::string AnswerText(const std::string& record) {
  GameMessage::MSGCmnGameDataResponse answer;
  answer.data = record;
  return Platform::Json::Write(answer);
}

void BM_ParseRecordAlone(benchmark::State& state) {
  const std::string record = RecordText();
  for (auto _ : state) {
    // The object lives inside the loop, so freeing it is part of the measured time, not only the
    // parse.
    ordered_json parsed = ordered_json::parse(record);
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_ParseRecordAlone);

void BM_LoadRecord(benchmark::State& state) {
  InstantRequests requests;
  requests.answer = AnswerText(RecordText());
  // The installed pointer refers to a local, so it is cleared again before the function ends.
  Hall::UserDataRequests::Install(&requests);
  Hall::DataManager manager;
  int loads = 0;
  for (auto _ : state) {
    manager.Init([&loads] { ++loads; });
  }
  Hall::UserDataRequests::Install(nullptr);
  // The callback must have run once per iteration, and the year set in RecordText must come back
  // through the manager. Without this check a load that gave up early would pass as a fast one.
  if (loads != state.iterations() || manager.TodayYear() != 2024) state.SkipWithError("the record did not load");
  state.counters["bytes"] = static_cast<double>(requests.answer.size());
}
BENCHMARK(BM_LoadRecord);

// The parse happens once before the loop, so an iteration holds only the dump and the freeing of
// its text.
void BM_DumpRecordAlone(benchmark::State& state) {
  const ordered_json record = ordered_json::parse(RecordText());
  for (auto _ : state) {
    std::string text = record.dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_DumpRecordAlone);

void BM_SaveDataText(benchmark::State& state) {
  InstantRequests requests;
  requests.answer = AnswerText(RecordText());
  Hall::UserDataRequests::Install(&requests);
  Hall::DataManager manager;
  // Loads the record once, so the saves in the loop start from a filled store and not from an
  // empty one.
  manager.Init({});
  for (auto _ : state) {
    manager.SaveData();
  }
  Hall::UserDataRequests::Install(nullptr);
  benchmark::DoNotOptimize(requests.sentBytes);
}
BENCHMARK(BM_SaveDataText);

constexpr int kSets = 10'000;

// Stored preferences in a folder of their own, removed afterwards.
class BenchPrefs {
 public:
  // The process id in the name keeps runs at the same time in separate folders. The preferences
  // are closed before the path changes, so the next use opens them in the new folder.
  BenchPrefs() : _folder(fs::temp_directory_path() / ("fennic-bench-userdata-" + std::to_string(getpid()))) {
    fs::create_directories(_folder);
    Platform::PlayerPrefs::Close();
    Platform::Paths::SetPersistentDataPath(_folder);
  }
  // Closing comes before the path is reset and the folder removed, so no open store is left on a
  // folder that is gone.
  ~BenchPrefs() {
    Platform::PlayerPrefs::Close();
    Platform::Paths::Reset();
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. A failed removal only leaves the folder behind.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }

 private:
  fs::path _folder;
};

// All 10,000 values differ, so no set repeats the value stored just before it, not even from the
// last of one iteration to the first of the next.
std::vector<std::string> Values() {
  std::vector<std::string> values;
  for (int i = 0; i < kSets; ++i) values.push_back("ada" + std::to_string(i) + "@example.org");
  return values;
}

// One iteration is 10,000 sets, so a reported 5 ms means 0.5 us for a single set.
void BM_PlayerPrefsSetString(benchmark::State& state) {
  BenchPrefs prefs;
  const std::vector<std::string> values = Values();
  for (auto _ : state) {
    for (const std::string& value : values) Platform::PlayerPrefs::SetString("fennicuseremail", value);
  }
}
BENCHMARK(BM_PlayerPrefsSetString)->Unit(benchmark::kMillisecond);

void BM_PrefsDataStringSet(benchmark::State& state) {
  BenchPrefs prefs;
  const std::vector<std::string> values = Values();
  // Uses the same key as BM_PlayerPrefsSetString, so the two figures differ by the cost of the
  // wrapper.
  Hall::PrefsDataString email("fennicuseremail");
  for (auto _ : state) {
    for (const std::string& value : values) email.SetValue(value);
  }
}
BENCHMARK(BM_PrefsDataStringSet)->Unit(benchmark::kMillisecond);

}  // namespace
