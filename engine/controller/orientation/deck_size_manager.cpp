/*
 * Works out the card size for both orientations from the world rectangles of two reference areas.
 * The references must be set, by ReadLayoutFields or SetDeckElements, before Start runs
 * InitializeDeckSizes; the getters then return the stored sizes. The screen size and the root
 * scale are read live, so CurrentDeckSize can switch between the two stored sizes when the screen
 * turns, without measuring again.
 */
#include "engine/controller/orientation/deck_size_manager.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/layout.h"

namespace Tessary::Controller {

float DeckSizeManager::GetOrientationScaleFactor() const { return sceneObject().scene().rootScale(); }

Platform::Vector2 DeckSizeManager::ScreenSize() const { return sceneObject().scene().screenSize(); }

DeviceScreenOrientation DeckSizeManager::CurrentScreenOrientation() const {
  const Platform::Vector2 screen = ScreenSize();
  // A square screen counts as landscape, here and in the other width and height tests of this
  // class.
  return screen.x < screen.y ? DeviceScreenOrientation::Portrait : DeviceScreenOrientation::LandscapeLeft;
}

Platform::Vector2 DeckSizeManager::CurrentDeckSize() const {
  const Platform::Vector2 screen = ScreenSize();
  return screen.x < screen.y ? _portraitDeckSize : _landscapeDeckSize;
}

void DeckSizeManager::SetDeckElements(HandOrientationElement* portrait, HandOrientationElement* landscape) {
  _portraitDeckElement = portrait;
  _landscapeDeckElement = landscape;
}

void DeckSizeManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  SetDeckElements(fields.ComponentAt<HandOrientationElement>("portraitDeckElement"),
                  fields.ComponentAt<HandOrientationElement>("landscapeDeckElement"));
}

float DeckSizeManager::CalculateScaleFactor(bool isPortrait) const {
  const float canvas = GetOrientationScaleFactor();
  if (isPortrait) return canvas;
  const Platform::Vector2 screen = ScreenSize();
  // With a canvas scale of 1 on a 2000 x 1000 screen this gives 1 * 1000 / 2000 = 0.5. A width of
  // zero falls back to the plain canvas scale and avoids the division.
  return screen.x > 0.0f ? canvas * screen.y / screen.x : canvas;
}

Platform::Vector2 DeckSizeManager::CalculateDeckSize(const HandOrientationElement& deckElement, float scaleFactor,
                                                     float scaleFactorRatio) const {
  Platform::SceneObject& area = deckElement.Area();
  // The layout is rebuilt first so that the corners reflect the area's final size and not one from
  // before layout ran.
  Platform::RebuildLayout(area);
  Platform::Vector3 corners[4];
  area.transform().GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal opposites, so their difference holds the width in x and the
  // height in y.
  const Platform::Vector3 size = corners[2] - corners[0];
  if (scaleFactor == 0.0f) return {};
  return {size.x / scaleFactor * scaleFactorRatio, size.y / scaleFactor * scaleFactorRatio};
}

void DeckSizeManager::InitializeDeckSizes() {
  const Platform::Vector2 screen = ScreenSize();
  const bool portraitScreen = screen.x < screen.y;
  // The argument is true for the orientation the screen is in now, so that one gets the plain
  // canvas scale and the other gets it times H / W. On a 1000 x 2000 screen with scale 1, portrait
  // gets 1 and landscape gets 2.
  _portraitScaleFactor = CalculateScaleFactor(portraitScreen);
  _landscapeScaleFactor = CalculateScaleFactor(!portraitScreen);

  _scaleFactorRatioPortraitCoefficient = 1.0f;
  _scaleFactorRatioLandscapeCoefficient = 1.0f;
  // Only the orientation the screen is not in is corrected by this ratio. On that 1000 x 2000
  // screen it is 1 / 2 = 0.5, so a landscape area 200 units high in the world gives 200 / 2 * 0.5
  // = 50.
  const float ratio = _landscapeScaleFactor != 0.0f ? _portraitScaleFactor / _landscapeScaleFactor : 1.0f;
  float portraitRatio = 1.0f;
  if (portraitScreen) {
    _scaleFactorRatioLandscapeCoefficient = ratio;
  } else {
    _scaleFactorRatioPortraitCoefficient = ratio;
    portraitRatio = ratio;
  }

  if (const HandOrientationElement* portrait = _portraitDeckElement.Get())
    _portraitDeckSize = CalculateDeckSize(*portrait, _portraitScaleFactor, portraitRatio);
  else
    Platform::Log::Error("DeckSizeManager", "no portrait reference area; cards have no size");
  if (const HandOrientationElement* landscape = _landscapeDeckElement.Get())
    _landscapeDeckSize = CalculateDeckSize(*landscape, _landscapeScaleFactor, _scaleFactorRatioLandscapeCoefficient);
  // Must follow both measurements. Portrait height 100 and landscape height 50 give 0.5; a
  // portrait height of zero gives 1, which leaves positions unscaled.
  _landscapeOrientationScaleDifference =
      _portraitDeckSize.y != 0.0f ? _landscapeDeckSize.y / _portraitDeckSize.y : 1.0f;
}

}  // namespace Tessary::Controller
