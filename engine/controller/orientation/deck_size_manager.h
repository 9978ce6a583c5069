#pragma once
// Measures the size a card should have, in canvas units, in portrait and in
// landscape, from two authored reference areas whose rectangles have the
// card size. It measures once, when the table starts; the sizes do not
// follow later resolution changes (the canvas scaler rescales the whole
// screen instead).

#include "engine/controller/orientation/hand_orientation_element.h"
#include "engine/controller/cards/orientation_screen.h"
#include "engine/controller/cards/table_orientation.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/layout_fields.h"

namespace Tessary::Controller {

class DeckSizeManager : public Platform::Behaviour, public IDeckSizeManager {
 public:
  Platform::Vector2 PortraitDeckSize() const override { return _portraitDeckSize; }
  Platform::Vector2 LandscapeDeckSize() const override { return _landscapeDeckSize; }
  // The canvas scale factor: the scene root's scale, which the canvas
  // scaler sets (1 without one).
  float GetOrientationScaleFactor() const override;
  // Landscape card height / portrait card height; layout-based variants
  // scale slot positions by it in landscape.
  float LandscapeOrientationScaleDifference() const { return _landscapeOrientationScaleDifference; }
  // Device portrait when the screen is narrower than tall, else landscape-left.
  DeviceScreenOrientation CurrentScreenOrientation() const;
  // The portrait size when the screen is narrower than tall, else the landscape size.
  Platform::Vector2 CurrentDeckSize() const;

  void InitializeDeckSizes();
  // The canvas scale factor for portrait; for landscape scaled by H / W.
  float CalculateScaleFactor(bool isPortrait) const;
  // The reference area's world size divided by `scaleFactor`, times `scaleFactorRatio`.
  Platform::Vector2 CalculateDeckSize(const HandOrientationElement& deckElement, float scaleFactor,
                                      float scaleFactorRatio) const;

  void SetDeckElements(HandOrientationElement* portrait, HandOrientationElement* landscape);
  // "portraitDeckElement", "landscapeDeckElement": objects with a HandOrientationElement.
  void ReadLayoutFields(const Platform::LayoutFields& fields);
  void Start() override { InitializeDeckSizes(); }

 private:
  Platform::Vector2 ScreenSize() const;

  Platform::Ref<HandOrientationElement> _portraitDeckElement;
  Platform::Ref<HandOrientationElement> _landscapeDeckElement;
  Platform::Vector2 _portraitDeckSize;
  Platform::Vector2 _landscapeDeckSize;
  float _landscapeOrientationScaleDifference = 1.0f;
  float _scaleFactorRatioPortraitCoefficient = 1.0f;
  float _scaleFactorRatioLandscapeCoefficient = 1.0f;
  float _portraitScaleFactor = 1.0f;
  float _landscapeScaleFactor = 1.0f;
};

}  // namespace Tessary::Controller
