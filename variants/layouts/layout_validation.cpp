/*
 * Refuses a layout at its first broken rule, and separately works out from positions which slots
 * cover a given one. The passes of ValidateLayout depend on their order: ids are gathered into a
 * map, each overlap id is then looked up there, and only afterwards are the overlap links followed
 * and their layers compared. Those later passes use at(), which would throw on an unknown id.
 * CoveringSlotIds reads no OverlapsId, so its result can be set against the stored lists.
 */
#include "variants/layouts/layout_validation.h"

#include <map>
#include <string>

namespace Tessary::Controller {
namespace {

// Gives each message its place. For container "Pyramid" and LayoutId 3 a text begins "Pyramid
// layout 3: ", or "Pyramid layout 3, slot 5: " when a slot is at fault.
class Refusal {
 public:
  Refusal(std::string_view containerName, const LayoutData& layout)
      : _prefix(std::string(containerName) + " layout " + std::to_string(layout.LayoutId)) {}

  Platform::Status Layout(const std::string& what) const { return Platform::Status::Fail(_prefix + ": " + what); }
  Platform::Status Slot(const CardPositionInfo& slot, const std::string& what) const {
    return Platform::Status::Fail(_prefix + ", slot " + std::to_string(slot.Id) + ": " + what);
  }

 private:
  std::string _prefix;
};

// Slot id -> the slot, after the ids have been found unique.
using SlotsById = std::map<std::int32_t, const CardPositionInfo*>;

// Follows OverlapsId from `slot` depth first; a slot met again on the path
// closes a cycle, which `path` then spells out.
bool LeadsBack(const CardPositionInfo& slot, const SlotsById& slots, std::map<std::int32_t, int>& state,
               std::vector<std::int32_t>& path) {
  enum { kOnPath = 1, kDone = 2 };
  state[slot.Id] = kOnPath;
  path.push_back(slot.Id);
  if (slot.OverlapsId) {
    for (std::int32_t above : *slot.OverlapsId) {
      // A slot not yet visited has no entry; operator[] adds one with 0, which matches neither
      // mark.
      const int seen = state[above];
      if (seen == kOnPath) {
        // The repeated id ends the path, so the caller finds the slot on the cycle at path.back().
        // Starting at 1 with links 1 to 3, 3 to 4 and 4 to 3, the path becomes 1, 3, 4, 3 and slot
        // 3 is reported.
        path.push_back(above);
        return true;
      }
      // A finished slot is known to lead into no cycle, so one that covers several others is
      // explored once.
      if (seen == kDone) continue;
      if (LeadsBack(*slots.at(above), slots, state, path)) return true;
    }
  }
  // Leaving the path matters: the slot may be met again through another branch, which is no cycle.
  state[slot.Id] = kDone;
  path.pop_back();
  return false;
}

std::string Spelled(const std::vector<std::int32_t>& path) {
  std::string text;
  for (std::int32_t id : path) text += (text.empty() ? "" : " -> ") + std::to_string(id);
  return text;
}

// The card's rectangle around its centre, trimmed by a tenth of the width at each side and a
// twentieth of the height at top and bottom, so a slight overlap does not count. A 100 by 140 card
// at the origin spans about -40 to 40 and -63 to 63; at equal Y, a second card 70 to the right
// intersects it and one 90 to the right does not.
struct Outline {
  float left, right, bottom, top;
  Outline(const CardPosition& at, Platform::Vector2 card)
      : left(at.X - 0.5f * card.x + 0.1f * card.x),
        right(at.X + 0.5f * card.x - 0.1f * card.x),
        bottom(at.Y - 0.5f * card.y + 0.05f * card.y),
        top(at.Y + 0.5f * card.y - 0.05f * card.y) {}
  bool Intersects(const Outline& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
};

}  // namespace

Platform::Status ValidateLayout(const LayoutData& layout, std::string_view containerName, int maxSlots) {
  const Refusal refuse(containerName, layout);
  const int count = static_cast<int>(layout.Infos.size());
  if (count == 0) return refuse.Layout("it has no slots");
  if (count > maxSlots)
    return refuse.Layout(std::to_string(count) + " slots; at most " + std::to_string(maxSlots) + " fit the deck");

  SlotsById slots;
  for (int index = 0; index < count; ++index) {
    const CardPositionInfo* slot = layout.Infos[static_cast<std::size_t>(index)].get();
    if (slot == nullptr) return refuse.Layout("slot index " + std::to_string(index) + " holds no slot record");
    if (slot->Id < 1) return refuse.Slot(*slot, "slot ids are 1 or more (slot index " + std::to_string(index) + ")");
    if (!slots.emplace(slot->Id, slot).second) return refuse.Slot(*slot, "the id is used by two slots");
  }

  const CardPositionInfo* previous = nullptr;
  for (const std::shared_ptr<CardPositionInfo>& each : layout.Infos) {
    const CardPositionInfo& slot = *each;
    // Equal layers may follow each other: 2, 2, 1 passes, while 1, 2 is refused at the second
    // slot.
    if (previous != nullptr && slot.Layer > previous->Layer)
      return refuse.Slot(slot, "layer " + std::to_string(slot.Layer) + " comes after slot " +
                                   std::to_string(previous->Id) + " of layer " + std::to_string(previous->Layer) +
                                   "; slots go from the highest layer to the lowest");
    previous = &slot;
    if (!slot.OverlapsId) continue;
    for (std::int32_t above : *slot.OverlapsId)
      if (slots.find(above) == slots.end())
        return refuse.Slot(slot, "OverlapsId names slot " + std::to_string(above) + ", which is not in the layout");
  }

  // Shared by all the starting slots, so work done from one start is not repeated from the next.
  std::map<std::int32_t, int> state;
  for (const std::shared_ptr<CardPositionInfo>& each : layout.Infos) {
    std::vector<std::int32_t> path;
    if (LeadsBack(*each, slots, state, path))
      return refuse.Slot(*slots.at(path.back()), "OverlapsId leads back to the slot itself (" + Spelled(path) + ")");
  }

  // Any cycle would also break this layer rule, since layers would have to keep falling around it.
  // Checking cycles first gives the message that spells out the loop.
  for (const std::shared_ptr<CardPositionInfo>& each : layout.Infos) {
    const CardPositionInfo& slot = *each;
    if (!slot.OverlapsId) continue;
    for (std::int32_t above : *slot.OverlapsId) {
      const CardPositionInfo& cover = *slots.at(above);
      if (cover.Layer != slot.Layer - 1)
        return refuse.Slot(slot, "OverlapsId names slot " + std::to_string(above) + " of layer " +
                                     std::to_string(cover.Layer) + "; a slot of layer " + std::to_string(slot.Layer) +
                                     " is covered only by slots of layer " + std::to_string(slot.Layer - 1));
    }
  }
  return Platform::Status::Ok();
}

std::vector<std::int32_t> CoveringSlotIds(const LayoutData& layout, const CardPositionInfo& slot,
                                          Platform::Vector2 cardSize) {
  std::vector<std::int32_t> ids;
  const Outline own(slot.AnchoredPos, cardSize);
  for (const std::shared_ptr<CardPositionInfo>& each : layout.Infos) {
    // The slot itself is passed over too, as its own layer never equals Layer - 1. The ids come
    // out in the order of Infos.
    if (!each || each->Layer != slot.Layer - 1) continue;
    if (own.Intersects(Outline(each->AnchoredPos, cardSize))) ids.push_back(each->Id);
  }
  return ids;
}

}  // namespace Tessary::Controller
