/*
 * Picks the factor for slot positions. Outside landscape, or when the deck-size component is not a
 * DeckSizeManager, it is 1; OrientationComponent must already be set.
 */
#include "variants/layouts/layout_slot_scale.h"

#include "engine/controller/cards/card_logic.h"
#include "engine/controller/orientation/deck_size_manager.h"

namespace Tessary::Controller {

float LayoutSlotScale(const CardLogic& logic) {
  if (logic.OrientationComponent->CurrentScreen() != OrientationScreen::Landscape) return 1.0f;
  const auto* sizes = dynamic_cast<const DeckSizeManager*>(logic.DeckSizeComponent.Get());
  return sizes != nullptr ? sizes->LandscapeOrientationScaleDifference() : 1.0f;
}

}  // namespace Tessary::Controller
