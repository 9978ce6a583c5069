/*
 * Gives the match tests their settings, players, fee notes and waiting helpers. A test builds its
 * settings first, starts a server with them, then creates players on that server's road; each
 * player logs in on construction. Entering returns the match record, which the player's result
 * calls need in order to name the match and its deal. The checks in the helpers do not stop a
 * test, so a test that depends on a step asserts it again itself.
 */
#pragma once
// A game server with seconds-long match settings and players who enter
// matches and post results the way the client does.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "protocol/messages/match_result_records.h"
#include "protocol/messages/request_bodies.h"
#include "protocol/messages/solitaire_records.h"
#include "tests/server/game_server_harness.h"
#include "tests/support/server_process.h"

namespace Server::Testing {

using GameMessage::MSGGameResultData;
using GameMessage::MSGSolitaireData;
using GameMessage::MSGUnit;

// Entries of the shipped game list.
inline constexpr int kTwoSeats = 1001;      // credits 100, level 1, regular
inline constexpr int kAdvertEntry = 1002;   // "ads", 3 seats, 300 s between plays
inline constexpr int kLevelTwoEntry = 2001; // credits 200, level 2
inline constexpr int kRaceEntry = 3001;     // 100 seats
inline constexpr int kTripeaksEntry = 5001; // credits 100, level 2

// The tests move the server clock by amounts taken from these numbers, such as 5'000, 29'000 and
// 60'000 milliseconds, so a change here has to be carried into them.
inline GameSettings MatchSettingsForTests() {
  GameSettings settings = TestSettings();
  settings.match.seatWaitSeconds = 5;
  settings.match.rejoinWindowSeconds = 30;
  settings.match.resultDeadlineSeconds = 60;
  settings.bots.tablePath = TestSupport::BinaryDir() + "/bin/fennic-table";
  settings.bots.timeoutSeconds = 10;
  return settings;
}

// Checks nothing, so tests can also build notes that the server must refuse, such as negative
// parts or a wrong sum.
inline std::string NoteOf(const std::vector<MSGUnit>& units) {
  GameMessage::MSGGameNoteData note;
  note.entryFee = units;
  return Platform::Json::Write(note);
}
// Keeps the order given. Rewards are compared with this vector by ==, so the order of the units
// matters there too.
inline std::vector<MSGUnit> Units(std::initializer_list<std::pair<const char*, int>> list) {
  std::vector<MSGUnit> units;
  for (const auto& [unit, number] : list) units.push_back({std::string(unit), number});
  return units;
}

class Player {
 public:
  // The device id is in place before LoginDevice runs. A constructor cannot use the fatal ASSERT
  // macros, so a failed login is reported and the test goes on.
  Player(ClientRoad& road, const std::string& device) : client(road) {
    client.common.deviceId = device;
    EXPECT_EQ(client.LoginDevice().code(), 0);
  }

  // Static, so that the restart test can build the same body for a bare client without logging in
  // a new player.
  static GameMessage::MSGGameDataRequest EnterBody(int entry, const std::string& note) {
    GameMessage::MSGGameDataRequest body;
    body.pkId = entry;
    body.note = note;
    return body;
  }
  Answer Enter(int entry, const std::string& note) { return client.Send("/pkdata", EnterBody(entry, note)); }
  // The two-seat entry, paid with bonus credits.
  MSGSolitaireData EnterPaid(int entry = kTwoSeats, int fee = 100) {
    // The fee must match the entry's exactly, so a caller that names an entry with another fee has
    // to pass that too.
    const Answer answer = Enter(entry, NoteOf(Units({{"bonus_credits", fee}})));
    EXPECT_EQ(answer.code(), 0) << answer.message();
    return answer.Read<MSGSolitaireData>();
  }
  GameMessage::MSGGameResultBody ResultBody(const MSGSolitaireData& match, int score, std::optional<int> gameId = {}) {
    GameMessage::MSGGameResultBody body;
    body.pkId = match.id;
    body.pkSeqId = match.pkSeqId;
    // Without an argument the match's own deal is named. A given 0 is a value and is sent as 0,
    // which is how Fetch marks its request.
    body.gameId = gameId.value_or(match.gameId);
    body.score = score;
    return body;
  }
  Answer Submit(const MSGSolitaireData& match, int score, std::optional<int> gameId = {}) {
    return client.Send("/pkresult", ResultBody(match, score, gameId));
  }
  // Reads the ranking through the result route: game id 0 with score 0 leaves an open seat
  // unscored. The caller must sit in the match, otherwise the check on the code fails.
  MSGGameResultData Fetch(const MSGSolitaireData& match) {
    const Answer answer = Submit(match, 0, 0);
    EXPECT_EQ(answer.code(), 0) << answer.message();
    return answer.Read<MSGGameResultData>();
  }
  int uid() const { return client.common.uid; }

  GameClient client;
};

inline bool Completed(const MSGGameResultData& result) {
  // Fewer rows than seats means the match is not filled or not finished. The last line covers a
  // result with no rows and a player count of 0, which would pass both checks above it.
  if (static_cast<int>(result.rankList.size()) < result.pkPlayerCount) return false;
  for (const auto& row : result.rankList) {
    if (GameMessage::TextOf(row.status) != "completed" && GameMessage::TextOf(row.status) != "claimed") return false;
  }
  return !result.rankList.empty();
}

// The shipped game list with a two-seat entry (id 9003) of `playKind` in
// front, whose `rewardDatas` are given as JSON; written into `folder`.
inline GameSettings WithTwoSeatEntry(const TestSupport::TempFolder& folder, int playKind,
                                     const std::string& rewardDatas) {
  std::string games = TestSupport::ReadFile(SourceFile("content/server/games.json"));
  // The text must occur in the game list exactly like this, spaces included. The new entry goes
  // right behind the bracket and ends in a comma, so a shipped entry has to follow it.
  const std::string key = "\"games\": [";
  games.insert(games.find(key) + key.size(),
               R"({"id": 9003, "title": "Race", "playerCount": 2, "unlockLevel": 1, "playKind": )" +
                   std::to_string(playKind) + R"(, "entryFee": [{"unit": "credits", "number": 100}], "rewardDatas": )" +
                   rewardDatas + "},");
  GameSettings settings = MatchSettingsForTests();
  settings.GamesFile = folder.Write("games.json", games).string();
  return settings;
}
inline GameSettings WithTwoSeatRace(const TestSupport::TempFolder& folder, const std::string& rewardDatas) {
  // Play kind 3 makes the prize wait for a claim; a regular entry, such as kind 1, pays it on
  // completion.
  return WithTwoSeatEntry(folder, 3, rewardDatas);
}

// Asks again until `done` holds or the time is up (the bots are real processes).
inline bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
  // Real time, not the server's test clock. The condition is tried before the limit is looked at,
  // so it runs at least once and a condition that already holds returns without sleeping.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace Server::Testing
