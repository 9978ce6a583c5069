// Winnable deals: the pools fill to their size per table and refill as
// seeds are taken; a table whose bot wins nothing gives up after 20 tries
// and waits for the next take; with deals.winnableOnly the server seats
// matches on seeds the table's bot wins (replayed here on the same table),
// and falls back to a plain seed while the pool is empty.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/pinned_deal.h"
#include "server/matches/table_bot_check.h"
#include "server/matches/winnable_seeds.h"
#include "tests/server/matches/match_fixture.h"
#include "variants/runner/table_session.h"

namespace Server::Testing {
namespace {

using Kind = GameMessage::ESolitaireGameItemType;

// Wins the even seeds (or none), counting the checks per table.
class CountingCheck final : public SeedCheck {
 public:
  explicit CountingCheck(bool winsEven) : _winsEven(winsEven) {}
  bool BotWins(DealTable table, std::int32_t seed) override {
    std::lock_guard lock(_lock);
    ++_checks[std::string(table.variant) + std::string(table.rule)];
    return _winsEven && seed % 2 == 0;
  }
  int Checks(DealTable table) {
    std::lock_guard lock(_lock);
    return _checks[std::string(table.variant) + std::string(table.rule)];
  }

 private:
  const bool _winsEven;
  std::mutex _lock;
  std::map<std::string, int> _checks;
};

bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(WinnableSeedsTest, EachTablesPoolFillsWithWonSeedsAndRefillsAsTheyAreTaken) {
  auto check = std::make_unique<CountingCheck>(true);
  WinnableSeeds seeds(std::move(check), 4);
  for (Kind kind : {Kind::ThreeCardDraw, Kind::OneCardDraw, Kind::Tripeaks})
    ASSERT_TRUE(PollUntil([&] { return seeds.Pooled(kind) == 4; })) << static_cast<int>(kind);
  // The 100-player kinds share the pools of their rules.
  EXPECT_EQ(seeds.Pooled(Kind::OneCardDraw100Player), 4u);
  for (int i = 0; i < 6; ++i) {
    const auto seed = seeds.Take(Kind::ThreeCardDraw100Player);
    ASSERT_TRUE(seed.has_value()) << i;  // refilled between takes or still pooled
    EXPECT_EQ(*seed % 2, 0);
    EXPECT_GE(*seed, 1);
    ASSERT_TRUE(PollUntil([&] { return seeds.Pooled(Kind::ThreeCardDraw) == 4; }));
  }
  EXPECT_EQ(seeds.Pooled(Kind::Tripeaks), 4u);
}

TEST(WinnableSeedsTest, ATableTheBotNeverWinsGivesUpAfterTwentyTriesUntilTheNextTake) {
  auto owned = std::make_unique<CountingCheck>(false);
  CountingCheck& check = *owned;
  WinnableSeeds seeds(std::move(owned), 4, std::chrono::hours(1));
  const int tries = WinnableSeeds::kTriesPerSeed;
  ASSERT_TRUE(PollUntil([&] {
    return check.Checks(kThreeCardKlondike) == tries && check.Checks(kOneCardKlondike) == tries &&
           check.Checks(kTripeaks) == tries;
  }));
  EXPECT_FALSE(seeds.Take(Kind::OneCardDraw).has_value());
  ASSERT_TRUE(PollUntil([&] { return check.Checks(kOneCardKlondike) == 2 * tries; }));
  // The other tables rested meanwhile.
  EXPECT_EQ(check.Checks(kThreeCardKlondike), tries);
  EXPECT_EQ(check.Checks(kTripeaks), tries);
  EXPECT_EQ(seeds.Pooled(Kind::OneCardDraw), 0u);
}

// Whether the table's bot, played as fennic-table --bot --instant plays it,
// wins the deal of `seed`.
bool BotWinsInTable(DealTable table, std::int32_t seed, double thinkSeconds) {
  Tessary::Runner::SessionOptions options;
  options.variant = std::string(table.variant);
  options.rule = std::string(table.rule);
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.instant = true;
  Tessary::Runner::TableSession session(options);
  if (!session.Open()) return false;
  session.RunBot(thinkSeconds);
  return session.variant().IsWon(session.table());
}

// The server without a listener: the test's HTTP client runs a frame loop
// of its own, and a process holds one table engine at a time, so matches
// are entered on the server's match book directly.
TEST(WinnableSeedsTest, WithWinnableOnlyTheServerSeatsDealsTheBotWins) {
  TestSupport::TempFolder folder;
  ManualServerClock clock(kStartMillis);
  std::vector<std::int32_t> dealt;
  {
    GameServer::Options options;
    options.dataDir = folder.path();
    options.settings = MatchSettingsForTests();
    options.settings.deals.winnableOnly = true;
    auto catalog = LoadGameCatalog(options.settings.GamesFile);
    ASSERT_TRUE(catalog) << catalog.error();
    options.catalog = std::move(catalog).value();
    options.clock = &clock;
    auto opened = GameServer::Open(std::move(options));
    ASSERT_TRUE(opened) << opened.error();
    GameServer& server = **opened;
    ASSERT_NE(server.winnableSeeds(), nullptr);
    ASSERT_TRUE(PollUntil([&] { return server.winnableSeeds()->Pooled(Kind::ThreeCardDraw) == WinnableSeeds::kPoolSize; }));
    auto enter = [&](const std::string& device) {
      auto signedIn = server.context().accounts.SignInGuest(device, clock.NowMillis(),
                                                            [](Connection&) -> Platform::Result<bool> { return true; });
      EXPECT_TRUE(signedIn && *signedIn);
      auto answer = server.matches().Enter((*signedIn)->account.uid,
                                           Player::EnterBody(kTwoSeats, NoteOf(Units({{"bonus_credits", 100}}))),
                                           clock.NowMillis());
      EXPECT_TRUE(answer && answer->code == 0);
      return answer->record;
    };
    for (int i = 0; i < 3; ++i) {
      // Each pair fills a match; the next pair starts another.
      const MSGSolitaireData match = enter("winnable-a" + std::to_string(i));
      EXPECT_EQ(enter("winnable-b" + std::to_string(i)).pkSeqId, match.pkSeqId);
      dealt.push_back(match.gameId);
    }
    // Three seeds taken, and the pool fills up again.
    EXPECT_TRUE(PollUntil([&] { return server.winnableSeeds()->Pooled(Kind::ThreeCardDraw) == WinnableSeeds::kPoolSize; }));
    // The server and its pool's table go before the replays.
  }
  for (std::int32_t seed : dealt) EXPECT_TRUE(BotWinsInTable(kThreeCardKlondike, seed, kWinnableThinkSeconds)) << seed;
}

TEST(WinnableSeedsTest, AnEmptyPoolDealsAPlainSeedAtOnce) {
  GameSettings settings = MatchSettingsForTests();
  settings.deals.winnableOnly = true;
  // The bot wins nothing here, so the pool never holds a seed.
  auto owned = std::make_unique<CountingCheck>(false);
  CountingCheck& check = *owned;
  RunningGameServer server(settings, {}, std::move(owned));
  ASSERT_TRUE(PollUntil([&] { return check.Checks(kThreeCardKlondike) >= WinnableSeeds::kTriesPerSeed; }));
  Player player(server.road(), "winnable-empty");
  const MSGSolitaireData match = player.EnterPaid();
  EXPECT_EQ(server.game->winnableSeeds()->Pooled(Kind::ThreeCardDraw), 0u);
  EXPECT_GE(match.gameId, 1);
  EXPECT_EQ(match.balls, Platform::PinnedDeal(static_cast<std::uint64_t>(match.gameId), 52));
}

}  // namespace
}  // namespace Server::Testing
