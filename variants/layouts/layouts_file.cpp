/*
 * Turns layouts JSON, from a path or from text, into a LayoutsFile. Both entry points parse into a
 * ContentJson and hand it to ReadParsed, which reads the version and the list of entries on one
 * reader and then gives each entry to ReadLayout. A failure on that first reader ends the whole
 * read, while a failure inside an entry becomes one message in Refused and the next entry is still
 * read.
 */
#include "variants/layouts/layouts_file.h"

#include <array>
#include <memory>

#include "platform/core/log.h"
#include "platform/ui/content_reader.h"

namespace Tessary::Controller {
namespace {

using Platform::ContentObject;
using Platform::ContentReader;
using Platform::ContentValue;
using Platform::ContentJson;

constexpr int kFormatVersion = 1;

// [x, y] or [x, y, z].
bool ReadPosition(const ContentObject& slot, CardPosition& out) {
  const std::optional<ContentValue> member = slot.Member("position");
  if (!member) {
    slot.MissingField("position");
    return false;
  }
  // Only an array of exactly three takes this branch; every other value goes to the two-number
  // read below, which decides whether it fits. [3, 4] becomes (3, 4, 0).
  if (member->value->is_array() && member->value->size() == 3) {
    std::array<float, 3> xyz{};
    if (!Platform::ReadValue(slot.Reader(), *member, xyz)) return false;
    out = CardPosition(Platform::Vector3(xyz[0], xyz[1], xyz[2]));
    return true;
  }
  std::array<float, 2> xy{};
  if (!Platform::ReadValue(slot.Reader(), *member, xy)) return false;
  out = CardPosition(Platform::Vector3(xy[0], xy[1], 0.0f));
  return true;
}

std::shared_ptr<CardPositionInfo> ReadSlot(ContentReader& reader, const ContentValue& value) {
  ContentObject slot(reader, value);
  auto info = std::make_shared<CardPositionInfo>();
  if (!slot.Required("id", info->Id) || !slot.Required("layer", info->Layer) || !ReadPosition(slot, info->AnchoredPos))
    return nullptr;
  // Without the field OverlapsId keeps its initial value; an empty list gives an allocated, empty
  // vector instead.
  if (slot.Has("overlaps")) {
    info->OverlapsId = std::make_shared<std::vector<std::int32_t>>();
    for (const ContentValue& item : slot.List("overlaps", true)) {
      int id = 0;
      if (!Platform::ReadValue(reader, item, id)) return nullptr;
      info->OverlapsId->push_back(id);
    }
  }
  slot.WarnUnknownFields();
  // The reader is shared by all slots of the entry, so a failure recorded on it anywhere so far
  // also gives null.
  return reader.Failed() ? nullptr : info;
}

// One layout entry on its own reader, so its fault stays its own.
Platform::Result<LayoutData> ReadLayout(std::string_view fileName, const ContentValue& value,
                                        const Platform::UiAssets* assets) {
  ContentReader reader{std::string(fileName)};
  ContentObject entry(reader, value);
  LayoutData layout;
  // The results of these reads are not looked at one by one: the reader remembers a failure, and
  // the check after the slots turns it into the refusal.
  entry.Required("id", layout.LayoutId);
  entry.Optional("default", layout.IsDefault);
  std::string preview;
  entry.Optional("preview", preview);
  for (const ContentValue& item : entry.List("slots", true)) {
    std::shared_ptr<CardPositionInfo> slot = ReadSlot(reader, item);
    if (!slot) break;
    layout.Infos.push_back(std::move(slot));
  }
  entry.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();

  if (!preview.empty() && assets != nullptr) {
    Platform::Result<Platform::SpritePtr> sprite = assets->ResolveSprite(preview);
    if (sprite)
      layout.Preview = *sprite;
    else
      reader.Warn(entry.PointerTo("preview"), sprite.error() + "; the layout has no preview");
  }
  return layout;
}

Platform::Result<LayoutsFile> ReadParsed(ContentReader& reader, const ContentJson& json, const Platform::UiAssets* assets) {
  // The value holds the address of json, so the caller's document has to outlive this call; both
  // callers keep it as a local.
  ContentObject top(reader, ContentValue{&json, ""});
  int version = 0;
  // The comparison runs only once a version was read, so a missing one is not also reported as
  // "version 0 is not 1".
  if (top.Required("version", version) && version != kFormatVersion)
    top.Fail("version", "version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion));
  const std::vector<ContentValue> entries = top.List("layouts", true);
  top.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();

  LayoutsFile file;
  for (const ContentValue& entry : entries) {
    Platform::Result<LayoutData> layout = ReadLayout(reader.File(), entry, assets);
    if (layout)
      file.Layouts.push_back(std::move(*layout));
    else
      file.Refused.push_back(layout.error());
  }
  return file;
}

}  // namespace

Platform::Result<LayoutsFile> ReadLayoutsFile(const std::string& path, const Platform::UiAssets* assets) {
  ContentReader reader{path};
  ContentJson json;
  if (!reader.ParseFile(json)) return reader.ToStatus();
  return ReadParsed(reader, json, assets);
}

Platform::Result<LayoutsFile> ParseLayoutsFile(std::string_view fileName, std::string_view text,
                                               const Platform::UiAssets* assets) {
  ContentReader reader{std::string(fileName)};
  ContentJson json;
  if (!reader.Parse(text, json)) return reader.ToStatus();
  return ReadParsed(reader, json, assets);
}

}  // namespace Tessary::Controller
