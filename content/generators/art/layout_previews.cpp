/*
 * Turns authored layout files into small pictures, one per layout, and writes them as one sprite
 * set per variant. Each file is parsed and checked, its slots are collected, and the preview
 * scales their common bounds to fit a fixed canvas before painting the cards from the lowest layer
 * up. A set is written only after every layout in its file has passed the checks.
 */
#include "content/generators/art/layout_previews.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/generators/art/painter.h"
#include "content/generators/art/sprite_sheet.h"

namespace ArtGen {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
// A slot's card in layout units (the tables' layout card size).
constexpr float kCardW = 111, kCardH = 157;

// Holds the centre of a card in layout units, with y growing upwards; higher layers are painted
// over lower ones.
struct Slot {
  int layer = 0;
  float x = 0, y = 0;
};

// Takes the slots by value because it sorts them.
Canvas Preview(std::vector<Slot> slots) {
  Canvas canvas(kWidth, kHeight);
  Painter p(canvas, Frame{});
  p.RoundRect({2, 2, kWidth - 2.0f, kHeight - 2.0f}, 14, Hex(0x176B3A));
  // Without slots there are no bounds to scale by, so only the green background is returned.
  if (slots.empty()) return canvas;
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const Slot& s : slots) {
    minX = std::min(minX, s.x - kCardW / 2);
    maxX = std::max(maxX, s.x + kCardW / 2);
    minY = std::min(minY, s.y - kCardH / 2);
    maxY = std::max(maxY, s.y + kCardH / 2);
  }
  constexpr float kMargin = 12;
  // The tighter axis decides, which keeps the cards' proportions. A single card gives min(216 /
  // 111, 136 / 157) = 0.866, so it is 136 pixels tall and is centred across the width.
  const float scale = std::min((kWidth - 2 * kMargin) / (maxX - minX), (kHeight - 2 * kMargin) / (maxY - minY));
  const float offsetX = (kWidth - (maxX - minX) * scale) / 2, offsetY = (kHeight - (maxY - minY) * scale) / 2;
  // A stable sort keeps the file's order within a layer, so overlapping cards of equal layer
  // always stack the same way.
  std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.layer < b.layer; });
  for (const Slot& s : slots) {
    // Layout positions grow upwards; the canvas grows downwards.
    const float left = offsetX + (s.x - kCardW / 2 - minX) * scale;
    // Measuring down from maxY flips the axis: the highest card's top edge lands exactly on
    // offsetY.
    const float top = offsetY + (maxY - (s.y + kCardH / 2)) * scale;
    const Box card{left, top, left + kCardW * scale, top + kCardH * scale};
    p.RoundRect(card, 2.5f, Hex(0xFAFAF5));
    p.RoundRectOutline(card, 2.5f, 1.0f, Hex(0x3A4A40));
  }
  return canvas;
}

Platform::Status WriteFile(const std::string& out, const std::string& path, const std::string& variant) {
  std::ifstream file(path);
  // With exceptions turned off, a missing or malformed file yields a discarded value, which the
  // next check turns into a failed status.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.contains("layouts") || !json["layouts"].is_array())
    return Platform::Status::Fail(path + ": not a layouts file");
  std::vector<NamedSprite> sprites;
  for (const nlohmann::json& layout : json["layouts"]) {
    if (!layout.contains("id") || !layout["id"].is_number_integer() || !layout.contains("slots"))
      return Platform::Status::Fail(path + ": a layout needs an id and slots");
    std::vector<Slot> slots;
    for (const nlohmann::json& slot : layout["slots"]) {
      if (!slot.contains("position") || !slot["position"].is_array() || slot["position"].size() != 2)
        return Platform::Status::Fail(path + ": a slot needs a position");
      slots.push_back({slot.value("layer", 0), slot["position"][0].get<float>(), slot["position"][1].get<float>()});
    }
    sprites.push_back({"layout" + std::to_string(layout["id"].get<int>()), Preview(std::move(slots)), {}});
  }
  return WriteSpriteSet(out, "layouts_" + variant, sprites);
}

}  // namespace

// The first failure ends the run, so a bad pyramid file still leaves the tripeaks set written.
Platform::Status WriteLayoutPreviews(const std::string& out, const std::string& layoutsFolder) {
  if (Platform::Status written = WriteFile(out, layoutsFolder + "/TripeaksLayouts.json", "tripeaks"); !written)
    return written;
  return WriteFile(out, layoutsFolder + "/PyramidLayouts.json", "pyramid");
}

}  // namespace ArtGen
