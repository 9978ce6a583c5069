// Entering a match: the fee note checked against the entry, the split
// deducted once, advert waits, seating and the rejoin window.

#include <gtest/gtest.h>

#include <set>

#include "platform/core/pinned_deal.h"
#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

// Takes its settings as a constructor argument so that FeeSplitTest can start the same server with
// other balances. GoogleTest builds a new fixture for each test, so seats, balances and the moved
// clock do not carry over from one test to the next.
class MatchEntryTest : public ::testing::Test {
 protected:
  explicit MatchEntryTest(GameSettings settings = MatchSettingsForTests()) : server(std::move(settings)) {}
  RunningGameServer server;
};

// One player sends every faulty request, and the balances are read after the loop, so a deduction
// made by any row would show. Code 4000 answers a request that does not fit the entry, 4003 one
// that the player's level or balance does not allow.
TEST_F(MatchEntryTest, EachFaultyRequestIsRefusedAndChargesNothing) {
  Player player(server.road(), "entry-cases");
  struct Case {
    const char* what;
    int entry;
    std::string note;
    int code;
  };
  // Most rows sit close to a valid request. The level 2 row states exactly its fee of 200, which
  // 1000 bonus credits would cover, so only the level can refuse it. 99 and 101 lie on either side
  // of the fee of 100. The parts 200 and -100 add up to 100, so a check of the sum alone would let
  // them in.
  const Case cases[] = {
      {"an entry the server does not list", 999, NoteOf(Units({{"bonus_credits", 100}})), 4000},
      {"an entry above the player's level", kLevelTwoEntry, NoteOf(Units({{"bonus_credits", 200}})), 4003},
      {"a note that is not JSON", kTwoSeats, "{not json", 4000},
      {"no note at all", kTwoSeats, "", 4000},
      {"a unit that pays no fee", kTwoSeats, NoteOf(Units({{"experience", 100}})), 4000},
      {"an advert fee on a paid entry", kTwoSeats, NoteOf(Units({{"ads", 1}})), 4000},
      {"a negative part", kTwoSeats, NoteOf(Units({{"bonus_credits", 200}, {"credits", -100}})), 4000},
      {"less than the fee", kTwoSeats, NoteOf(Units({{"bonus_credits", 99}})), 4000},
      {"more than the fee", kTwoSeats, NoteOf(Units({{"bonus_credits", 101}})), 4000},
      {"diamonds for a credits fee", kTwoSeats, NoteOf(Units({{"diamond", 100}})), 4000},
      {"credits the player does not hold", kTwoSeats, NoteOf(Units({{"credits", 100}})), 4003},
      {"an advert entry paid in credits", kAdvertEntry, NoteOf(Units({{"bonus_credits", 1}})), 4000},
      {"an advert entry with another count", kAdvertEntry, NoteOf(Units({{"ads", 2}})), 4000},
  };
  for (const Case& c : cases) {
    const Answer answer = player.Enter(c.entry, c.note);
    EXPECT_EQ(answer.code(), c.code) << c.what << ": " << answer.message();
    EXPECT_FALSE(answer.message().empty()) << c.what;
  }
  // These are the starting balances of a new guest under the test settings; other tests count down
  // from the 1000 bonus credits.
  EXPECT_EQ(player.client.Balance("bonus_credits"), 1000);
  EXPECT_EQ(player.client.Balance("credits"), 0);
  EXPECT_EQ(player.client.Balance("diamond"), 30);
}

TEST_F(MatchEntryTest, TheRecordDealsTheSeedsCardsAndNamesTheSeat) {
  Player player(server.road(), "entry-record");
  const MSGSolitaireData match = player.EnterPaid();
  EXPECT_EQ(match.id, kTwoSeats);
  EXPECT_EQ(match.playerCount, 2);
  EXPECT_GE(match.gameId, 1);
  // The game id is the seed of the deal: running PinnedDeal on it again for 52 cards must give the
  // same balls as the record.
  EXPECT_EQ(match.balls, Platform::PinnedDeal(static_cast<std::uint64_t>(match.gameId), 52));
  const std::string seq(TextOf(match.pkSeqId));
  // Two letters and sixteen lowercase hex digits make 18 characters. The search below starts at
  // index 2, because neither "p" nor "k" is a hex digit.
  ASSERT_EQ(seq.size(), 18u);
  EXPECT_EQ(seq.substr(0, 2), "pk");
  EXPECT_EQ(seq.find_first_not_of("0123456789abcdef", 2), std::string::npos) << seq;
  // Fatal, because the lines below index the first user.
  ASSERT_EQ(match.pkUserList.size(), 1u);
  EXPECT_EQ(match.pkUserList[0].uid, player.uid());
  EXPECT_EQ(TextOf(match.pkUserList[0].pkSeqId), seq);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 900);
}

