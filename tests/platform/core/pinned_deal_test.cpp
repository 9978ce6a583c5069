#include "platform/core/pinned_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <numeric>
#include <vector>

#include "platform/core/split_mix64.h"

namespace Platform {
namespace {

// Reference outputs worked out from the generator's definition (and equal to
// the published ones of the original splitmix64.c).
TEST(SplitMix64Test, FirstOutputsMatchTheReference) {
  struct Case {
    std::uint64_t seed;
    std::array<std::uint64_t, 4> outputs;
  };
  const Case cases[] = {
      {0, {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL, 0x06C45D188009454FULL, 0xF88BB8A8724C81ECULL}},
      {1, {0x910A2DEC89025CC1ULL, 0xBEEB8DA1658EEC67ULL, 0xF893A2EEFB32555EULL, 0x71C18690EE42C90BULL}},
  };
  for (const Case& c : cases) {
    SplitMix64 generator(c.seed);
    for (std::uint64_t expected : c.outputs) EXPECT_EQ(generator.Next(), expected) << "seed " << c.seed;
  }
}

// A source that plays back fixed values, to show which draws are rejected.
struct Script {
  std::deque<std::uint64_t> values;
  int calls = 0;
  std::uint64_t operator()() {
    ++calls;
    const std::uint64_t v = values.front();
    values.pop_front();
    return v;
  }
};

TEST(BoundedDrawTest, RejectsTheLowOutputsThatWouldBiasTheModulo) {
  constexpr std::uint64_t kHalfPlusOne = (1ULL << 63) + 1;  // 2^64 mod it = 2^63 - 1
  struct Case {
    std::uint64_t bound;
    std::vector<std::uint64_t> draws;
    std::uint64_t result;
    int calls;
  };
  const Case cases[] = {
      {1, {0}, 0, 1},        // nothing to reject
      {2, {0}, 0, 1},        // 2^64 mod 2 = 0
      {3, {0, 0, 7}, 1, 3},  // 2^64 mod 3 = 1: only 0 is drawn again
      {3, {UINT64_MAX}, UINT64_MAX % 3, 1},
      {kHalfPlusOne, {(1ULL << 63) - 2, (1ULL << 63) - 1}, (1ULL << 63) - 1, 2},
      {kHalfPlusOne, {UINT64_MAX}, UINT64_MAX - kHalfPlusOne, 1},
  };
  for (const Case& c : cases) {
    Script script{{c.draws.begin(), c.draws.end()}};
    EXPECT_EQ(BoundedDraw(script, c.bound), c.result) << "bound " << c.bound;
    EXPECT_EQ(script.calls, c.calls) << "bound " << c.bound;
  }
}

// Decks pinned for good: the server, the table runner and the bots must deal
// these cards for these seeds on every build.
TEST(PinnedDealTest, DecksArePinned) {
  struct Case {
    std::uint64_t seed;
    std::vector<int> deck;
  };
  const Case cases[] = {
      {0, {46, 36, 8,  40, 14, 24, 44, 9,  15, 0,  10, 6,  34, 7,  50, 38, 30, 1,  28, 4, 26, 5,  42, 22, 17, 33,
           20, 13, 37, 48, 11, 23, 41, 16, 27, 21, 2,  25, 39, 45, 47, 19, 49, 31, 51, 3, 32, 43, 18, 29, 12, 35}},
      {1, {19, 8,  16, 33, 20, 43, 23, 18, 47, 10, 17, 25, 2,  14, 36, 30, 32, 29, 1, 13, 44, 12, 38, 35, 48, 49,
           22, 46, 11, 42, 5,  6,  39, 4,  26, 51, 31, 50, 37, 24, 21, 15, 41, 0,  3, 27, 7,  9,  28, 40, 34, 45}},
      {42, {6,  28, 12, 39, 40, 0,  26, 25, 22, 4,  46, 36, 27, 42, 31, 17, 14, 43, 18, 13, 19, 1,  33, 7, 16, 32,
            51, 48, 29, 15, 35, 49, 3,  44, 45, 41, 20, 24, 47, 38, 30, 5,  50, 21, 23, 11, 2,  34, 37, 8, 10, 9}},
      {20240305,
       {11, 13, 9,  44, 19, 1,  15, 21, 33, 3, 36, 48, 26, 20, 41, 51, 6, 28, 25, 12, 16, 22, 32, 45, 18, 24,
        49, 50, 47, 46, 7,  43, 23, 38, 40, 2, 34, 27, 29, 30, 10, 31, 5, 35, 8,  37, 4,  0,  42, 39, 14, 17}},
      {UINT64_MAX,
       {10, 51, 45, 3,  13, 36, 17, 27, 26, 19, 18, 44, 16, 39, 42, 32, 15, 14, 34, 37, 20, 41, 43, 47, 0, 46,
        24, 22, 6,  50, 8,  29, 23, 38, 12, 31, 21, 33, 7,  35, 5,  25, 40, 28, 11, 49, 2,  30, 48, 1,  9, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(PinnedDeal(c.seed, 52), c.deck) << "seed " << c.seed;
}

TEST(PinnedDealTest, EveryDealIsAPermutationOfTheCardNumbers) {
  for (int count : {1, 2, 3, 52, 104}) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      std::vector<int> deck = PinnedDeal(seed, count);
      std::sort(deck.begin(), deck.end());
      std::vector<int> expected(static_cast<std::size_t>(count));
      std::iota(expected.begin(), expected.end(), 0);
      ASSERT_EQ(deck, expected) << "seed " << seed << " count " << count;
    }
  }
  EXPECT_TRUE(PinnedDeal(7, 0).empty());
  EXPECT_TRUE(PinnedDeal(7, -3).empty());
}

// Not a statistics test, a check that the loop bounds are right: an
// off-by-one (drawing from [0, i) instead of [0, i]) never leaves a card in
// place and never deals the identity, which these counts would show at once.
TEST(PinnedDealTest, SmallDealsComeOutEvenly) {
  constexpr int kSeeds = 6000;
  std::map<std::vector<int>, int> orders;
  for (std::uint64_t seed = 0; seed < kSeeds; ++seed) ++orders[PinnedDeal(seed, 3)];
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    EXPECT_GT(count, 850) << order[0] << order[1] << order[2];  // 1000 expected, sd about 29
    EXPECT_LT(count, 1150) << order[0] << order[1] << order[2];
  }

  std::array<int, 52> bottomCard{};
  for (std::uint64_t seed = 0; seed < 52 * 1000; ++seed)
    ++bottomCard[static_cast<std::size_t>(PinnedDeal(seed, 52)[0])];
  for (int card = 0; card < 52; ++card) {
    EXPECT_GT(bottomCard[static_cast<std::size_t>(card)], 850) << card;  // 1000 expected, sd about 31
    EXPECT_LT(bottomCard[static_cast<std::size_t>(card)], 1150) << card;
  }
}

TEST(PinnedDealTest, ShuffleOfAGivenOrderMatchesTheDeal) {
  std::vector<int> cards = {100, 101, 102, 103, 104};
  PinnedShuffle(cards, 9);
  const std::vector<int> deal = PinnedDeal(9, 5);
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i], 100 + deal[i]);
}

}  // namespace
}  // namespace Platform
