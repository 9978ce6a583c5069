/*
 * Converts between the JSON text of a layouts file and LayoutData records. ReadLayoutsFile and
 * ParseLayoutsFile differ just in where the text comes from; both end in ReadParsed, which fails
 * the whole result on a bad version or layouts list and then gives each entry to ReadLayout.
 * LayoutsFileText goes the other way and writes the fields the readers expect, so a change to the
 * format has to be made on both sides.
 */
#include "variants/layouts/layouts_file.h"

#include <array>
#include <charconv>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/ui/content_reader.h"

namespace Tessary::Controller {
namespace {

using Platform::ContentObject;
using Platform::ContentReader;
using Platform::ContentValue;
using Platform::ContentJson;

// Both the number written and the one version ReadParsed accepts, so raising it makes existing
// files unreadable until they are rewritten.
constexpr int kFormatVersion = 1;

// [x, y] or [x, y, z].
bool ReadPosition(const ContentObject& slot, CardPosition& out) {
  const std::optional<ContentValue> member = slot.Member("position");
  if (!member) {
    slot.MissingField("position");
    return false;
  }
  // An array of exactly three takes the z path; everything else, a wrong type included, is left
  // for the two-number read below to accept or refuse. [10, 20] becomes (10, 20, 0).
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
  if (slot.Has("overlaps")) {
    // An empty "overlaps" gives a non-null, empty vector, while an absent one leaves OverlapsId as
    // constructed, so users of the list must cope with both.
    info->OverlapsId = std::make_shared<std::vector<std::int32_t>>();
    for (const ContentValue& item : slot.List("overlaps", true)) {
      int id = 0;
      if (!Platform::ReadValue(reader, item, id)) return nullptr;
      info->OverlapsId->push_back(id);
    }
  }
  slot.WarnUnknownFields();
  // A fault met while taking the list has no return value to test above, so the reader's state has
  // the last word.
  return reader.Failed() ? nullptr : info;
}

// Carries the preview text beside the layout, because LayoutData::Preview takes the resolved
// sprite and not the reference.
struct ReadEntry {
  LayoutData layout;
  std::string preview;
};

// One layout entry on its own reader, so its fault stays its own.
Platform::Result<ReadEntry> ReadLayout(std::string_view fileName, const ContentValue& value,
                                       const Platform::UiAssets* assets) {
  ContentReader reader{std::string(fileName)};
  ContentObject entry(reader, value);
  ReadEntry read;
  LayoutData& layout = read.layout;
  // The results are not tested one by one: the reader.Failed() check after the slots covers them
  // together, so a missing id does not stop the slots from being read.
  entry.Required("id", layout.LayoutId);
  entry.Optional("default", layout.IsDefault);
  std::string& preview = read.preview;
  entry.Optional("preview", preview);
  for (const ContentValue& item : entry.List("slots", true)) {
    std::shared_ptr<CardPositionInfo> slot = ReadSlot(reader, item);
    // One bad slot ends the entry; the layout is then refused as a whole rather than kept a slot
    // short.
    if (!slot) break;
    layout.Infos.push_back(std::move(slot));
  }
  entry.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();

  // Reached only once the entry has read without a fault, and a failure here is a warning, so a
  // bad preview does not cost the layout.
  if (!preview.empty() && assets != nullptr) {
    Platform::Result<Platform::SpritePtr> sprite = assets->ResolveSprite(preview);
    if (sprite)
      layout.Preview = *sprite;
    else
      reader.Warn(entry.PointerTo("preview"), sprite.error() + "; the layout has no preview");
  }
  return read;
}

Platform::Result<LayoutsFile> ReadParsed(ContentReader& reader, const ContentJson& json, const Platform::UiAssets* assets) {
  ContentObject top(reader, ContentValue{&json, ""});
  int version = 0;
  // A version of 2 fails with "version 2 is not 1"; a missing one is left to Required, so it is
  // not reported a second time.
  if (top.Required("version", version) && version != kFormatVersion)
    top.Fail("version", "version " + std::to_string(version) + " is not " + std::to_string(kFormatVersion));
  const std::vector<ContentValue> entries = top.List("layouts", true);
  top.WarnUnknownFields();
  // Must come before the entries are read, so that a file of another version yields no partial
  // result.
  if (reader.Failed()) return reader.ToStatus();

  LayoutsFile file;
  for (const ContentValue& entry : entries) {
    Platform::Result<ReadEntry> layout = ReadLayout(reader.File(), entry, assets);
    if (layout) {
      // The two pushes belong together: index i must mean the same layout in both lists. For
      // entries good, bad, good each list ends with two items and Refused with one.
      file.Layouts.push_back(std::move(layout->layout));
      file.PreviewReferences.push_back(std::move(layout->preview));
    } else
      file.Refused.push_back(layout.error());
  }
  return file;
}

// The shortest text that reads back as the same float.
std::string Number(float value) {
  // to_chars without a precision picks the shortest exact form, 0.1f giving "0.1", and does not
  // depend on the locale.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void WriteSlot(const CardPositionInfo& slot, std::string& out) {
  out += "        { \"id\": " + std::to_string(slot.Id) + ", \"layer\": " + std::to_string(slot.Layer) +
         ", \"position\": [" + Number(slot.AnchoredPos.X) + ", " + Number(slot.AnchoredPos.Y);
  // ReadPosition fills in 0 for a missing z, so leaving it out loses nothing.
  if (slot.AnchoredPos.Z != 0.0f) out += ", " + Number(slot.AnchoredPos.Z);
  out += "]";
  // An open slot's list is left out, as the shipped files leave it out: absent and [] read alike.
  if (slot.OverlapsId && !slot.OverlapsId->empty()) {
    out += ", \"overlaps\": [";
    for (std::size_t i = 0; i < slot.OverlapsId->size(); ++i)
      out += (i > 0 ? ", " : "") + std::to_string((*slot.OverlapsId)[i]);
    out += "]";
  }
  out += " }";
}

}  // namespace

// Each entry's Layout must be non-null, as it is dereferenced untested.
std::string LayoutsFileText(const std::vector<LayoutsFileEntry>& entries) {
  std::string out = "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"layouts\": [";
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const LayoutData& layout = *entries[e].Layout;
    out += e > 0 ? ",\n" : "\n";
    out += "    { \"id\": " + std::to_string(layout.LayoutId);
    if (layout.IsDefault) out += ", \"default\": true";
    // Passing the reference through the JSON library escapes quotes and backslashes in it.
    if (!entries[e].Preview.empty()) out += ", \"preview\": " + nlohmann::json(entries[e].Preview).dump();
    out += ",\n      \"slots\": [";
    // A flag and not the index decides on the comma, because null slots are skipped: with slot 0
    // null, an index test would put a comma before the first slot written.
    bool first = true;
    for (const std::shared_ptr<CardPositionInfo>& slot : layout.Infos) {
      if (!slot) continue;
      out += first ? "\n" : ",\n";
      first = false;
      WriteSlot(*slot, out);
    }
    out += first ? "] }" : "\n      ] }";
  }
  out += entries.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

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
