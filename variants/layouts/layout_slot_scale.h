#pragma once
// What a layout variant multiplies slot positions by: 1 in portrait, the
// deck-size manager's landscape scale difference in landscape.

namespace Tessary::Controller {

class CardLogic;

float LayoutSlotScale(const CardLogic& logic);

}  // namespace Tessary::Controller
