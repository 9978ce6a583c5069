#pragma once
// Gaps between stacked cards. They are authored per table and orientation as
// fractions of the card size (card height / Divider, or width); the rules
// object turns them into world units whenever the card size changes.

#include <cstdint>
#include <vector>

#include "engine/controller/cards/orientation_screen.h"

namespace Tessary::Controller {

enum class DeckSpacesTypes : std::int32_t {
  DECK_SPACE_VERTICAL_BOTTOM_OPENED = 1,  // between face-up tableau cards
  DECK_SPACE_VERTICAL_BOTTOM_CLOSED = 2,  // between face-down tableau cards
  DECK_SPACE_HORIONTAL_WASTE = 3,         // between fanned waste cards
  DECK_SPACE_VERTICAL_ACE = 4,
  DECK_SPACE_VERTICAL_FREECELL = 5,
  DECK_PACK_HORIZONTAL_RIGHT = 6,
  DECK_PACK_VERTICAL = 7,
  DECK_PACK_HORIZONTAL_LEFT = 8,
};

enum class DeckSpaceDividerType : std::int32_t {
  Height = 0,
  Width = 1,
};

struct DeckSpaceData {
  DeckSpacesTypes Type = DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED;
  DeckSpaceDividerType DividerType = DeckSpaceDividerType::Height;
  float Divider = 1.0f;
};

struct OrientationDeckSpaceData {
  OrientationScreen Screen = OrientationScreen::Portrait;
  std::vector<DeckSpaceData> Data;
};

// The authored asset: one record list per orientation.
struct DeckSpacesContainer {
  std::vector<OrientationDeckSpaceData> Data;
};

}  // namespace Tessary::Controller