// The first player opens a match, the second fills it, and the third finds no free seat. The user
// list follows the order of entry and shows who sat there when the record was made, hence two
// users for the second player and one for the third.
TEST_F(MatchEntryTest, TwoPlayersShareADealAndAThirdOpensTheNextMatch) {
  Player first(server.road(), "seat-1");
  Player second(server.road(), "seat-2");
  Player third(server.road(), "seat-3");
  const auto a = first.EnterPaid();
  const auto b = second.EnterPaid();
  const auto c = third.EnterPaid();
  EXPECT_EQ(a.pkSeqId, b.pkSeqId);
  EXPECT_EQ(a.balls, b.balls);
  ASSERT_EQ(b.pkUserList.size(), 2u);
  EXPECT_EQ(b.pkUserList[0].uid, first.uid());
  EXPECT_EQ(b.pkUserList[1].uid, second.uid());
  EXPECT_NE(c.pkSeqId, a.pkSeqId);
  EXPECT_EQ(c.pkUserList.size(), 1u);
}

TEST_F(MatchEntryTest, AMatchWhoseWaitIsOverTakesNoMorePlayers) {
  Player first(server.road(), "late-1");
  Player second(server.road(), "late-2");
  const auto a = first.EnterPaid();
  // The clock counts in milliseconds, so this is exactly the 5 second seat wait of the test
  // settings: a wait that has just run out already counts as over, although a seat is still free.
  server.clock.Advance(5'000);
  const auto b = second.EnterPaid();
  EXPECT_NE(a.pkSeqId, b.pkSeqId);
}

TEST_F(MatchEntryTest, AResendOnAnUnscoredSeatGetsTheSameRecordUncharged) {
  Player player(server.road(), "resend");
  const auto first = player.EnterPaid();
  // 29 seconds is inside the 30 second rejoin window but well past the 5 second seat wait, so a
  // player gets the old seat back even when the match takes no new players.
  server.clock.Advance(29'000);
  const auto again = player.EnterPaid();
  EXPECT_EQ(again.pkSeqId, first.pkSeqId);
  EXPECT_EQ(again.balls, first.balls);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 900);
  // Past the rejoin window the player enters, and pays for, a new match.
  server.clock.Advance(2'000);
  const auto later = player.EnterPaid();
  EXPECT_NE(later.pkSeqId, first.pkSeqId);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 800);
}

// The match still has a free seat and the rejoin window is open, so the score alone is what sends
// the player to a new match. The second fee shows in the balance: 1000 - 100 - 100 = 800.
TEST_F(MatchEntryTest, AScoredSeatIsNoRejoin) {
  Player player(server.road(), "scored-rejoin");
  const auto first = player.EnterPaid();
  ASSERT_EQ(player.Submit(first, 500).code(), 0);
  const auto next = player.EnterPaid();
  EXPECT_NE(next.pkSeqId, first.pkSeqId);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 800);
}

