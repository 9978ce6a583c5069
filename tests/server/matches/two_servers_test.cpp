// Two fennic-server processes on one PostgreSQL database, with clients
// sending in parallel to both: a match never seats more than it holds, a
// resent order pays once, a seat scores once and a match pays out once,
// whichever process each request reaches.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "protocol/messages/upload_records.h"
#include "tests/server/matches/match_fixture.h"
#include "tests/support/png_pictures.h"
#include "tests/support/postgres_cluster.h"
#include "tests/support/server_process.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

// Starts two server processes on one PostgreSQL database and drives them through HTTP, asking
// whether they act as one game. The fixture writes one settings file, starts both processes from
// it and hands out their base URLs in turn; the tests build request bodies first, post them in
// parallel, then compare answers and balances. Without PostgreSQL the tests are skipped. The
// cluster and folder are declared ahead of the processes that use them, so they are destroyed
// after them.
class TwoServersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cluster.Available()) GTEST_SKIP() << "no PostgreSQL: " << cluster.WhyNot();
    // Players wait long for each other, so no bot takes a seat mid-test.
    root.Write("settings.json", std::string(R"({"PublicKey": ")") + kKey + R"(", "Iv": ")" + kIv +
                                    R"(", "PasswordHashIterations": 1000, "GamesFile": ")" +
                                    SourceFile("content/server/games.json").string() +
                                    R"(", "RewardRules": {"GiftAd": {"perDay": 1000, "rewards": [{"unit": "diamond", "number": 3}]}},)"
                                    R"( "rateLimits": {"guestCreation": {"count": 1000, "seconds": 60}},)"
                                    R"( "Uploads": {"UserName": ")" + kUploadName + R"(", "UserToken": ")" + kUploadToken + R"("},)"
                                    R"( "publicBase": "http://game.test/", "match": {"seatWaitSeconds": 600}, "database": {"url": ")" +
                                    cluster.Url() + R"(", "poolSize": 4}})");
    // Each process gets a data folder of its own, while content, settings and database are shared,
    // so what one server knows of the other's work can't come from its data folder.
    for (const char* name : {"a", "b"}) {
      servers.push_back(std::make_unique<TestSupport::ServerProcess>(std::vector<std::string>{
          "--data-dir", (root / name).string(), "--content-dir", (root / "content").string(), "--settings",
          (root / "settings.json").string()}));
      // A fatal failure in SetUp keeps the test body from running, so the tests can index
      // servers[0] and servers[1] freely.
      ASSERT_GT(servers.back()->port(), 0) << servers.back()->line();
    }
  }
  // Request i goes to server i % 2.
  std::vector<std::string> Alternating(std::size_t count) const {
    std::vector<std::string> bases;
    for (std::size_t i = 0; i < count; ++i) bases.push_back(servers[i % 2]->BaseUrl());
    return bases;
  }

  TestSupport::PostgresCluster cluster;
  TestSupport::TempFolder root;
  std::vector<std::unique_ptr<TestSupport::ServerProcess>> servers;
};

TEST_F(TwoServersTest, ParallelPlayersOnBothServersFillMatchesExactlyAndArePaidOnce) {
  ClientRoad road(servers[0]->port());
  constexpr int kPlayers = 12;
  std::vector<std::unique_ptr<Player>> players;
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(std::make_unique<Player>(road, "two-servers-" + std::to_string(i)));
    // Bodies are built here, one after another, so that only the sending runs in parallel.
    entries.emplace_back("/pkdata", players.back()->client.BodyText(
                                        Player::EnterBody(kTwoSeats, NoteOf(Units({{"bonus_credits", 100}})))));
  }
  // Signed in on one server, every token holds on the other.
  const auto entered = road.PostAllTo(Alternating(entries.size()), entries, false);
  std::map<std::string, std::set<int>> seats;
  std::map<int, MSGSolitaireData> matchOf;
  for (std::size_t i = 0; i < entered.size(); ++i) {
    ASSERT_EQ(entered[i].code(), 0) << entered[i].message();
    const auto record = entered[i].Read<MSGSolitaireData>();
    // A set holds a uid once, so a player seated twice in one match would leave it short of two.
    seats[std::string(TextOf(record.pkSeqId))].insert(players[i]->uid());
    matchOf[players[i]->uid()] = record;
  }
  // Twelve players at two seats make six matches. With the size check below, a match holding three
  // or a player left alone both fail.
  EXPECT_EQ(seats.size(), static_cast<std::size_t>(kPlayers / 2));
  for (const auto& [seq, uids] : seats) EXPECT_EQ(uids.size(), 2u) << seq;
  // 900 is what remains after one entry of 100; a second charge would read 800.
  for (auto& player : players) EXPECT_EQ(player->client.Balance("bonus_credits"), 900);

  // Every player sends its score to both servers at once, twice over.
  std::vector<std::pair<std::string, std::string>> results;
  for (int i = 0; i < kPlayers; ++i) {
    const std::string body = players[i]->client.BodyText(players[i]->ResultBody(matchOf[players[i]->uid()], 100 + i));
    // Four copies in a row alternate between the servers: player 1's are requests 4 to 7, which go
    // to servers 0, 1, 0, 1. The scores run from 100 to 111, all different, so a score stored for
    // the wrong player shows in the ranking.
    for (int copy = 0; copy < 4; ++copy) results.emplace_back("/pkresult", body);
  }
  for (const Answer& answer : road.PostAllTo(Alternating(results.size()), results, false))
    EXPECT_EQ(answer.code(), 0) << answer.message();
  std::map<int, int> balances;
  for (int i = 0; i < kPlayers; ++i) {
    Player& player = *players[i];
    const auto result = player.Fetch(matchOf[player.uid()]);
    ASSERT_TRUE(Completed(result)) << TextOf(matchOf[player.uid()].pkSeqId);
    for (const auto& row : result.rankList) {
      if (row.uid == player.uid()) {
        EXPECT_EQ(row.score, 100 + i);
      }
    }
    // Both currencies are added up, so the later comparison notices a payout in either one. This
    // sum is the baseline for the second round of resends.
    balances[player.uid()] = player.client.Balance("bonus_credits") + player.client.Balance("credits");
  }
  // Resent once the matches are over, the scores change nothing and pay
  // nothing more.
  for (const Answer& answer : road.PostAllTo(Alternating(results.size()), results, false))
    EXPECT_EQ(answer.code(), 0) << answer.message();
  for (auto& player : players)
    EXPECT_EQ(player->client.Balance("bonus_credits") + player->client.Balance("credits"), balances[player->uid()]);
  // Each player's records read the same from either server.
  std::vector<std::pair<std::string, std::string>> lists;
  for (auto& player : players) {
    for (int copy = 0; copy < 2; ++copy)
      lists.emplace_back("/pklist", player->client.BodyText(GameMessage::MSGCommonBody{}));
  }
  const auto listed = road.PostAllTo(Alternating(lists.size()), lists, false);
  // The two copies for player p sit at 2p and 2p + 1, one per server, hence the step of two and
  // players[i / 2]: i = 6 is player 3.
  for (std::size_t i = 0; i < listed.size(); i += 2) {
    ASSERT_EQ(listed[i].code(), 0) << listed[i].message();
    EXPECT_EQ(listed[i].envelope.data.text, listed[i + 1].envelope.data.text);
    // Two equally empty lists would pass the comparison above, so the player's own match must also
    // be in the text.
    EXPECT_NE(listed[i].envelope.data.text.find(std::string(TextOf(matchOf[players[i / 2]->uid()].pkSeqId))),
              std::string::npos);
  }
}

