// Slot records, layout lookups, the container's choice of layout and the
// slot text forms.

#include <gtest/gtest.h>

#include "engine/controller/cards/table_random.h"
#include "variants/layouts/card_position_info.h"
#include "variants/layouts/pyramid_layout_container.h"
#include "variants/layouts/tripeaks_layout_container.h"

namespace Tessary::Controller {
namespace {

// An empty overlap list leaves OverlapsId null rather than pointing at an empty vector, so slots
// built here for the front of a layout carry no list at all.
std::shared_ptr<CardPositionInfo> Slot(int id, int layer, std::vector<std::int32_t> overlaps = {}) {
  auto slot = std::make_shared<CardPositionInfo>(id);
  slot->Layer = layer;
  if (!overlaps.empty()) slot->OverlapsId = std::make_shared<std::vector<std::int32_t>>(std::move(overlaps));
  return slot;
}

// The slots are stored with id 2 at index 0 and id 1 at index 1. Id and index thus never agree,
// and a lookup that confused the two would return the wrong slot and fail the tests below.
std::shared_ptr<TripeaksLayoutData> Layout(int id, bool isDefault = false) {
  auto layout = std::make_shared<TripeaksLayoutData>();
  layout->LayoutId = id;
  layout->IsDefault = isDefault;
  layout->Infos = {Slot(2, 1, {1}), Slot(1, 0)};
  return layout;
}

TEST(CardPositionInfo, TextFormsShowIdLayerPositionAndOverlaps) {
  CardPositionInfo slot(5, {12.5f, -40.0f, 0.0f});
  slot.Layer = 2;
  // Whole numbers print without a decimal part, so -40.0f becomes -40, and a null overlap list
  // leaves the text after "O:" blank.
  EXPECT_EQ(slot.ToOneLineFormat(), "ID:5 L:2 X:12.5 Y:-40 O:");
  slot.OverlapsId = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{3, 4});
  EXPECT_EQ(slot.ToOneLineFormat(), "ID:5 L:2 X:12.5 Y:-40 O:3|4");
  EXPECT_EQ(slot.ToInterpolatedFormat(), "ID:5\nL:2\nX:12.5\nY:-40\nO:3|4");
  // The depth of 1 appears nowhere in the text: the one-line form shows X and Y alone. The layer
  // is not set here and prints as 0.
  EXPECT_EQ(CardPositionInfo(7, {-368.0f, 383.0f, 1.0f}).ToOneLineFormat(), "ID:7 L:0 X:-368 Y:383 O:");
}

TEST(CardPositionInfo, CopiesShareTheOverlapList) {
  CardPositionInfo slot(3);
  slot.OverlapsId = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1});
  // Copying the record copies the shared pointer, not the vector behind it. The push_back through
  // the original is therefore seen by the copy, whose list grows from one entry to two.
  const CardPositionInfo copy(slot);
  slot.OverlapsId->push_back(2);
  EXPECT_EQ(copy.OverlapsId->size(), 2u);
  EXPECT_TRUE(CardPositionInfo().OverlapsId == nullptr);
}

TEST(LayoutData, LookupsGiveTheDefaultRecordWhenNothingMatches) {
  const std::shared_ptr<TripeaksLayoutData> layout = Layout(1);
  EXPECT_EQ(layout->GetInfoById(1)->Id, 1);
  EXPECT_EQ(layout->GetInfoByIndex(0)->Id, 2);
  // These are the edges of both lookups: an id below the used ones, an id above them, the index
  // one past the two slots, and a negative index. Each has to return the very DefaultInfo object,
  // since comparing shared pointers compares addresses, so callers can read the result without a
  // null check.
  for (const std::shared_ptr<CardPositionInfo>& missing :
       {layout->GetInfoById(0), layout->GetInfoById(9), layout->GetInfoByIndex(2), layout->GetInfoByIndex(-1)}) {
    EXPECT_EQ(missing, layout->DefaultInfo);
    EXPECT_EQ(missing->Id, 0);
    EXPECT_EQ(missing->AnchoredPos, CardPosition());
  }
}

// The first puzzle goes into an empty container and gets id 1 and the default flag; the second
// gets id 2 without it. Both are registered at once, which is why LoadLayout(2) returns the same
// object, while an unknown id gives null instead of a fallback record.
TEST(LayoutsContainer, NewPuzzlesNumberOnFromOneAndOnlyTheFirstIsDefault) {
  TripeaksLayoutContainer container;
  const auto first = container.CreateNewPuzzle();
  const auto second = container.CreateNewPuzzle();
  EXPECT_EQ(first->LayoutId, 1);
  EXPECT_TRUE(first->IsDefault);
  EXPECT_EQ(second->LayoutId, 2);
  EXPECT_FALSE(second->IsDefault);
  EXPECT_TRUE(second->Infos.empty());
  EXPECT_EQ(container.Layouts().size(), 2u);
  EXPECT_EQ(container.LoadLayout(2), second);
  EXPECT_EQ(container.LoadLayout(3), nullptr);
  EXPECT_EQ(container.LayoutsKey(), "TripeaksLayouts");
  EXPECT_EQ(PyramidLayoutContainer().LayoutsKey(), "PyramidLayouts");
}

