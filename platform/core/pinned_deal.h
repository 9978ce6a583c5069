#pragma once
// The project's one deal generator. The server deals a match with it, the
// table runner deals `--seed N` with it and the server's bots replay the same
// seed, so a seed names one card order forever. Changing anything here
// changes every stored seed's deal: don't.
//
// The deal of seed N for C cards, exactly:
//   1. cards = [0, 1, ..., C-1] (card numbers in card-object order);
//   2. g = SplitMix64(N) (split_mix64.h);
//   3. for i = C-1 down to 1: j = BoundedDraw(g, i + 1), a uniform integer in
//      [0, i] drawn by rejection on 64-bit outputs (split_mix64.h); then
//      swap cards[i] and cards[j]  (Fisher-Yates, from the back);
//   4. the result is cards; C <= 0 gives no cards.

#include <cstdint>
#include <vector>

namespace Platform {

// Shuffles `cards` in place by steps 2 and 3 above.
void PinnedShuffle(std::vector<int>& cards, std::uint64_t seed);

// The deal of `seed` for `cardCount` cards: a permutation of 0..cardCount-1.
std::vector<int> PinnedDeal(std::uint64_t seed, int cardCount);

}  // namespace Platform
