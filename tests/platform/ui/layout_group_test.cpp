/*
 * Checks where layout groups and fitters place children, by building a small parent, running a
 * layout pass and comparing rectangles. Each test then changes settings on the same objects and
 * lays them out again, so sizes written by one pass can feed the next. Expected rectangles count
 * from the parent's top left with y down, whereas transforms count y upwards.
 */
#include "platform/ui/layout_group.h"

#include <gtest/gtest.h>

#include "platform/ui/layout_fitters.h"
#include "tests/platform/ui/ui_engine_fixture.h"

namespace Platform {
namespace {

class LayoutGroupTest : public UiEngineTest {
 protected:
  SceneObject& Parent(Vector2 size) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetSizeDelta(size);
    return parent;
  }
  SceneObject& Child(SceneObject& parent, const char* name, Vector2 size) {
    SceneObject& child = SceneObject::Create(name, &parent);
    child.transform().SetSizeDelta(size);
    return child;
  }
  // The child's rectangle in the parent's space, top-left origin, y down.
  static Rect Placed(const SceneObject& child) {
    // Both rects are relative to their own pivots and the local position places the child's pivot,
    // so scale and rotation are ignored. With parent rect {-100, -200, 200, 400} and a 180 x 195
    // child whose rect starts at (-90, -97.5), position (0, 82.5) gives x = 0 - 90 + 100 = 10 and
    // y = 200 - 180 = 20.
    const Rect parent = child.parent()->transform().rect();
    const Rect own = child.transform().rect();
    const Vector3 p = child.transform().localPosition();
    return {p.x + own.x - parent.x, parent.y + parent.height - (p.y + own.y + own.height), own.width, own.height};
  }
};

TEST_F(LayoutGroupTest, AColumnSharesLeftoverRoomOrAlignsItsChildren) {
  SceneObject& parent = Parent({200, 400});
  auto& column = parent.AddComponent<VerticalLayoutGroup>();
  column.SetPadding({10, 10, 20, 20});
  column.SetSpacing(10);
  SceneObject& a = Child(parent, "A", {50, 100});
  SceneObject& b = Child(parent, "B", {80, 60});
  // Inactive, so it must take neither room nor a spacing gap.
  Child(parent, "Hidden", {10, 10}).SetActive(false);

  // Controlled and expanded: both full width, the 190 spare split evenly.
  RebuildLayout(parent);
  // 400 less 40 padding, 10 spacing and 160 of children leaves 190, so each child grows by 95.
  EXPECT_EQ(Placed(a), (Rect{10, 20, 180, 195}));
  EXPECT_EQ(Placed(b), (Rect{10, 225, 180, 155}));

  // Neither controlled nor expanded: own sizes, centred as a block.
  a.transform().SetSizeDelta({50, 100});
  b.transform().SetSizeDelta({80, 60});
  column.SetChildControlSize(false, false);
  column.SetChildForceExpand(false, false);
  column.SetChildAlignment(TextAnchor::MiddleCenter);
  RebuildLayout(parent);
  // The block is 100 + 10 + 60 = 170 high in 360 of room, so it starts at 20 + 95 = 115.
  EXPECT_EQ(Placed(a), (Rect{75, 115, 50, 100}));
  EXPECT_EQ(Placed(b), (Rect{60, 225, 80, 60}));

  column.SetReverseArrangement(true);
  RebuildLayout(parent);
  EXPECT_EQ(Placed(b), (Rect{60, 115, 80, 60}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsStartCorner) {
  SceneObject& parent = Parent({330, 300});
  auto& grid = parent.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({10, 5});
  std::vector<SceneObject*> cells;
  for (const char* name : {"0", "1", "2", "3", "4"}) cells.push_back(&Child(parent, name, {1, 1}));
  RebuildLayout(parent);  // 3 columns fit in 330
  // Three cells need 320 and a fourth would need 430, so index 3 opens the second row.
  EXPECT_EQ(Placed(*cells[2]), (Rect{220, 0, 100, 50}));
  EXPECT_EQ(Placed(*cells[3]), (Rect{0, 55, 100, 50}));

  grid.SetConstraint(GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  grid.SetStartCorner(GridCorner::UpperRight);
  RebuildLayout(parent);
  // The corner mirrors the order inside the 210 wide block; the block itself stays at the parent's
  // left edge.
  EXPECT_EQ(Placed(*cells[0]), (Rect{110, 0, 100, 50}));
  EXPECT_EQ(Placed(*cells[1]), (Rect{0, 0, 100, 50}));
  EXPECT_EQ(Placed(*cells[4]), (Rect{110, 110, 100, 50}));
  // Axis 1 is vertical: three rows of 50 plus two gaps of 5.
  EXPECT_FLOAT_EQ(grid.LayoutSizesAlong(1).preferred, 160);
}

TEST_F(LayoutGroupTest, FittersSizeToContentAndToAnAspectRatio) {
  SceneObject& parent = Parent({200, 100});
  auto& row = parent.AddComponent<HorizontalLayoutGroup>();
  row.SetChildForceExpand(false, false);
  row.SetSpacing(5);
  auto& fitter = parent.AddComponent<ContentSizeFitter>();
  fitter.SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
  auto& label = Child(parent, "Label", {10, 10}).AddComponent<Text>();
  label.SetFontSize(20);
  label.SetText("abcd");  // 44 wide, 24 high
  auto& element = Child(parent, "Icon", {30, 30}).AddComponent<LayoutElement>();
  // A negative size means unset, so the height falls back to the icon's own 30.
  element.SetPreferredSize({60, -1});
  Frames(1);  // the top controller lays the subtree out in LateUpdate
  EXPECT_EQ(parent.transform().size(), (Vector2{44 + 5 + 60, 30}));

  SceneObject& picture = Child(parent, "Picture", {0, 0});
  // Keeps the picture out of the row's sums, so the parent stays 109 x 30.
  picture.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  auto& aspect = picture.AddComponent<AspectRatioFitter>();
  aspect.SetAspectRatio(2);
  aspect.SetAspectMode(AspectMode::FitInParent);
  RebuildLayout(parent);
  EXPECT_EQ(picture.transform().size(), (Vector2{60, 30}));
  aspect.SetAspectMode(AspectMode::EnvelopeParent);
  RebuildLayout(parent);
  // Covering a width of 109 at ratio 2 takes a height of 54.5, which also covers 30.
  EXPECT_EQ(picture.transform().size(), (Vector2{109, 54.5f}));
}

}  // namespace
}  // namespace Platform