// Three separate states are walked through in order: the layouts held, the one that is current,
// and the set of active ids. Adding a layout changes neither of the other two, so each has to be
// set by its own call before the checks that depend on it.
TEST(LayoutsContainer, ChoosesByIdDefaultAndActiveSet) {
  TripeaksLayoutContainer container;
  ASSERT_TRUE(container.AddCheckedLayout(Layout(1)));
  ASSERT_TRUE(container.AddCheckedLayout(Layout(2, true)));
  // Layout 1 does hold a slot with id 1, but with no current layout the lookup falls back to a
  // record whose id is 0.
  EXPECT_EQ(container.GetInfoById(1)->Id, 0) << "no layout is current yet";

  container.SetCurrentLayout(1);
  EXPECT_EQ(container.CurrentLayout()->LayoutId, 1);
  container.SetCurrentLayout(7);
  EXPECT_EQ(container.CurrentLayout()->LayoutId, 1) << "an unknown id leaves the current layout";
  EXPECT_EQ(container.GetInfoByIndex(1)->Id, 1);

  EXPECT_FALSE(container.IsDefaultLayoutActive()) << "nothing is active yet";
  // This call fills the active set with the ids of the layouts held, here 1 and 2. Until then the
  // default layout 2 exists but does not count as active.
  container.GetLayoutsSettings();
  EXPECT_EQ(container.ActiveLayouts, (std::set<std::int32_t>{1, 2}));
  EXPECT_TRUE(container.IsDefaultLayoutActive());
  container.SetDefaultLayout();
  EXPECT_EQ(container.CurrentLayout()->LayoutId, 2);

  // Removal reports whether the id was in the active set, so 5 gives false and the set keeps its
  // two ids. Adding works the same way: 1 is still there and is refused as a duplicate, while 2
  // was just taken out and goes back in.
  EXPECT_FALSE(container.RemoveLayout(5));
  EXPECT_EQ(container.ActiveLayouts.size(), 2u);
  EXPECT_TRUE(container.RemoveLayout(2));
  EXPECT_FALSE(container.IsDefaultLayoutActive());
  EXPECT_TRUE(container.HasOneOrLessLayout());
  EXPECT_FALSE(container.AddLayout(1));
  EXPECT_TRUE(container.AddLayout(2));
  EXPECT_TRUE(container.IsActiveLayout(2));

  // With 2 removed the active set is {1}, so the random choice has a single outcome whatever the
  // seed.
  container.RemoveLayout(2);
  TableRandom::Seed(1);
  container.SetRandomLayout();
  EXPECT_EQ(container.CurrentLayout()->LayoutId, 1) << "the only active layout";
  // Adding does not check that a layout with the id exists. Once 1 is removed the set is {9}, the
  // draw picks 9, and the current layout becomes null, unlike SetCurrentLayout(7) above, which
  // kept the old one.
  container.AddLayout(9);
  container.RemoveLayout(1);
  container.SetRandomLayout();
  EXPECT_EQ(container.CurrentLayout(), nullptr) << "an active id that names no layout";
}

TEST(LayoutsContainer, NoDefaultMeansTheDefaultIsNotActive) {
  TripeaksLayoutContainer container;
  ASSERT_TRUE(container.AddCheckedLayout(Layout(1)));
  container.GetLayoutsSettings();
  EXPECT_FALSE(container.IsDefaultLayoutActive());
  // A layout is made current first, to show that asking for a default that does not exist clears
  // the choice instead of leaving it alone.
  container.SetCurrentLayout(1);
  container.SetDefaultLayout();
  EXPECT_EQ(container.CurrentLayout(), nullptr);
}

TEST(LayoutsContainer, RandomChoiceReachesEveryActiveLayout) {
  TripeaksLayoutContainer container;
  for (int id = 1; id <= 3; ++id) ASSERT_TRUE(container.AddCheckedLayout(Layout(id)));
  container.GetLayoutsSettings();
  // The fixed seed gives the same draws on every run. With 200 draws over three ids, a set that
  // lacks one of them points to a choice that cannot reach it.
  TableRandom::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    container.SetRandomLayout();
    seen.insert(container.CurrentLayout()->LayoutId);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(LayoutsContainer, ClearingALayoutLeavesTheSlotsACardHoldsAlive) {
  TripeaksLayoutContainer container;
  ASSERT_TRUE(container.AddCheckedLayout(Layout(1)));
  container.SetCurrentLayout(1);
  // Index 0 is the slot with id 2. This pointer shares ownership of the record, so it can still be
  // read after the layout's own list has been emptied.
  const std::shared_ptr<const CardPositionInfo> held = container.GetInfoByIndex(0);
  container.ClearLayoutById(1);
  EXPECT_TRUE(container.CurrentLayout()->Infos.empty());
  EXPECT_EQ(held->Id, 2);
  container.ClearLayoutById(4);  // no such layout: nothing happens
}

}  // namespace
}  // namespace Tessary::Controller
