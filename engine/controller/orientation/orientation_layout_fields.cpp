/*
 * Decodes orientation records from layout content into Orientation values. ReadOrientations passes
 * ReadOrientation to ReadLayoutRecords as the reader for one record, and that in turn passes
 * ReadElement for the nested "elements". Names become enum values through fixed tables, and a
 * reader returns false to refuse its record. ReadHand uses the same hand table for a single field.
 */
#include "engine/controller/orientation/orientation_layout_fields.h"

#include <optional>
#include <string>

#include "engine/controller/cards/table_layout_fields.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/layout_decoders.h"

namespace Tessary::Controller {

using Model::Enum::HandOrientation;
using Platform::ContentObject;
using Platform::NameTable;

namespace {

// The names are matched against layout text, so changing one here breaks the layouts that use it.
constexpr NameTable<HandOrientation, 2> kHands{{"RIGHT", HandOrientation::RIGHT}, {"LEFT", HandOrientation::LEFT}};
constexpr NameTable<Platform::AspectMode, 5> kAspectModes{
    {"None", Platform::AspectMode::None},
    {"WidthControlsHeight", Platform::AspectMode::WidthControlsHeight},
    {"HeightControlsWidth", Platform::AspectMode::HeightControlsWidth},
    {"FitInParent", Platform::AspectMode::FitInParent},
    {"EnvelopeParent", Platform::AspectMode::EnvelopeParent}};

bool ReadElement(const ContentObject& record, OrientationElement& out) {
  std::string key;
  // A key is required here, unlike in HandOrientationElement, where it may be left out.
  if (!record.Required("key", key)) return false;
  const std::optional<OrientationElementKey> parsed = OrientationElementKeyFromName(key);
  if (!parsed) {
    record.Fail("key", "\"" + key + "\" is not a pile area key");
    return false;
  }
  out.Key = *parsed;
  // The chain stops at the first field that fails, so `out` may be partly filled when this returns
  // false. Anchors, pivot and position may be omitted and then keep the defaults of
  // OrientationElement; only the size must be given.
  return record.Optional("anchorMin", out.Anchor.Min) && record.Optional("anchorMax", out.Anchor.Max) &&
         record.Optional("pivot", out.Pivot.Value) && record.Optional("position", out.Position.Value) &&
         record.Required("size", out.Size.Value);
}

bool ReadOrientation(const ContentObject& record, Orientation& out) {
  if (!record.OptionalName("screen", out.ScrOrientation, kOrientationScreens) ||
      !record.OptionalName("hand", out.Hand, kHands) || !record.OptionalName("aspectMode", out.AspectMode, kAspectModes))
    return false;
  out.Elements = ReadLayoutRecords<OrientationElement>(record, "elements", true, ReadElement);
  // ReadLayoutRecords returns the list and not a success flag, so a failure inside the elements is
  // found by asking the reader.
  return !record.Reader().Failed();
}

}  // namespace

std::vector<Orientation> ReadOrientations(const Platform::LayoutFields& fields, std::string_view name) {
  return ReadLayoutRecords<Orientation>(fields.raw(), name, false, ReadOrientation);
}

HandOrientation ReadHand(const Platform::LayoutFields& fields, std::string_view name, HandOrientation fallback) {
  // The by-value parameter doubles as the output: a name found in the layout overwrites it, and
  // without one the caller's fallback comes back unchanged.
  fields.raw().OptionalName(name, fallback, kHands);
  return fallback;
}

}  // namespace Tessary::Controller
