#pragma once
// The editor's undo: a snapshot of every slot before each edit. A snapshot
// copies each slot's id, layer and position and shares its overlap list
// (the restore rebuilds every list anyway). States live from the first edit
// after a load until the next load; there is no limit on their number.

#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "tools/layout_editor/layout_card.h"
#include "variants/layouts/card_position_info.h"

namespace Tessary::Controller {

struct UndoToolState {
  std::vector<CardPositionInfo> State;
};

class UndoTool {
 public:
  std::optional<std::vector<UndoToolState>> States;

  void RegisterUndoState(const std::vector<Platform::Ref<LayoutCard>>& cards);
  // Restores the last state through the open editor and drops it.
  void Undo();
  void Clear() { States.reset(); }
};

}  // namespace Tessary::Controller
