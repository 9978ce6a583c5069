// Random play quicker than the animations: taps, stock taps, undos, hints,
// completion and a few frames between them, on 200 deals of each variant.
// After every command the table is legal (see table_check.h), and whenever
// it is at rest it holds what the same commands give when each waits for
// the table to settle, score included: how quick the input was never
// changes what it does.

#include <gtest/gtest.h>

#include <random>

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/game_manager.h"
#include "platform/core/log.h"
#include "tests/variants/runner/table_check.h"

namespace Tessary::Runner::Testing {
namespace {

constexpr int kSeeds = 200;
constexpr int kShards = 8;
constexpr int kCommands = 40;


// The next command for what the table shows now: mostly taps on a card of
// a pile (any card, so runs and covered cards are tried too).
std::string NextCommand(std::mt19937& random, const TableSession& session) {
  const unsigned roll = random() % 100;
  if (roll < 40) {
    const auto& piles = session.table().logic->AllDeckArray;
    const Controller::Deck& pile = *piles[random() % piles.size()];
    std::string text = "tap " + std::to_string(pile.DeckNum);
    if (pile.HasCards()) text += " " + std::to_string(random() % static_cast<unsigned>(pile.CardsCount()));
    return text;
  }
  if (roll < 62) return "stock";
  if (roll < 76) return "undo";
  if (roll < 84) return "hint";
  if (roll < 88) return "complete";
  return "frames " + std::to_string(random() % 16);
}

struct Shard {
  const char* variant;
  int first;
};

class TablePropertyTest : public ::testing::TestWithParam<Shard> {};

// What the table held after a command that left it at rest.
struct RestPoint {
  std::size_t command;
  std::string piles;
  int score;
};

TEST_P(TablePropertyTest, QuickInputKeepsTheTableLegalAndPlaysAsSettledInputDoes) {
  const Shard shard = GetParam();
  for (int seed = shard.first; seed < shard.first + kSeeds / kShards; ++seed) {
    // Taps on cards without a move warn; the warnings are expected here.
    Platform::ScopedLogCapture quiet;
    // One engine at a time: the quick game first, then the settled one.
    std::vector<TableCommand> played;
    std::string script;
    std::vector<RestPoint> rests;
    {
      TableSession quick(SeededTable(shard.variant, seed, false));
      const Platform::Status opened = quick.Open();
      ASSERT_TRUE(opened) << opened.message();
      std::mt19937 random(static_cast<std::uint32_t>(seed));
      for (int step = 0; step < kCommands; ++step) {
        std::string text = NextCommand(random, quick);
        // Most commands come before the last one's glide has ended.
        if (random() % 10 < 7) text += "\nframes " + std::to_string(random() % 16);
        script += text + "\n";
        const Platform::Result<std::vector<TableCommand>> commands = ParseMoves(text);
        ASSERT_TRUE(commands) << text;
        for (const TableCommand& command : commands.value()) {
          played.push_back(command);
          (void)quick.Run(command);
          const bool rest = AtRest(quick);
          ASSERT_EQ(TableFaults(quick, rest), "") << shard.variant << " seed " << seed << " after:\n" << script;
          if (rest) rests.push_back({played.size(), PilesText(quick), quick.table().manager->ScoreCount()});
        }
      }
      quick.Settle();
      ASSERT_EQ(TableFaults(quick, true), "") << shard.variant << " seed " << seed << " after:\n" << script;
      rests.push_back({played.size(), PilesText(quick), quick.table().manager->ScoreCount()});
    }
    TableSession settled(SeededTable(shard.variant, seed, true));
    ASSERT_TRUE(settled.Open());
    std::size_t next = 0;
    for (std::size_t i = 0; i <= played.size(); ++i) {
      for (; next < rests.size() && rests[next].command == i; ++next) {
        ASSERT_EQ(TableFaults(settled, true), "") << shard.variant << " seed " << seed;
        ASSERT_EQ(rests[next].piles, PilesText(settled))
            << shard.variant << " seed " << seed << " after command " << i << " of:\n" << script;
        ASSERT_EQ(rests[next].score, settled.table().manager->ScoreCount())
            << shard.variant << " seed " << seed << " after command " << i << " of:\n" << script;
      }
      if (i < played.size()) (void)settled.Run(played[i]);
    }
  }
}

std::vector<Shard> Shards() {
  std::vector<Shard> shards;
  for (const char* variant : {"klondike", "tripeaks"})
    for (int k = 0; k < kShards; ++k) shards.push_back({variant, 1 + k * (kSeeds / kShards)});
  return shards;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TablePropertyTest, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& shard) {
                           return std::string(shard.param.variant) + "_from_" + std::to_string(shard.param.first);
                         });

}  // namespace
}  // namespace Tessary::Runner::Testing
