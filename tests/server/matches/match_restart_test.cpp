// fennic-server as a process: a match it has seated survives a SIGKILL, and
// the player who sat in it comes back to the same seat, uncharged.

#include <gtest/gtest.h>

#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

// Both runs use the same arguments and so the same data folder, which is where the second process
// finds what the first one stored.
TEST(MatchRestartTest, AnOpenMatchSurvivesAKilledServer) {
  TestSupport::TempFolder root;
  // Windows of 600 seconds leave ample room for a restart; a short one could run out while the
  // second process starts, and the seat would be lost for a reason that is not under test.
  root.Write("settings.json", std::string(R"({"PublicKey": ")") + kKey + R"(", "Iv": ")" + kIv +
                                  R"(", "PasswordHashIterations": 1000, "GamesFile": ")" +
                                  SourceFile("content/server/games.json").string() +
                                  R"(", "match": {"seatWaitSeconds": 600, "rejoinWindowSeconds": 600}})");
  const std::vector<std::string> arguments = {"--data-dir", (root / "data").string(), "--content-dir",
                                              (root / "content").string(), "--settings",
                                              (root / "settings.json").string()};
  // Kept outside the block to carry the sign-in and the record past the first server and its road.
  GameMessage::MSGCommonParam signedIn;
  MSGSolitaireData first;
  {
    TestSupport::ServerProcess server(arguments);
    ASSERT_GT(server.port(), 0) << server.line();
    ClientRoad road(server.port());
    Player player(road, "restart");
    first = player.EnterPaid();
    signedIn = player.client.common;
    // Ends the process without an orderly shutdown, so the match must already have been stored
    // when the entry was answered.
    server.Kill();
  }
  TestSupport::ServerProcess server(arguments);
  ASSERT_GT(server.port(), 0) << server.line();
  ClientRoad road(server.port());
  GameClient client(road);
  // Takes over the earlier sign-in instead of logging in again, so the session has to survive as
  // well.
  client.common = signedIn;
  const Answer again = client.Send("/pkdata", Player::EnterBody(kTwoSeats, NoteOf(Units({{"bonus_credits", 100}}))));
  ASSERT_EQ(again.code(), 0) << again.message();
  const auto record = again.Read<MSGSolitaireData>();
  EXPECT_EQ(record.pkSeqId, first.pkSeqId);
  EXPECT_EQ(record.balls, first.balls);
  EXPECT_EQ(client.Balance("bonus_credits"), 900);
  GameMessage::MSGGameResultBody body;
  body.pkId = first.id;
  body.pkSeqId = first.pkSeqId;
  body.gameId = first.gameId;
  body.score = 420;
  const Answer result = client.Send("/pkresult", body);
  ASSERT_EQ(result.code(), 0) << result.message();
  // Only one player sits in the match, so the front row is theirs.
  EXPECT_EQ(result.Read<MSGGameResultData>().rankList.front().score, 420);
}

}  // namespace
}  // namespace Server::Testing
