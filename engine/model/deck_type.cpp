/*
 * Maps each pile kind to its enumerator's spelling through a switch over string literals, so the
 * returned views stay valid for the whole run.
 */
#include "engine/model/deck_type.h"

namespace Tessary::Model::Enum {

std::string_view DeckTypeName(DeckType type) {
  switch (type) {
    case DeckType::DECK_TYPE_BOTTOM: return "DECK_TYPE_BOTTOM";
    case DeckType::DECK_TYPE_ACE: return "DECK_TYPE_ACE";
    case DeckType::DECK_TYPE_PACK: return "DECK_TYPE_PACK";
    case DeckType::DECK_TYPE_WASTE: return "DECK_TYPE_WASTE";
    case DeckType::DECK_TYPE_FREECELL: return "DECK_TYPE_FREECELL";
    case DeckType::DECK_TYPE_TRIPEAKS: return "DECK_TYPE_TRIPEAKS";
    case DeckType::DECK_TYPE_PYRAMID: return "DECK_TYPE_PYRAMID";
    case DeckType::DECK_TYPE_PYRAMID_TRASH: return "DECK_TYPE_PYRAMID_TRASH";
    case DeckType::DECK_TYPE_EMPTY: return "DECK_TYPE_EMPTY";
  }
  // Reached by a number cast to the enum without a matching enumerator, such as 0 or 50.
  return "";
}

}  // namespace Tessary::Model::Enum
