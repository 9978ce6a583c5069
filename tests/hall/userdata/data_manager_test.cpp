/*
 * Tests how a user's record is loaded, kept as JSON, changed through setters and saved. Init asks
 * for the record, AnswerLoad supplies the server's reply, and Settle must follow before the result
 * is checked. A usable or broken reply ends the load, but an empty one first leads to a save of a
 * new record and a second load. The checks compare the typed getters, the raw JSON the manager
 * keeps and the exact texts it sends.
 */
#include "hall/userdata/data_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/hall/userdata/user_data_fixture.h"

namespace Hall::Testing {
namespace {

using nlohmann::ordered_json;

// Gives each test a manager and shortens the load round trip. Load returns false when the callback
// has not run by the end of Settle, as happens with an empty record, which still needs a save and
// a second load.
class DataManagerTest : public UserDataFixture {
 protected:
  // Loads `answerText` into a fresh manager and says whether the load ended.
  bool Load(DataManager& manager, const std::string& answerText) {
    // The callback writes to this local, so Load suits only replies that end the load within
    // Settle. Tests of the empty record answer each request by hand.
    bool done = false;
    manager.Init([&done] { done = true; });
    requests.AnswerLoad(answerText);
    Settle();
    return done;
  }
  // The record travels as a text inside the answer's "data", not as a nested object; a nested
  // object there counts as unreadable.
  static std::string Answer(const std::string& record) { return ScriptedRequests::LoadAnswer(record); }

