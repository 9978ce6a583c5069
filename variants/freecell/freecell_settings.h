#pragma once
// The player's FreeCell settings: how many free cells and how the deal is
// ordered. The values are stored in saved games, so they never change.

#include <cstdint>

namespace Tessary::Model::Enum {

// The value is the number of free cells.
enum class FreecellAmountType : std::int32_t {
  OneFreeCell = 1,
  TwoFreeCell = 2,
  FourFreeCell = 4,
};

enum class FreecellDifficultyType : std::int32_t {
  Random = 0,
  // Low cards are brought towards the top of the columns.
  Easy = 1,
};

}  // namespace Tessary::Model::Enum
