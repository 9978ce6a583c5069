#pragma once
// What the rules core and the table controller need from orientation
// handling and card sizing. The orientation manager and the deck-size
// manager implement these; the defaults are a right-handed portrait table
// with the standard card size and no canvas scaling.

#include <optional>

#include "engine/controller/cards/orientation_screen.h"
#include "engine/model/deck_type.h"
#include "platform/core/math.h"

namespace Tessary::Controller {

class IOrientationManager {
 public:
  virtual ~IOrientationManager() = default;

  // The screen of the orientation record in force; none before the first
  // apply or when no record matched.
  virtual std::optional<OrientationScreen> CurrentScreen() const = 0;
  virtual Model::Enum::HandOrientation GetHandOrientation() const = 0;
  virtual void SetHandOrientation(Model::Enum::HandOrientation hand) = 0;
  // Re-applies the record for the current hand.
  virtual void SetOrientation() = 0;
  virtual OrientationType GetOrientationType() const = 0;
  virtual void SwitchOrientationType(OrientationType type) = 0;

  static IOrientationManager& Default();
};

class IDeckSizeManager {
 public:
  virtual ~IDeckSizeManager() = default;

  // Card sizes in canvas units.
  virtual Platform::Vector2 PortraitDeckSize() const = 0;
  virtual Platform::Vector2 LandscapeDeckSize() const = 0;
  // The canvas scale factor, 1 without a canvas.
  virtual float GetOrientationScaleFactor() const = 0;

  static IDeckSizeManager& Default();
};

}  // namespace Tessary::Controller