  DataManager manager;
};

// ordered_json iterates in insertion order. The library's default json type sorts its keys and
// would hide a change in their order.
std::vector<std::string> KeysOf(const ordered_json& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  return keys;
}

// The keys of a new record in the order they are written. The list is compared as a whole, so a
// missing, added or moved key fails the test.
const std::vector<std::string> kKnownKeys = {
    "userCreateTime", "todayYear", "todayMonth", "todayDay", "noviceGuide", "userClubGuide", "diamondDecimal",
    "appReviews", "totalRevenue", "playerAdRevenue", "bouncingBall", "bouncingBallStandalone",
    "clubChestsRewarded", "dailyAdDiamondAdCount", "guideEmitterCount", "creditsGamesCount", "adGamesCount",
    "totalGamesCount", "todayHighestScores", "highestGameScores", "totalGamesScores", "gamesCountInfos",
    "gameSharedAdIntervalTime", "recordHasSeeDetailSeqIds", "recordUsedChallenge1stSeqIds", "templeData",
    "maginCauldronData", "monopolyData", "oceanOdysseyData", "noviceOptEnable", "gameSkin", "solitaireThemeData",
    "leaderboardsShown", "roundInterstitial2Video"};

// Covers the path of a new account: the load finds nothing, a default record is saved, and a
// second load fetches it. An empty text and a default-built Text must both take this path.
TEST_F(DataManagerTest, AnEmptyRecordIsWrittenOnceAndTheLoadEndsAfterTheReadBack) {
  for (const GameMessage::Text& empty : {GameMessage::Text(""), GameMessage::Text()}) {
    DataManager fresh;
    // The scripted requests outlive each pass of the loop, so the first pass's save must not count
    // in the second.
    requests.savedRecords.clear();
    bool done = false;
    fresh.Init([&done] { done = true; });
    requests.AnswerLoad(ScriptedRequests::LoadAnswer(empty));
    Settle();
    ASSERT_EQ(requests.savedRecords.size(), 1u);
    EXPECT_FALSE(done);

    const ordered_json saved = ordered_json::parse(requests.savedRecords[0]);
    EXPECT_EQ(KeysOf(saved), kKnownKeys);
    // A whole number written without a fraction parses as an integer, so the floating-point fields
    // must keep their fraction in the text while gameSkin must not gain one.
    EXPECT_TRUE(saved["userCreateTime"].is_number_float());
    EXPECT_EQ(saved["todayYear"], 1970);
    EXPECT_EQ(saved["todayDay"], 1);
    EXPECT_EQ(saved["noviceGuide"], true);
    EXPECT_EQ(saved["noviceOptEnable"], true);
    EXPECT_EQ(saved["appReviews"], true);
    EXPECT_EQ(saved["bouncingBall"], "");
    EXPECT_TRUE(saved["totalGamesScores"].is_number_float());
    EXPECT_TRUE(saved["gameSkin"].is_number_integer());

    requests.AnswerSave(true);
    Settle();
    EXPECT_FALSE(done);  // not before the stored record is read back
    ASSERT_EQ(requests.pendingLoads.size(), 1u);
    requests.AnswerLoad(Answer(requests.savedRecords[0]));
    Settle();
    EXPECT_TRUE(done);
    // The record read back is no longer empty, so it must not set off another save.
    EXPECT_EQ(requests.savedRecords.size(), 1u);
    EXPECT_EQ(fresh.gameData(), MSGCmnGameData::NewValues());
  }
}

TEST_F(DataManagerTest, ARefusedNewRecordIsSavedAgainAfterTheBackoff) {
  // The number source always returns the largest 64-bit value, so the wait does not vary from run
  // to run.
  manager.newRecordBackoff() = Platform::Backoff([] { return std::numeric_limits<std::uint64_t>::max(); });
  bool done = false;
  manager.Init([&done] { done = true; });
  requests.AnswerLoad(Answer(""));
  Settle();
  requests.AnswerSave(false);
  Settle();
  EXPECT_EQ(requests.savedRecords.size(), 1u);  // waiting, not hammering
  RunSeconds(1);                                 // the first wait is at most 0.5 s
  ASSERT_EQ(requests.savedRecords.size(), 2u);
  EXPECT_EQ(requests.savedRecords[1], requests.savedRecords[0]);
  // Only the save is repeated. The read-back, the second load, is not requested until a save has
  // been accepted.
  EXPECT_EQ(requests.getUserDataCalls, 1);
  requests.AnswerSave(true);
  Settle();
  EXPECT_EQ(requests.getUserDataCalls, 2);
  requests.AnswerLoad(Answer(requests.savedRecords[1]));
  Settle();
  EXPECT_TRUE(done);
}

// Starting a new record after a reply that could not be read would overwrite what the server
// holds. So each of these replies must end the load with the missing values and an empty JSON
// record, and send no save.
TEST_F(DataManagerTest, OnlyAnEmptyCodeZeroAnswerStartsARecord) {
  struct Case {
    const char* name;
    std::string answer;
    const char* logged;
  };
  // The object case is spelled out in full because Answer would turn it into a text. The last
  // record opens 301 levels, one object and 300 arrays, which is past the limit of 256.
  const std::vector<Case> cases = {
      {"data an array", Answer("[1,2]"), "not a JSON object"},
      {"data a number", Answer("42"), "not a JSON object"},
      {"data not JSON", Answer("{\"noviceGuide\":"), "not a JSON object"},
      {"data an object, not a text", R"({"code":0,"data":{"gameSkin":2},"message":null})", "unreadable"},
      {"answer not JSON", "<html>busy</html>", "unreadable"},
      {"a refusal code", ScriptedRequests::LoadAnswer(std::nullopt, 4003), "code 4003"},
      {"nested past the limit", Answer("{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}"),
       "nests deeper than 256"},
  };
  for (const Case& c : cases) {
    DataManager fresh;
    requests.savedRecords.clear();
    EXPECT_TRUE(Load(fresh, c.answer)) << c.name;
    EXPECT_TRUE(requests.savedRecords.empty()) << c.name;
    EXPECT_EQ(fresh.gameData(), MSGCmnGameData::MissingValues()) << c.name;
    EXPECT_TRUE(fresh.gameJsonData().empty()) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(DataManagerTest, BracketsInsideTextsDoNotCountAsNesting) {
  // In the record, the middle piece is a backslash and a quote, an escaped quote that does not end
  // the text. A depth count that took it for the end would see the 300 braces after it as real
  // nesting.
  const std::string deepText = std::string(300, '[') + "\\\"" + std::string(300, '{');
  const std::string record = R"({"templeData":")" + deepText + R"(","gameSkin":[[[[1]]]]})";
  ASSERT_TRUE(Load(manager, Answer(record)));
  EXPECT_EQ(manager.TempleData(), std::string(300, '[') + "\"" + std::string(300, '{'));
  // These brackets are real nesting, but only five levels deep with the outer object, so the
  // record loads and just this key fails to convert.
  EXPECT_EQ(manager.GameSkin(), 0);  // an array does not convert
}

// A missing key is not the same as a new record's value: noviceOptEnable reads false here although
// a new record stores true. noviceGuide and appReviews are true in both.
TEST_F(DataManagerTest, MissingKeysReadTheirMissingValues) {
  ASSERT_TRUE(Load(manager, Answer(R"({"gameSkin":4})")));
  EXPECT_FALSE(manager.NoviceOptEnable());
  EXPECT_TRUE(manager.NoviceGuide());
  EXPECT_TRUE(manager.UserClubGuide());
  EXPECT_TRUE(manager.AppReviews());
  EXPECT_EQ(manager.TodayYear(), 1970);
  EXPECT_EQ(manager.GameSkin(), 4);
  EXPECT_EQ(KeysOf(manager.gameJsonData()), std::vector<std::string>{"gameSkin"});  // nothing added on reading
  EXPECT_TRUE(requests.savedRecords.empty());
}

TEST_F(DataManagerTest, KnownKeysTakeTheirJsonValueOrItsTextForm) {
  struct Case {
    const char* record;
    std::function<bool(const DataManager&)> holds;
    bool logged;
  };
  // 3.0 converts because nothing is lost, while 3.5 is refused and not rounded. 4294967296 is
  // 2^32, which cut to 32 bits would also give 0, so only the expected log line tells a refusal
  // from a wrapped value. A refused noviceGuide reads true, its missing value, even when the
  // server sent 0. "1e400" is beyond the range of a double.
  const std::vector<Case> cases = {
      {R"({"todayYear":2024})", [](const DataManager& m) { return m.TodayYear() == 2024; }, false},
      {R"({"todayYear":"2024"})", [](const DataManager& m) { return m.TodayYear() == 2024; }, false},
      {R"({"gameSkin":3.0})", [](const DataManager& m) { return m.GameSkin() == 3; }, false},
      {R"({"gameSkin":3.5})", [](const DataManager& m) { return m.GameSkin() == 0; }, true},
      {R"({"gameSkin":"3x"})", [](const DataManager& m) { return m.GameSkin() == 0; }, true},
      {R"({"gameSkin":true})", [](const DataManager& m) { return m.GameSkin() == 0; }, true},
      {R"({"totalGamesCount":4294967296})", [](const DataManager& m) { return m.TotalGamesCount() == 0; }, true},
      {R"({"noviceGuide":false})", [](const DataManager& m) { return !m.NoviceGuide(); }, false},
      {R"({"noviceGuide":"FALSE"})", [](const DataManager& m) { return !m.NoviceGuide(); }, false},
      {R"({"noviceOptEnable":"tRuE"})", [](const DataManager& m) { return m.NoviceOptEnable(); }, false},
      {R"({"noviceGuide":0})", [](const DataManager& m) { return m.NoviceGuide(); }, true},
      {R"({"noviceGuide":null})", [](const DataManager& m) { return m.NoviceGuide(); }, true},
      {R"({"totalRevenue":"12.75"})", [](const DataManager& m) { return m.TotalRevenue() == 12.75; }, false},
      {R"({"userCreateTime":1704067200000})",
       [](const DataManager& m) { return m.UserCreateTime() == 1704067200000.0; }, false},
      {R"({"totalGamesScores":"1e400"})", [](const DataManager& m) { return m.TotalGamesScores() == 0; }, true},
      {R"({"templeData":"{\"level\":3}"})",
       [](const DataManager& m) { return m.TempleData() == "{\"level\":3}"; }, false},
      {R"({"templeData":{"level":3}})", [](const DataManager& m) { return m.TempleData().empty(); }, true},
  };
  for (const Case& c : cases) {
    DataManager fresh;
    // A capture for each case keeps one case's log line from answering for the next.
    Platform::ScopedLogCapture lines;
    ASSERT_TRUE(Load(fresh, Answer(c.record))) << c.record;
    EXPECT_TRUE(c.holds(fresh)) << c.record;
    EXPECT_EQ(lines.Contains("read as missing"), c.logged) << c.record;
    // The record keeps what the server sent until a feature sets the key.
    EXPECT_EQ(fresh.gameJsonData(), ordered_json::parse(c.record)) << c.record;
  }
}

// A key already in the record is changed in place, so gameSkin and noviceGuide keep their
// positions, and noviceGuide turns from the text "false" into a JSON boolean. Keys the record
// lacked are appended in the order they were set.
TEST_F(DataManagerTest, UnknownKeysTheirValuesAndTheKeyOrderSurviveASave) {
  const char* record = R"({"zeta":{"a":[1,2.5,"x"]},"gameSkin":2,"alpha":"x","noviceGuide":"false","omega":null})";
  ASSERT_TRUE(Load(manager, Answer(record)));
  manager.SetGameSkin(5);
  manager.SetNoviceGuide(true);
  manager.SetTodayHighestScore(9);
  manager.SetTotalRevenue(0.5);
  manager.SetTempleData("t");
  manager.SaveData();
  ASSERT_EQ(requests.savedRecords.size(), 1u);
  EXPECT_EQ(requests.savedRecords[0],
            R"({"zeta":{"a":[1,2.5,"x"]},"gameSkin":5,"alpha":"x","noviceGuide":true,"omega":null,)"
            R"("todayHighestScores":9,"totalRevenue":0.5,"templeData":"t"})");
  EXPECT_EQ(manager.gameData().todayHighestScores, 9);
}

// Save "a" goes out with gameSkin 1. The three later calls wait, and when "a" ends they share one
// save carrying 3; the value 2 is never sent alone. "b" and "c" are told the outcome of that
// shared save, not of the one under way when they were called.
TEST_F(DataManagerTest, OneSaveInFlightAndEachCompletionFollowsTheSaveCarryingItsValues) {
  ASSERT_TRUE(Load(manager, Answer("{}")));
  std::vector<std::string> done;
  auto note = [&done](std::string name) { return [&done, name](bool ok) { done.push_back(name + (ok ? "+" : "-")); }; };
  manager.SetGameSkin(1);
  manager.SaveData(note("a"));
  manager.SetGameSkin(2);
  manager.SaveData(note("b"));
  manager.SetGameSkin(3);
  manager.SaveData(note("c"));
  manager.SaveData();
  ASSERT_EQ(requests.savedRecords.size(), 1u);
  EXPECT_EQ(requests.savedRecords[0], R"({"gameSkin":1})");

  requests.AnswerSave(true);
  Settle();
  EXPECT_EQ(done, std::vector<std::string>{"a+"});
  ASSERT_EQ(requests.savedRecords.size(), 2u);
  EXPECT_EQ(requests.savedRecords[1], R"({"gameSkin":3})");  // the latest record, once

  // The refusal reaches both waiting callers, and the manager does not repeat the save by itself.
  requests.AnswerSave(false);
  Settle();
  EXPECT_EQ(done, (std::vector<std::string>{"a+", "b-", "c-"}));
  EXPECT_EQ(requests.savedRecords.size(), 2u);
  manager.SaveData(note("d"));
  EXPECT_EQ(requests.savedRecords.size(), 3u);  // nothing in flight any more
}

// Without padding, 2024-1-11 and 2024-11-1 would both read "2024111", and IsToday could take one
// for the other.
TEST_F(DataManagerTest, TheStoredDayIsEightDigits) {
  struct Case {
    int year, month, day;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{2024, 1, 11, "20240111"}, {2024, 11, 1, "20241101"},
                                         {2024, 3, 5, "20240305"}, {1970, 1, 1, "19700101"}}) {
    manager.SetToday(c.year, c.month, c.day);
    EXPECT_EQ(manager.TodayString(), c.text);
    EXPECT_TRUE(manager.IsToday(c.year, c.month, c.day));
    EXPECT_FALSE(manager.IsToday(c.year, c.month, c.day + 1));
  }
  // The zeros belong to the text only: the record keeps the month of the last case as the number
  // 1.
  EXPECT_EQ(manager.gameJsonData().at("todayMonth"), 1);
}

TEST_F(DataManagerTest, ANewServerDayClearsTheDaysBestScore) {
  manager.Init({});
  // Init has already registered the listener, without waiting for the load to be answered, so
  // asking again returns false.
  EXPECT_FALSE(manager.addListener());
  manager.SetTodayHighestScore(50);
  manager.SetHighestGameScore(70);
  // The event's flag decides: false leaves the day's best at 50, true sets it to 0. The overall
  // best of 70 stays either way.
  UniEvent::Run<bool>(GameEventType::GameDay, false);
  EXPECT_EQ(manager.TodayHighestScore(), 50);
  UniEvent::Run<bool>(GameEventType::GameDay, true);
  EXPECT_EQ(manager.TodayHighestScore(), 0);
  EXPECT_EQ(manager.HighestGameScore(), 70);
  manager.Init({});  // listens once
  EXPECT_EQ(UniEvent::ListenerCount(GameEventType::GameDay), 2u);
}

// The failure arrives through the callback on the next frame, not from within SaveData, so a
// caller can finish its own work before it hears the answer.
TEST_F(DataManagerTest, WithoutARequestManagerASaveFailsOnTheNextFrame) {
  UserDataRequests::Install(nullptr);
  std::vector<bool> answers;
  manager.SaveData([&answers](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty());
  Frame();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("no request manager"));
}

TEST_F(DataManagerTest, ALaterLoadSupersedesOneUnderWay) {
  std::vector<std::string> done;
  manager.Init([&done] { done.push_back("first account"); });
  manager.Init([&done] { done.push_back("second account"); });
  // Both requests are answered. The first reply must neither run its callback nor leave its
  // gameSkin of 1 in the record that now belongs to the second load.
  requests.AnswerLoad(Answer(R"({"gameSkin":1})"));
  requests.AnswerLoad(Answer(R"({"gameSkin":2})"));
  Settle();
  EXPECT_EQ(done, std::vector<std::string>{"second account"});
  EXPECT_EQ(manager.GameSkin(), 2);
}

}  // namespace
}  // namespace Hall::Testing
