/*
 * Turns a table's authored pile spacing into a DeckSpacesContainer. ReadDeckSpaces walks the
 * orientation records, ReadSpaceRecords reads each record's screen and its nested list, and
 * ReadSpaceData reads one spacing entry. A reader that returns false makes ReadLayoutRecords hand
 * back an empty vector, so one bad entry empties the whole result.
 */
#include "engine/controller/cards/table_layout_fields.h"

#include "platform/ui/content_reader.h"
#include "platform/ui/layout_decoders.h"

namespace Tessary::Controller {

using Platform::ContentObject;
using Platform::NameTable;

namespace {

constexpr NameTable<DeckSpaceDividerType, 2> kDividers{{"Height", DeckSpaceDividerType::Height},
                                                       {"Width", DeckSpaceDividerType::Width}};
constexpr NameTable<DeckSpacesTypes, 8> kSpaceTypes{
    {"DECK_SPACE_VERTICAL_BOTTOM_OPENED", DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED},
    {"DECK_SPACE_VERTICAL_BOTTOM_CLOSED", DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED},
    {"DECK_SPACE_HORIONTAL_WASTE", DeckSpacesTypes::DECK_SPACE_HORIONTAL_WASTE},
    {"DECK_SPACE_VERTICAL_ACE", DeckSpacesTypes::DECK_SPACE_VERTICAL_ACE},
    {"DECK_SPACE_VERTICAL_FREECELL", DeckSpacesTypes::DECK_SPACE_VERTICAL_FREECELL},
    {"DECK_PACK_HORIZONTAL_RIGHT", DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT},
    {"DECK_PACK_VERTICAL", DeckSpacesTypes::DECK_PACK_VERTICAL},
    {"DECK_PACK_HORIZONTAL_LEFT", DeckSpacesTypes::DECK_PACK_HORIZONTAL_LEFT}};

bool ReadSpaceData(const ContentObject& record, DeckSpaceData& out) {
  // OptionalName alone would let an absent type through, so its presence is checked first.
  if (!record.Has("type")) {
    record.MissingField("type");
    return false;
  }
  if (!record.OptionalName("type", out.Type, kSpaceTypes) ||
      !record.OptionalName("dividerType", out.DividerType, kDividers) || !record.Required("divider", out.Divider))
    return false;
  // Zero is refused along with negatives: 3.5 passes, 0 fails the layout.
  if (out.Divider <= 0.0f) {
    record.Fail("divider", "a divider is a positive number");
    return false;
  }
  return true;
}

bool ReadSpaceRecords(const ContentObject& record, OrientationDeckSpaceData& out) {
  if (!record.OptionalName("screen", out.Screen, kOrientationScreens)) return false;
  out.Data = ReadLayoutRecords<DeckSpaceData>(record, "data", true, ReadSpaceData);
  // An empty vector may mean an empty list or a failed one; the reader's state tells them apart.
  return !record.Reader().Failed();
}

}  // namespace

DeckSpacesContainer ReadDeckSpaces(const Platform::LayoutFields& fields, std::string_view name) {
  // The outer list is optional, so a layout without it gives an empty container.
  return DeckSpacesContainer{ReadLayoutRecords<OrientationDeckSpaceData>(fields.raw(), name, false, ReadSpaceRecords)};
}

}  // namespace Tessary::Controller
