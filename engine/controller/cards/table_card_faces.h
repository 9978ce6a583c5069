#pragma once
// Which sprite shows a card image name ("card_back", "heart12"): the card
// theme service picks it from the selected face set and installs itself as
// the single instance. Without one a card shows no sprite (its image is a
// plain colour) and the table still plays.

#include <string>
#include <string_view>

#include "engine/controller/cards/service_link.h"
#include "platform/ui/sprite_set.h"

namespace Tessary::Controller {

class ICardShirtManager {
 public:
  virtual ~ICardShirtManager() = default;

  // The sprite for an image name in the selected face set; null when the set has none.
  virtual Platform::SpritePtr FindCardSpriteByName(std::string_view spriteName) const = 0;
  // The selected face set ("front0" ... "front3").
  virtual std::string CurrentSelectedFrontName() const = 0;

  static ICardShirtManager& Default();
};

using CardShirt = ServiceInstance<ICardShirtManager>;

}  // namespace Tessary::Controller
