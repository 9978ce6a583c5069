#pragma once
// Layout groups arrange their active children: in a row, in a column, or in
// a grid of equal cells, inside padding, aligned by childAlignment.

#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Platform {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutBehaviour, public LayoutSource {
 public:
  const RectOffset& padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { _padding = padding; }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  // 0, 0.5 or 1: where leftover room goes along an axis (left/top is 0).
  float AlignmentOnAxis(int axis) const;
  // Left (axis 0) or top (axis 1) edge of a block `required` wide, aligned in the padded rectangle.
  float StartOffset(int axis, float required) const;
  float Padding(int axis) const { return axis == 0 ? _padding.horizontal() : _padding.vertical(); }
  float PaddingStart(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
  float Size(int axis) const;

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

// Shared by the row and the column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  // The group sets its children's widths/heights (else they keep their own).
  bool childControlWidth() const { return _controlWidth; }
  bool childControlHeight() const { return _controlHeight; }
  void SetChildControlSize(bool width, bool height) {
    _controlWidth = width;
    _controlHeight = height;
  }
  // Leftover room is shared among the children.
  bool childForceExpandWidth() const { return _expandWidth; }
  bool childForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpand(bool width, bool height) {
    _expandWidth = width;
    _expandHeight = height;
  }
  bool reverseArrangement() const { return _reverse; }
  void SetReverseArrangement(bool on) { _reverse = on; }

  LayoutSizes LayoutSizesAlong(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  void SetChildrenAlongAxis(int axis);

 private:
  LayoutSizes ChildSizes(const SceneObject& child, int axis) const;
  bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
  bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }

  bool _vertical;
  float _spacing = 0;
  bool _controlWidth = true;
  bool _controlHeight = true;
  bool _expandWidth = true;
  bool _expandHeight = true;
  bool _reverse = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
 public:
  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing; }
  GridCorner startCorner() const { return _startCorner; }
  void SetStartCorner(GridCorner corner) { _startCorner = corner; }
  // The axis filled first.
  GridAxis startAxis() const { return _startAxis; }
  void SetStartAxis(GridAxis axis) { _startAxis = axis; }
  GridConstraint constraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
  int constraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { _constraintCount = count > 0 ? count : 1; }

  LayoutSizes LayoutSizesAlong(int axis) const override;
  // Cells are placed in the vertical pass, once the width is known.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

 private:
  // Columns and rows for `count` children in the current rectangle.
  void CellCounts(int count, int& columns, int& rows) const;

  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Platform
