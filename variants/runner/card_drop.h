#pragma once
// A card picked up and let go at a point through the card's own drag
// handling, as a person's drag does; true when it left its pile. The
// runner's commands, its bot and the hall's autoplay all drop cards so.

#include "engine/controller/cards/card.h"
#include "platform/core/math.h"

namespace Tessary::Runner {

bool DropCardAt(Controller::Card& card, Platform::Vector3 point);

}  // namespace Tessary::Runner