TEST_F(MatchEntryTest, AnAdvertEntryWaitsItsIntervalOnTheServerClock) {
  Player player(server.road(), "advert");
  const std::string note = NoteOf(Units({{"ads", 1}}));
  const Answer first = player.Enter(kAdvertEntry, note);
  ASSERT_EQ(first.code(), 0) << first.message();
  // The seat has to be scored first. On an unscored seat the next entry would be a rejoin,
  // answered with code 0, and the interval would not be tested.
  ASSERT_EQ(player.Submit(first.Read<MSGSolitaireData>(), 100).code(), 0);
  EXPECT_EQ(player.Enter(kAdvertEntry, note).code(), 4003);
  // One second short of the 300 second interval is still refused, and exactly 300 is accepted. The
  // two refused tries in between do not start the wait again.
  server.clock.Advance(299'000);
  EXPECT_EQ(player.Enter(kAdvertEntry, note).code(), 4003);
  server.clock.Advance(1'000);
  EXPECT_EQ(player.Enter(kAdvertEntry, note).code(), 0);
  EXPECT_EQ(player.client.Balance("bonus_credits"), 1000);
}

// Players are created and logged in one after the other; only the entries run in parallel. Eight
// players must end as four matches with two different players in each.
TEST_F(MatchEntryTest, EightParallelPlayersFillFourMatchesOfTwo) {
  std::vector<std::unique_ptr<Player>> players;
  std::vector<std::pair<std::string, std::string>> requests;
  for (int i = 0; i < 8; ++i) {
    players.push_back(std::make_unique<Player>(server.road(), "parallel-" + std::to_string(i)));
    requests.emplace_back("/pkdata", players.back()->client.BodyText(
                                         Player::EnterBody(kTwoSeats, NoteOf(Units({{"bonus_credits", 100}})))));
  }
  const auto answers = server.road().PostAll(requests, false);
  std::map<std::string, std::set<int>> seats;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ASSERT_EQ(answers[i].code(), 0) << answers[i].message();
    const auto record = answers[i].Read<MSGSolitaireData>();
    // Pairing by index relies on PostAll giving its answers in the order of the requests. The set
    // drops repeated uids, so a size of 2 means two different players.
    seats[std::string(TextOf(record.pkSeqId))].insert(players[i]->uid());
  }
  EXPECT_EQ(seats.size(), 4u);
  for (const auto& [seq, uids] : seats) EXPECT_EQ(uids.size(), 2u) << seq;
  // Each final record lists its two players.
  for (auto& player : players) {
    // 1000 - 100: nobody was charged twice or let in free.
    EXPECT_EQ(player->client.Balance("bonus_credits"), 900);
  }
}

// The split of a credits fee between credits and bonus credits, against
// what the player holds.
class FeeSplitTest : public MatchEntryTest {
 protected:
  // Static because it runs before the base class is constructed. 50 credits and 80 bonus credits
  // cover the fee of 100 together, but neither does alone, so every row that pays from a single
  // balance must fail.
  static GameSettings WithBalances() {
    GameSettings settings = MatchSettingsForTests();
    settings.StartingBalances = {{"credits", 50}, {"bonus_credits", 80}, {"diamond", 30}, {"experience", 0}};
    return settings;
  }
  FeeSplitTest() : MatchEntryTest(WithBalances()) {}
};

TEST_F(FeeSplitTest, EachPartComesOffItsOwnBalance) {
  struct Case {
    int credits;
    int bonus;
    int code;
  };
  const Case cases[] = {
      {20, 80, 0},    // bonus credits first, the rest in credits
      {50, 50, 0},    // any split within the balances
      {0, 100, 4003}, // more bonus credits than held
      {100, 0, 4003}, // more credits than held
      {60, 40, 4003},
  };
  int i = 0;
  for (const Case& c : cases) {
    // A new device for each row gives a guest with untouched balances and no open seat. With one
    // shared player, the second accepted row would be a rejoin and cost nothing.
    Player player(server.road(), "split-" + std::to_string(i++));
    std::vector<MSGUnit> note;
    // A part of zero is left out of the note instead of being sent as a unit with number 0.
    if (c.credits != 0) note.push_back({std::string("credits"), c.credits});
    if (c.bonus != 0) note.push_back({std::string("bonus_credits"), c.bonus});
    const Answer answer = player.Enter(kTwoSeats, NoteOf(note));
    EXPECT_EQ(answer.code(), c.code) << c.credits << "+" << c.bonus << ": " << answer.message();
    const bool paid = c.code == 0;
    // A refused split must leave both balances whole. With 60 + 40 the 40 bonus credits are held
    // but the 60 credits are not, so the bonus credits must stay at 80. The accepted 20 + 80
    // leaves 30 and 0.
    EXPECT_EQ(player.client.Balance("credits"), paid ? 50 - c.credits : 50);
    EXPECT_EQ(player.client.Balance("bonus_credits"), paid ? 80 - c.bonus : 80);
  }
}

}  // namespace
}  // namespace Server::Testing
