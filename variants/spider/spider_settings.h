#pragma once
// The player's Spider setting: how many suits the two packs are played in.
// The values are stored in saved games, so they never change.

#include <cstdint>

namespace Tessary::Model::Enum {

enum class SpiderSuitsType : std::int32_t {
  OneSuit = 0,    // spades only
  TwoSuits = 1,   // spades and hearts
  FourSuits = 2,  // all four suits
};

}  // namespace Tessary::Model::Enum
