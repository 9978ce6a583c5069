// Which avatar frame an account may wear: the task of each frame checked
// against the server's own records, refusals answered 4003 with the task.

#include "server/game/frame_rules.h"

#include <gtest/gtest.h>

#include "protocol/levels/user_exp_config.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/request_bodies.h"
#include "server/matches/entry_fee.h"
#include "server/storage/game_schema.h"
#include "server/storage/migrations.h"
#include "tests/server/game_server_harness.h"

namespace Server {
namespace {

using GameMessage::FramesConfig;
using namespace Server::Testing;

// The smallest experience that reaches `level`.
std::int64_t ExperienceFor(std::int32_t level) {
  using GameMessage::UserExpConfig;
  // Counts up in tens, so the result is a multiple of 10. The level must be one the table reaches,
  // since nothing else ends the loop.
  std::int64_t experience = 0;
  while (UserExpConfig::Calculation(UserExpConfig::SetOf(0), experience).level < level) experience += 10;
  return experience;
}

// Sends an edit that touches only the frame: an empty name and avatar leave those as they are.
// With frame 0 it changes nothing, and the answer then serves to read the account.
Answer EditFrame(GameClient& client, std::int32_t frameId) {
  GameMessage::MSGProfileEditBody edit;
  edit.name = "";
  edit.avatar = "";
  edit.frameId = frameId;
  return client.Send("/account/edit", edit);
}

TEST(FrameRulesTest, AnEditTakesOnlyAFrameWhoseTaskTheServerSeesMet) {
  GameSettings settings = TestSettings();
  // Must happen before the server is built, because the account gets its starting balances from
  // these settings when LoginDevice first creates it.
  for (auto& amount : settings.StartingBalances) {
    if (amount.unit == "experience") amount.number = ExperienceFor(5);  // level 5, short of 10
  }
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const struct {
    std::int32_t frameId;
    std::int32_t code;
    const char* message;  // part of the refusal
    // The cases share one account and run in order, so this depends on the rows before it: the
    // first puts on frame 4, the refusals leave it there, and the last changes it to 1.
    std::int32_t worn;    // afterwards
  } cases[] = {
      {4, 0, "", 4},                                                    // level 5: met
      {7, 4003, "This frame is still locked: To Level 10.", 4},         // level 10: not yet
      {2, 4003, "Play Ad Tournaments 10 times", 4},                     // no advert games played
      {3, 4003, "Play Credits Tournaments 20 times", 4},
      {19, 4003, "There is no such frame.", 4},
      {4, 0, "", 4},                                                    // the frame worn
      {0, 0, "", 4},                                                    // 0 keeps it
      {1, 0, "", 1},                                                    // everyone's
  };
  for (const auto& c : cases) {
    const Answer answer = EditFrame(client, c.frameId);
    EXPECT_EQ(answer.code(), c.code) << c.frameId;
    if (c.code != 0) {
      EXPECT_NE(answer.message().find(c.message), std::string::npos) << c.frameId << ": " << answer.message();
    }
    // Asks the server again instead of trusting the first answer, so a refused edit that changed
    // the frame all the same would show.
    const Answer shown = EditFrame(client, 0);
    ASSERT_EQ(shown.code(), 0);
    EXPECT_EQ(shown.Read<GameMessage::MSGUserData>().frameId, c.worn) << c.frameId;
  }
}

TEST(FrameRulesTest, TournamentsAreCountedFromTheSeatsByTheirEntrysFee) {
  TestSupport::TempFolder folder;
  auto database = Database::Open(folder / "game.sqlite3");
  ASSERT_TRUE(database) << database.error();
  ASSERT_TRUE(Migrate(**database, GameSchema()));
  auto catalog = LoadGameCatalog(SourceFile("content/server/games.json").string());
  ASSERT_TRUE(catalog) << catalog.error();
  // The first entry of each kind in the shipped list; -1 stands for none found, which the checks
  // after the loop reject.
  std::int32_t advert = -1, paid = -1;
  for (const auto& entry : catalog->games) {
    if (IsAdvertEntry(entry) && advert < 0) advert = entry.id;
    if (!IsAdvertEntry(entry) && paid < 0) paid = entry.id;
  }
  ASSERT_GE(advert, 0);
  ASSERT_GE(paid, 0);
  // Rows are written straight into the tables, so the counts can be tested without playing any
  // match. A failed statement returns its error, which the assertion after the call prints.
  auto progress = (*database)->Write([&](Connection& connection) -> Platform::Result<GameMessage::FrameProgress> {
    if (auto made = connection.Execute(
            "INSERT INTO accounts (uid, device_id, name, avatar, frame_id, created_ms, last_login_ms) VALUES (7, 'd', 'n', '1', 1, 0, 0)");
        !made) {
      return made;
    }
    // Three advert matches, two paid ones, and a bot's seat that counts for nobody.
    const std::pair<int, std::int32_t> seats[] = {{1, advert}, {2, advert}, {3, advert}, {4, paid}, {5, paid}};
    // Makes matches pk1 to pk5, the first three with the advert entry and the last two with the
    // paid one.
    for (const auto& [n, entry] : seats) {
      const std::string seq = "pk" + std::to_string(n);
      auto match = connection.Prepare(
          "INSERT INTO matches (seq_id, entry_id, game_id, player_count, max_score, created_ms, wait_end_ms, "
          "deadline_ms) VALUES (?, ?, 1, 2, 100, 0, 0, 0)");
      if (auto ran = match.Bind(seq).Bind(std::int64_t{entry}).Run(); !ran) return ran;
      // One statement fills both seats: player 7 in seat 0 and a bot, whose uid is NULL, in seat
      // 1. The sequence id is bound twice because each row has its own placeholder.
      auto seat = connection.Prepare(
          "INSERT INTO match_seats (seq_id, seat, uid, name, avatar, frame_id, joined_ms) VALUES (?, 0, 7, 'n', '1', "
          "1, 0), (?, 1, NULL, 'bot', '2', 1, 0)");
      if (auto ran = seat.Bind(seq).Bind(seq).Run(); !ran) return ran;
    }
    // Counted on the same connection that made the inserts, so it sees the rows just written.
    return FrameProgressOf(connection, *catalog, 7);
  });
  ASSERT_TRUE(progress) << progress.error();
  // Ten seats were written, but only the five of player 7 count: three advert and two paid.
  EXPECT_EQ(progress->adGames, 3);
  EXPECT_EQ(progress->creditsGames, 2);
  // The account was given no experience, and that reads as level 1, not 0.
  EXPECT_EQ(progress->level, 1);
  EXPECT_TRUE(FramesConfig::Unlocked(1, *progress));
  // Three advert games are short of the ten this frame asks for; the next line gives exactly ten
  // and unlocks it.
  EXPECT_FALSE(FramesConfig::Unlocked(2, *progress));
  EXPECT_TRUE(FramesConfig::Unlocked(2, {10, 0, 0}));
  // The bound itself is enough: 80 unlocks frame 18 and 79 does not.
  EXPECT_TRUE(FramesConfig::Unlocked(18, {0, 0, 80}));
  EXPECT_FALSE(FramesConfig::Unlocked(18, {0, 0, 79}));
}

}  // namespace
}  // namespace Server
