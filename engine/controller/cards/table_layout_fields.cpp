#include "engine/controller/cards/table_layout_fields.h"

#include <optional>
#include <string>

#include "platform/ui/content_reader.h"
#include "platform/ui/layout_decoders.h"

namespace Tessary::Controller {

using Model::Enum::HandOrientation;
using Platform::ContentObject;
using Platform::ContentValue;
using Platform::NameTable;

namespace {

constexpr NameTable<OrientationScreen, 2> kScreens{{"Portrait", OrientationScreen::Portrait},
                                                   {"Landscape", OrientationScreen::Landscape}};
constexpr NameTable<HandOrientation, 2> kHands{{"RIGHT", HandOrientation::RIGHT}, {"LEFT", HandOrientation::LEFT}};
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
constexpr NameTable<Platform::AspectMode, 5> kAspectModes{
    {"None", Platform::AspectMode::None},
    {"WidthControlsHeight", Platform::AspectMode::WidthControlsHeight},
    {"HeightControlsWidth", Platform::AspectMode::HeightControlsWidth},
    {"FitInParent", Platform::AspectMode::FitInParent},
    {"EnvelopeParent", Platform::AspectMode::EnvelopeParent}};

// The records of a list field, each read by `read`; empty once anything failed.
template <typename T, typename Read>
std::vector<T> ReadRecords(const ContentObject& parent, std::string_view key, bool required, Read read) {
  std::vector<T> out;
  for (const ContentValue& item : parent.List(key, required)) {
    const ContentObject record(parent.Reader(), item);
    if (!record.Valid()) return {};
    T value;
    if (!read(record, value)) return {};
    record.WarnUnknownFields();
    out.push_back(std::move(value));
  }
  return parent.Reader().Failed() ? std::vector<T>{} : out;
}

bool ReadSpaceData(const ContentObject& record, DeckSpaceData& out) {
  if (!record.Has("type")) {
    record.MissingField("type");
    return false;
  }
  if (!record.OptionalName("type", out.Type, kSpaceTypes) ||
      !record.OptionalName("dividerType", out.DividerType, kDividers) || !record.Required("divider", out.Divider))
    return false;
  if (out.Divider <= 0.0f) {
    record.Fail("divider", "a divider is a positive number");
    return false;
  }
  return true;
}

bool ReadSpaceRecords(const ContentObject& record, OrientationDeckSpaceData& out) {
  if (!record.OptionalName("screen", out.Screen, kScreens)) return false;
  out.Data = ReadRecords<DeckSpaceData>(record, "data", true, ReadSpaceData);
  return !record.Reader().Failed();
}

bool ReadElement(const ContentObject& record, OrientationElement& out) {
  std::string key;
  if (!record.Required("key", key)) return false;
  const std::optional<OrientationElementKey> parsed = OrientationElementKeyFromName(key);
  if (!parsed) {
    record.Fail("key", "\"" + key + "\" is not a pile area key");
    return false;
  }
  out.Key = *parsed;
  return record.Optional("anchorMin", out.Anchor.Min) && record.Optional("anchorMax", out.Anchor.Max) &&
         record.Optional("pivot", out.Pivot.Value) && record.Optional("position", out.Position.Value) &&
         record.Required("size", out.Size.Value);
}

bool ReadOrientation(const ContentObject& record, Orientation& out) {
  if (!record.OptionalName("screen", out.ScrOrientation, kScreens) ||
      !record.OptionalName("hand", out.Hand, kHands) || !record.OptionalName("aspectMode", out.AspectMode, kAspectModes))
    return false;
  out.Elements = ReadRecords<OrientationElement>(record, "elements", true, ReadElement);
  return !record.Reader().Failed();
}

}  // namespace

DeckSpacesContainer ReadDeckSpaces(const Platform::LayoutFields& fields, std::string_view name) {
  return DeckSpacesContainer{ReadRecords<OrientationDeckSpaceData>(fields.raw(), name, false, ReadSpaceRecords)};
}

std::vector<Orientation> ReadOrientations(const Platform::LayoutFields& fields, std::string_view name) {
  return ReadRecords<Orientation>(fields.raw(), name, false, ReadOrientation);
}

HandOrientation ReadHand(const Platform::LayoutFields& fields, std::string_view name, HandOrientation fallback) {
  fields.raw().OptionalName(name, fallback, kHands);
  return fallback;
}

}  // namespace Tessary::Controller