TEST_F(TwoServersTest, AnOrderResentToBothServersAtOncePaysOnce) {
  ClientRoad road(servers[0]->port());
  GameClient owner(road);
  ASSERT_EQ(owner.LoginDevice().code(), 0);
  const std::int32_t diamonds = owner.Balance("diamond");
  constexpr int kRounds = 5;
  constexpr int kClients = 8;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::pair<std::string, std::string>> requests;
    // An own order's number is unique over all rounds: round 1 with c = 3 gives own-11. The shared
    // name changes with the round, so each round has one new shared order to pay.
    for (int c = 0; c < kClients; ++c) {
      // Half the requests resend the round's shared order.
      const std::string order = c % 2 == 0 ? "shared-" + std::to_string(round) : "own-" + std::to_string(round * kClients + c);
      requests.emplace_back("/balance/report", owner.BodyText(GameClient::ReportBody("GiftAd", order, 3)));
    }
    for (const Answer& answer : road.PostAllTo(Alternating(requests.size()), requests, false))
      EXPECT_EQ(answer.code(), 0) << answer.message();
  }
  // One shared order and four own ones pay in each round: 5 * (1 + 8 / 2) = 25 orders, at 3
  // diamonds each 75 more than at the start.
  const int paid = kRounds * (1 + kClients / 2);
  EXPECT_EQ(owner.Balance("diamond"), diamonds + 3 * paid);
}

TEST_F(TwoServersTest, APictureUploadedOnOneServerIsTakenByAProfileEditOnTheOther) {
  ClientRoad road(servers[0]->port());
  GameClient client(road);
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const Answer upload = client.Upload(TestSupport::Png(32, 32), 32, 32);
  ASSERT_EQ(upload.code(), 0) << upload.message();
  const std::string issued(TextOf(upload.Read<GameMessage::MSGUploadPhotoData>().imageUrl));
  // rfind from position 0 tests for a prefix. The base comes from the settings both servers read.
  ASSERT_EQ(issued.rfind("http://game.test/pictures/", 0), 0u) << issued;
  GameMessage::MSGProfileEditBody edit;
  edit.name = "";
  edit.avatar = issued;
  // The client's own road leads to servers[0], so the edit is posted to servers[1] by its URL.
  const auto edited = road.PostAllTo({servers[1]->BaseUrl()}, {{"/account/edit", client.BodyText(edit)}}, false);
  ASSERT_EQ(edited.front().code(), 0) << edited.front().message();
  EXPECT_EQ(TextOf(edited.front().Read<GameMessage::MSGUserData>().avatar), issued);
}

TEST_F(TwoServersTest, TheHealthCheckAnswersWhileTheDatabaseDoesAndAStopIsClean) {
  for (auto& server : servers) {
    httplib::Client client("127.0.0.1", server->port());
    auto answer = client.Get("/healthz");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "ok\n");
    // Stopping inside the loop means the second server is asked for its health after the first has
    // been stopped.
    EXPECT_EQ(server->Stop(), 0);
  }
}

}  // namespace
}  // namespace Server::Testing
