#pragma once
// The checks a layout passes before a table deals it. A refusal names the
// container, the layout and the slot ("TripeaksLayouts layout 2, slot 14:
// OverlapsId names slot 40, which is not in the layout").

#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "variants/layouts/layout_data.h"

namespace Tessary::Controller {

// Slot ids unique and at least 1; every OverlapsId entry names a slot of the
// layout, never leads back to the slot itself, and names a slot of the next
// lower layer; Infos ordered by descending Layer; 1 to maxSlots slots.
Platform::Status ValidateLayout(const LayoutData& layout, std::string_view containerName, int maxSlots);

// The ids of the slots that cover `slot` as the authoring tool works them
// out: every slot of the next lower layer whose card outline, shrunk as in
// the drop test (10 % of the width on each side, 5 % of the height at top
// and bottom), intersects the slot's own, in slot order.
std::vector<std::int32_t> CoveringSlotIds(const LayoutData& layout, const CardPositionInfo& slot,
                                          Platform::Vector2 cardSize);

}  // namespace Tessary::Controller
