#include "engine/controller/cards/table_orientation.h"

namespace Tessary::Controller {
namespace {

using Model::Enum::HandOrientation;

// A table without orientation data lays itself out for portrait and has
// nothing to re-apply.
class FixedPortrait final : public IOrientationManager {
 public:
  std::optional<OrientationScreen> CurrentScreen() const override { return OrientationScreen::Portrait; }
  HandOrientation GetHandOrientation() const override { return HandOrientation::RIGHT; }
  void SetHandOrientation(HandOrientation) override {}
  void SetOrientation() override {}
  OrientationType GetOrientationType() const override { return OrientationType::Portrait; }
  void SwitchOrientationType(OrientationType) override {}
};

// The card size the table uses outside the TriPeaks mode, in both orientations.
class StandardDeckSize final : public IDeckSizeManager {
 public:
  Platform::Vector2 PortraitDeckSize() const override { return {173.68f, 240.0f}; }
  Platform::Vector2 LandscapeDeckSize() const override { return {173.68f, 240.0f}; }
  float GetOrientationScaleFactor() const override { return 1.0f; }
};

}  // namespace

IOrientationManager& IOrientationManager::Default() {
  static FixedPortrait portrait;
  return portrait;
}

IDeckSizeManager& IDeckSizeManager::Default() {
  static StandardDeckSize size;
  return size;
}

}  // namespace Tessary::Controller
