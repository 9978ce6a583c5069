/*
 * Turns authored key names into element keys and selects which orientation record is in force.
 * Initialize searches the records for a screen and hand, remembers the match by index and copies
 * its elements into a map, which the orientation manager then uses to place each pile area by key.
 */
#include "engine/controller/orientation/orientation_records.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/log.h"

namespace Tessary::Controller {

namespace {

using Key = OrientationElementKey;

// A new key needs a row here and a larger count. Raising the count alone leaves a row with an
// empty name that maps to Unknown.
constexpr std::array<std::pair<std::string_view, Key>, 30> kKeyNames{{
    {"Unknown", Key::Unknown},
    {"WastePack", Key::WastePack},
    {"PackDeck", Key::PackDeck},
    {"EmptyDeck", Key::EmptyDeck},
    {"AceDeck_1", Key::AceDeck_1},
    {"AceDeck_2", Key::AceDeck_2},
    {"AceDeck_3", Key::AceDeck_3},
    {"AceDeck_4", Key::AceDeck_4},
    {"AceDeck_5", Key::AceDeck_5},
    {"AceDeck_6", Key::AceDeck_6},
    {"AceDeck_7", Key::AceDeck_7},
    {"AceDeck_8", Key::AceDeck_8},
    {"BottomDeck_1", Key::BottomDeck_1},
    {"BottomDeck_2", Key::BottomDeck_2},
    {"BottomDeck_3", Key::BottomDeck_3},
    {"BottomDeck_4", Key::BottomDeck_4},
    {"BottomDeck_5", Key::BottomDeck_5},
    {"BottomDeck_6", Key::BottomDeck_6},
    {"BottomDeck_7", Key::BottomDeck_7},
    {"BottomDeck_8", Key::BottomDeck_8},
    {"BottomDeck_9", Key::BottomDeck_9},
    {"BottomDeck_10", Key::BottomDeck_10},
    {"FreecellDeck_1", Key::FreecellDeck_1},
    {"FreecellDeck_2", Key::FreecellDeck_2},
    {"FreecellDeck_3", Key::FreecellDeck_3},
    {"FreecellDeck_4", Key::FreecellDeck_4},
    {"TripeaksDeck", Key::TripeaksDeck},
    {"PyramidDeck", Key::PyramidDeck},
    {"PyramidTrashDeck", Key::PyramidTrashDeck},
    {"CorrectlyDeck", Key::CorrectlyDeck},
}};

}  // namespace

// Names must match exactly, including case. "Unknown" is itself a listed name, so it returns a
// key, not nullopt.
std::optional<OrientationElementKey> OrientationElementKeyFromName(std::string_view name) {
  for (const auto& [keyName, key] : kKeyNames)
    if (keyName == name) return key;
  return std::nullopt;
}

void OrientationDataContainer::Initialize(OrientationScreen orientation, Model::Enum::HandOrientation hand) {
  // Cleared before the search, so a miss cannot leave the previous record's elements in force.
  _currentElements.clear();
  _currentOrientation.reset();
  for (std::size_t i = 0; i < _orientations.size(); ++i) {
    const Orientation& record = _orientations[i];
    if (record.ScrOrientation != orientation || record.Hand != hand) continue;
    // An index stays valid when the container is copied or moved; a pointer into the vector would
    // not survive a copy.
    _currentOrientation = i;
    for (const OrientationElement& element : record.Elements) _currentElements[element.Key] = element;
    return;
  }
  Platform::Log::Error("Orientation",
                       "Can't find orientation, please make sure that you have setup orientation in container for "
                       "Screen ",
                       static_cast<int>(orientation), " and Hand ", static_cast<int>(hand));
}

}  // namespace Tessary::Controller
