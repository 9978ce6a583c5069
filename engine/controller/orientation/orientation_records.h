#pragma once
// The authored orientation data of a table: for each combination of screen
// orientation and hand there is one record of rectangles (anchors, pivot,
// position, size) for the table's pile areas, keyed by which pile area each
// describes. The container picks the record in force.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/controller/cards/orientation_screen.h"
#include "engine/model/deck_type.h"
#include "platform/core/math.h"
#include "platform/ui/layout_fitters.h"

namespace Tessary::Controller {

// Which pile area an element describes.
enum class OrientationElementKey : std::int32_t {
  Unknown = 0,
  WastePack = 1,
  PackDeck = 2,
  EmptyDeck = 3,
  AceDeck_1 = 10,
  AceDeck_2 = 11,
  AceDeck_3 = 12,
  AceDeck_4 = 13,
  AceDeck_5 = 14,
  AceDeck_6 = 15,
  AceDeck_7 = 16,
  AceDeck_8 = 17,
  BottomDeck_1 = 20,
  BottomDeck_2 = 21,
  BottomDeck_3 = 22,
  BottomDeck_4 = 23,
  BottomDeck_5 = 24,
  BottomDeck_6 = 25,
  BottomDeck_7 = 26,
  BottomDeck_8 = 27,
  BottomDeck_9 = 28,
  BottomDeck_10 = 29,
  FreecellDeck_1 = 40,
  FreecellDeck_2 = 41,
  FreecellDeck_3 = 42,
  FreecellDeck_4 = 43,
  TripeaksDeck = 50,
  PyramidDeck = 60,
  PyramidTrashDeck = 61,
  CorrectlyDeck = 999,
};

// "AceDeck_1" and so on; nullopt for a name that is not a key.
std::optional<OrientationElementKey> OrientationElementKeyFromName(std::string_view name);

struct OrientationPosition {
  Platform::Vector2 Value;
};
struct OrientationSize {
  Platform::Vector2 Value;
};
struct OrientationPivot {
  Platform::Vector2 Value{0.5f, 0.5f};
};
struct OrientationAnchor {
  Platform::Vector2 Min{0.5f, 0.5f};
  Platform::Vector2 Max{0.5f, 0.5f};
};

// One pile area's rectangle.
struct OrientationElement {
  OrientationElementKey Key = OrientationElementKey::Unknown;
  OrientationPosition Position;
  OrientationAnchor Anchor;
  OrientationPivot Pivot;
  OrientationSize Size;
};

// The pile areas for one screen orientation and hand.
struct Orientation {
  OrientationScreen ScrOrientation = OrientationScreen::Portrait;
  Model::Enum::HandOrientation Hand = Model::Enum::HandOrientation::RIGHT;
  // Applied to every pile area's aspect-ratio fitter.
  Platform::AspectMode AspectMode = Platform::AspectMode::None;
  std::vector<OrientationElement> Elements;
};

// The authored asset with the record in force.
class OrientationDataContainer {
 public:
  OrientationDataContainer() = default;
  explicit OrientationDataContainer(std::vector<Orientation> orientations) : _orientations(std::move(orientations)) {}

  const std::vector<Orientation>& Orientations() const { return _orientations; }
  // The record in force; null before the first Initialize or when none matched.
  const Orientation* CurrentOrientation() const {
    return _currentOrientation ? &_orientations[*_currentOrientation] : nullptr;
  }
  const std::map<OrientationElementKey, OrientationElement>& CurrentElements() const { return _currentElements; }

  // The first record for this screen and hand becomes the one in force and
  // its elements fill the map by key (a later element with the same key
  // replaces an earlier one). With no such record nothing is in force and
  // an error is logged.
  void Initialize(OrientationScreen orientation, Model::Enum::HandOrientation hand);

 private:
  std::vector<Orientation> _orientations;
  std::optional<std::size_t> _currentOrientation;
  std::map<OrientationElementKey, OrientationElement> _currentElements;
};

}  // namespace Tessary::Controller
