/*
 * Measures the children of row, column and grid layout groups and places them in the group's
 * rectangle. Axis 0 is x and axis 1 is y throughout, so one body of code serves both directions.
 * Measuring folds the children, or the cells, into minimum, preferred and flexible totals for one
 * axis; placing splits the group's current size and hands a position to PlaceChild. A grid's
 * columns can depend on its width, so it places both axes in the vertical pass and needs the width
 * settled by then.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"

namespace Platform {
namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Relies on TextAnchor numbering its nine values row by row, left to right. Index 5 gives 5 % 3 =
// 2, so 1.0 on x, and 5 / 3 = 1, so 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int index = static_cast<int>(_childAlignment);
  const int step = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::Size(int axis) const { return Along(transform().size(), axis); }

// `required` excludes padding. With size 200, padding 10 + 10, required 100 and centre alignment,
// the surplus is 80 and the start 10 + 40 = 50. A negative surplus makes the block overflow on the
// side away from its alignment.
float LayoutGroup::StartOffset(int axis, float required) const {
  const float surplus = Size(axis) - (required + Padding(axis));
  return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const SceneObject& child, int axis) const {
  LayoutSizes sizes;
  if (Controls(axis)) {
    sizes = GetLayoutSizes(child, axis);
  } else {
    // A child that keeps its own size reports it as both minimum and preferred, so the row or
    // column cannot plan to shrink it.
    const float own = Along(child.transform().size(), axis);
    sizes = LayoutSizes{own, own, 0};
  }
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::LayoutSizesAlong(int axis) const {
  // True when the axis runs across the stacking direction: y for a row, x for a column.
  const bool across = _vertical != (axis == 1);
  const float padding = Padding(axis);
  LayoutSizes total{padding, padding, 0};
  const std::vector<SceneObject*> children = LayoutChildren(sceneObject());
  for (const SceneObject* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    if (across) {
      // Across the stack the largest child decides. Padding is added to each candidate because the
      // total already contains it.
      total.min = std::max(total.min, s.min + padding);
      total.preferred = std::max(total.preferred, s.preferred + padding);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + _spacing;
      total.preferred += s.preferred + _spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop added one gap per child, but n children have only n - 1 gaps between them.
  if (!across && !children.empty()) {
    total.min -= _spacing;
    total.preferred -= _spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  std::vector<SceneObject*> children = LayoutChildren(sceneObject());
  if (_reverse) std::reverse(children.begin(), children.end());
  const float size = Size(axis);
  const bool across = _vertical != (axis == 1);
  const bool control = Controls(axis);
  if (across) {
    const float inner = size - Padding(axis);
    for (SceneObject* child : children) {
      const LayoutSizes s = ChildSizes(*child, axis);
      // A flexible child fills the inner room and others stop at their preferred size. With inner
      // 80, minimum 10 and preferred 50, the slot is 80 or 50.
      const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        PlaceChild(child->transform(), axis, start, &required);
      } else {
        const float offset = (required - Along(child->transform().size(), axis)) * AlignmentOnAxis(axis);
        PlaceChild(child->transform(), axis, start + offset);
      }
    }
    return;
  }
  const LayoutSizes total = LayoutSizesAlong(axis);
  float pos = PaddingStart(axis);
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      // No child takes the surplus, so the whole block is aligned instead. StartOffset adds
      // padding itself, hence the subtraction.
      pos = StartOffset(axis, total.preferred - Padding(axis));
    } else {
      perFlexible = surplus / total.flexible;
    }
  }
  // Short of room, all children move the same fraction from minimum to preferred: totals 100 and
  // 200 in a size of 150 give 0.5. Equal totals would divide by zero, so they use 0.
  const float minToPreferred =
      total.min == total.preferred ? 0.0f : std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (SceneObject* child : children) {
    const LayoutSizes s = ChildSizes(*child, axis);
    const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
    if (control) {
      PlaceChild(child->transform(), axis, pos, &childSize);
    } else {
      const float offset = (childSize - Along(child->transform().size(), axis)) * AlignmentOnAxis(axis);
      PlaceChild(child->transform(), axis, pos + offset);
    }
    pos += childSize + _spacing;
  }
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
  auto fits = [&](int axis) {
    // Each cell is counted with one gap, so the room gets one extra gap too: width 320, cell 100
    // and gap 10 give 330 / 110 = 3.
    const float cell = Along(_cellSize, axis) + Along(_spacing, axis);
    if (cell <= 0) return std::max(count, 1);
    // The small allowance keeps an exact fit from losing a cell to rounding.
    const float room = Size(axis) - Padding(axis) + Along(_spacing, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / cell)));
  };
  switch (_constraint) {
    case GridConstraint::FixedColumnCount:
      columns = _constraintCount;
      // Division rounded up: 7 children in 3 columns need 9 / 3 = 3 rows.
      rows = (count + columns - 1) / columns;
      break;
    case GridConstraint::FixedRowCount:
      rows = _constraintCount;
      columns = (count + rows - 1) / rows;
      break;
    case GridConstraint::Flexible:
      columns = fits(0);
      rows = fits(1);
      break;
  }
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
}

LayoutSizes GridLayoutGroup::LayoutSizesAlong(int axis) const {
  const int count = static_cast<int>(LayoutChildren(sceneObject()).size());
  int minCells = 1;
  int preferredCells = 1;
  if (axis == 0) {
    if (_constraint == GridConstraint::FixedColumnCount) {
      minCells = preferredCells = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
      minCells = preferredCells = (count + _constraintCount - 1) / _constraintCount;
    } else {
      // With free columns the preferred shape is close to square: 10 children ask for 4 columns,
      // while the minimum stays at one.
      preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
  } else {
    int columns = 1;
    int rows = 1;
    // The height follows from the columns that fit the current width, so this answer is valid only
    // after the width is set.
    CellCounts(count, columns, rows);
    minCells = preferredCells =
        _constraint == GridConstraint::FixedRowCount ? _constraintCount : (count + columns - 1) / columns;
  }
  auto extent = [&](int cells) {
    cells = std::max(cells, 1);
    return Padding(axis) + (Along(_cellSize, axis) + Along(_spacing, axis)) * static_cast<float>(cells) -
           Along(_spacing, axis);
  };
  return LayoutSizes{extent(minCells), extent(preferredCells), 0};
}

void GridLayoutGroup::SetLayoutVertical() {
  const std::vector<SceneObject*> children = LayoutChildren(sceneObject());
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  int columns = 1;
  int rows = 1;
  CellCounts(count, columns, rows);
  const bool horizontalFirst = _startAxis == GridAxis::Horizontal;
  const int perLine = horizontalFirst ? columns : rows;
  const int lines = (count + perLine - 1) / perLine;
  // Only occupied columns and rows count towards the aligned block: 2 children in a 5-column grid
  // are centred as 2 columns.
  const int usedColumns = horizontalFirst ? std::min(columns, count) : std::min(columns, lines);
  const int usedRows = horizontalFirst ? std::min(rows, lines) : std::min(rows, count);
  const float requiredX = static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x;
  const float requiredY = static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y;
  const float startX = StartOffset(0, requiredX);
  const float startY = StartOffset(1, requiredY);
  const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
  const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int x = horizontalFirst ? i % perLine : i / perLine;
    int y = horizontalFirst ? i / perLine : i % perLine;
    // Mirroring within the used cells keeps the block in place and changes only which corner is
    // filled first.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    RectTransform& cell = children[static_cast<std::size_t>(i)]->transform();
    PlaceChild(cell, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), &_cellSize.x);
    PlaceChild(cell, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y), &_cellSize.y);
  }
}

}  // namespace Platform
