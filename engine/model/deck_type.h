#pragma once
// The shared enumerations of every table: pile kinds, stock draw rules and
// the player's hand. The numeric values are part of saved games and of the
// table runner's output, so they never change.

#include <cstdint>
#include <string_view>

namespace Tessary::Model::Enum {

enum class DeckType : std::int32_t {
  DECK_TYPE_BOTTOM = 1,          // tableau column
  DECK_TYPE_ACE = 2,             // foundation
  DECK_TYPE_PACK = 3,            // stock
  DECK_TYPE_WASTE = 4,           // waste
  DECK_TYPE_FREECELL = 5,        // free cell
  DECK_TYPE_TRIPEAKS = 6,        // TriPeaks layout slot
  DECK_TYPE_PYRAMID = 7,         // Pyramid layout slot
  DECK_TYPE_PYRAMID_TRASH = 8,   // Pyramid discard pile
  DECK_TYPE_EMPTY = 99,          // no kind
};

// "DECK_TYPE_BOTTOM" and so on; "" for a value outside the enumeration.
std::string_view DeckTypeName(DeckType type);

enum class DeckRule : std::int32_t {
  ONE_RULE = 0,    // draw one card per stock tap
  THREE_RULE = 1,  // draw up to three
};

enum class HandOrientation : std::int32_t {
  RIGHT = 0,
  LEFT = 1,
};

}  // namespace Tessary::Model::Enum
