// Red dots combine their children: on while any child is on, passed on to
// the parent dot, deaf to ids never registered.

#include <gtest/gtest.h>

#include "hall/screen/my_red_point.h"
#include "platform/core/engine.h"

namespace Hall {
namespace {

TEST(MyRedPointTest, ShowsWhileAnyChildIsOnAndTellsItsParent) {
  Platform::Engine engine;
  Platform::SceneObject& tabDot = Platform::SceneObject::Create("TabDot");
  Platform::SceneObject& rowDot = Platform::SceneObject::Create("RowDot");
  MyRedPoint tab(&tabDot);
  MyRedPoint row(&rowDot);
  row.InitSuper(&tab);
  const int a = MyRedPoint::GetID();
  const int b = MyRedPoint::GetID();
  row.AddChildId(a);
  row.AddChildId(b);
  EXPECT_FALSE(tabDot.activeSelf());

  row.PointTipChange(a, true);
  row.PointTipChange(b, true);
  EXPECT_TRUE(rowDot.activeSelf());
  EXPECT_TRUE(tabDot.activeSelf());
  row.PointTipChange(a, false);
  EXPECT_TRUE(rowDot.activeSelf()) << "b is still on";
  row.PointTipChange(b, false);
  EXPECT_FALSE(rowDot.activeSelf());
  EXPECT_FALSE(tabDot.activeSelf());

  row.PointTipChange(MyRedPoint::GetID(), true);
  EXPECT_FALSE(rowDot.activeSelf()) << "an id never registered changes nothing";
  row.AddChildId(a);
  row.PointTipChange(a, true);
  row.AddChildId(a);
  EXPECT_TRUE(row.thisState()) << "registering an id again keeps its state";
}

}  // namespace
}  // namespace Hall
