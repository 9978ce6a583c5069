/*
 * Shuffles the numbers 0..C-1 with a generator made anew from the seed on each call.
 */
#include "platform/core/pinned_deal.h"

#include <numeric>
#include <utility>

#include "platform/core/split_mix64.h"

namespace Platform {

void PinnedShuffle(std::vector<int>& cards, std::uint64_t seed) {
  SplitMix64 generator(seed);
  // The test reads i before the decrement: three cards give i = 2, then 1; none or one draws
  // nothing.
  for (std::size_t i = cards.size(); i-- > 1;) {
    const auto j = static_cast<std::size_t>(BoundedDraw(generator, i + 1));
    std::swap(cards[i], cards[j]);
  }
}

std::vector<int> PinnedDeal(std::uint64_t seed, int cardCount) {
  if (cardCount <= 0) return {};
  std::vector<int> cards(static_cast<std::size_t>(cardCount));
  std::iota(cards.begin(), cards.end(), 0);
  PinnedShuffle(cards, seed);
  return cards;
}

}  // namespace Platform
