#pragma once
// One slot of a card layout: where a card lies on the table's canvas, its
// depth layer, and the slots lying on top of it. A card in a slot is open
// only when none of the slots in OverlapsId still holds a card.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/controller/cards/card_position.h"
#include "platform/core/math.h"

namespace Tessary::Controller {

struct CardPositionInfo {
  // Depth layer; a smaller layer lies in front: a slot of layer L covers
  // slots of layer L + 1.
  std::int32_t Layer = 0;
  // The slot's identity within its layout, 1 or more; 0 marks a card that
  // lies in no layout slot.
  std::int32_t Id = 0;
  // Anchored position on the table's canvas; Z is carried, not used for placement.
  CardPosition AnchoredPos;
  // Ids of the slots lying on top of this one; null when the slot has no
  // list. Copies share the list (a slot record and its copies see one list).
  std::shared_ptr<std::vector<std::int32_t>> OverlapsId;

  CardPositionInfo() = default;
  explicit CardPositionInfo(std::int32_t id) : Id(id) {}
  CardPositionInfo(std::int32_t id, Platform::Vector3 position) : Id(id), AnchoredPos(position) {}

  // "ID:5 L:2 X:12.5 Y:-40 O:3|4".
  std::string ToOneLineFormat() const;
  // The same five parts, one per line.
  std::string ToInterpolatedFormat() const;
};

}  // namespace Tessary::Controller
