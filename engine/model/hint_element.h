#pragma once
// One possible move of a table, as the hint search finds it: which card
// (the lowest of the run that moves), where to, and the two points a glide
// runs between.

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Tessary::Controller {
class Card;
class Deck;
}  // namespace Tessary::Controller

namespace Tessary::Model {

enum class HintAnimationType : std::int32_t {
  Move = 0,
  Click = 1,
};

struct HintElement {
  Platform::Ref<Controller::Card> HintCard;
  Platform::Ref<Controller::Deck> DestinationDeck;
  // The card's world position when the list was built.
  Platform::Vector3 FromPosition;
  // Where the card must be put for the destination to take it as a drop.
  Platform::Vector3 ToPosition;
  HintAnimationType Type = HintAnimationType::Move;
};

}  // namespace Tessary::Model
