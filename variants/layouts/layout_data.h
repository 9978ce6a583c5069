#pragma once
// One card layout of a layout-based variant: its slots in deal and drawing
// order, whether it is dealt first on a new table, and its preview picture.
//
// Invariants of a layout that a table deals (ValidateLayout checks them):
// slot ids are unique and at least 1; a slot's OverlapsId names only slots
// of the next lower layer (Layer - 1); Infos is ordered by descending Layer
// (back first, so later slots draw in front); the slot count fits the deck.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/sprite_set.h"
#include "variants/layouts/card_position_info.h"

namespace Tessary::Controller {

class LayoutData {
 public:
  LayoutData() : DefaultInfo(std::make_shared<CardPositionInfo>()) {}
  LayoutData(const LayoutData&) = default;
  LayoutData(LayoutData&&) = default;
  LayoutData& operator=(const LayoutData&) = default;
  LayoutData& operator=(LayoutData&&) = default;
  virtual ~LayoutData() = default;

  // Identity of the layout within its container.
  std::int32_t LayoutId = 0;
  // Dealt first on a new table.
  bool IsDefault = false;
  // Shown in the layout switching list; may be null.
  Platform::SpritePtr Preview;
  // The slots. Index 0 receives the first layout card and draws lowest.
  // Cards of a deal share these records, so they are never changed while a
  // deal uses them.
  std::vector<std::shared_ptr<CardPositionInfo>> Infos;
  // Id 0 at the origin: what the lookups give when nothing matches.
  std::shared_ptr<CardPositionInfo> DefaultInfo;

  // The first slot with that id, or DefaultInfo.
  const std::shared_ptr<CardPositionInfo>& GetInfoById(int id) const;
  // The slot at that index, or DefaultInfo past the end.
  const std::shared_ptr<CardPositionInfo>& GetInfoByIndex(int positionIndex) const;
};

// The record types of the two containers; they only tell the containers apart.
class TripeaksLayoutData final : public LayoutData {};
class PyramidLayoutData final : public LayoutData {};

}  // namespace Tessary::Controller
