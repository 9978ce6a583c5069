#pragma once
// Moves every slot of the layout by one step in one direction.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

enum class MoveAllDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

class MoveAllTool {
 public:
  static Platform::Vector2 UnitVector(MoveAllDirection direction);
  // Each slot's whole-number position plus the vector; overlap lists stay as they are.
  void MoveAll(const std::vector<Platform::Ref<LayoutCard>>& cards, Platform::Vector2 vector) const;
};

}  // namespace Tessary::Controller
