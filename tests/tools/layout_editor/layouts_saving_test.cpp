// Saving the edited layouts back to their file: the full rebuild first, the
// tables' checks before anything is written, the file replaced whole, and a
// table dealing what was saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/controller/orientation/orientation_manager.h"
#include "framework/uni_event.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "tests/tools/layout_editor/editor_fixture.h"
#include "variants/layouts/tripeaks_layout_container.h"
#include "variants/runner/table_session.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Controller::Testing {
namespace {

// Slot 3 lies behind slot 2, which lies behind slot 1, each half a card to the side.
constexpr const char* kStaircase = R"({ "version": 1, "layouts": [
  { "id": 1, "default": true, "slots": [
    { "id": 3, "layer": 2, "position": [80, 0], "overlaps": [2] },
    { "id": 2, "layer": 1, "position": [40, 0], "overlaps": [1] },
    { "id": 1, "layer": 0, "position": [0, 0] } ] } ] })";

// Layout 2 names a slot it does not have.
constexpr const char* kSecondBroken = R"({ "version": 1, "layouts": [
  { "id": 1, "default": true, "slots": [ { "id": 1, "layer": 0, "position": [0, 0] } ] },
  { "id": 2, "slots": [
    { "id": 14, "layer": 1, "position": [0, 0], "overlaps": [40] },
    { "id": 15, "layer": 0, "position": [30, 10] } ] } ] })";

// Saves by tapping the screen's button instead of calling the document, so the editor's own steps
// before writing are tested too. The tap point is in design units, which match pixels on the
// fixture's default surface.
void Save(EditorFixture& editor) {
  editor.Tap(LayoutEditorScreen::DesignPoint("Save"));
}

TEST(LayoutsSaving, RemovingASlotTakesItsIdOutOfEveryListSoTheSavedLayoutLoadsInATable) {
  EditorFixture editor({.fileText = kStaircase});
  editor.Load(1);
  // Makes sure slot 3 really lists slot 2 before the removal; otherwise the empty list expected
  // afterwards would prove nothing.
  ASSERT_EQ(editor.OverlapsOf(3), std::vector<int>{2});
  editor.creator().SelectCard(editor.CardOf(2));
  editor.creator().RemoveCard();
  EXPECT_EQ(editor.OverlapsOf(3), std::vector<int>{}) << "no list names the removed slot, even before a rebuild";
  editor.Frames();
  Save(editor);

  // A separate container reads the file from disk, so the checks below see what was written and
  // not the editor's state in memory.
  TripeaksLayoutContainer table;
  Platform::ScopedLogCapture log;
  ASSERT_TRUE(table.LoadFile(editor.path()));
  EXPECT_FALSE(log.Contains("refused")) << log.Joined();
  const std::shared_ptr<LayoutData> saved = table.LoadLayout(1);
  ASSERT_NE(saved, nullptr);
  // Slots 3 and 1 remain on layers 2 and 0. They aren't adjacent, so the rebuild before the save
  // adds no overlap between them even though their positions are close.
  ASSERT_EQ(saved->Infos.size(), 2u);
  EXPECT_EQ(saved->Infos[0]->Id, 3);
  EXPECT_EQ(saved->Infos[1]->Id, 1);
}

TEST(LayoutsSaving, ASaveRebuildsTheOpenLayoutsListsFromThePositions) {
  EditorFixture editor({.fileText = kStaircase});
  editor.Load(1);
  // Moving everything leaves the lists alone; slot 2 now lies clear of slot 1.
  editor.creator().SelectCard(editor.CardOf(2));
  editor.Type(editor.creator()._xInput, "300");
  editor.Type(editor.creator()._yInput, "0");
  // Passing false moves the slot without updating the lists, which leaves slot 3 still naming slot
  // 2 although they are now 220 apart. Only the rebuild done by the save can correct that.
  editor.creator().InternalSetPosition(editor.CardOf(2), Platform::Vector2(300.0f, 0.0f), false);
  EXPECT_EQ(editor.OverlapsOf(3), std::vector<int>{2}) << "not updated yet";
  Save(editor);
  const std::string text = TestSupport::ReadFile(editor.path());
  // An entry with an empty list ends right after its position, with no "overlaps" key, so finding
  // the closing brace there shows that the list is gone.
  EXPECT_NE(text.find(R"({ "id": 3, "layer": 2, "position": [80, 0] })"), std::string::npos) << text;
  EXPECT_NE(text.find(R"({ "id": 2, "layer": 1, "position": [300, 0] })"), std::string::npos) << text;
}

TEST(LayoutsSaving, ALayoutTheTablesWouldRefuseWritesNothingAndNamesTheLayoutAndSlot) {
  EditorFixture editor({.fileText = kSecondBroken});
  const std::string before = TestSupport::ReadFile(editor.path());
  // Layout 1 is the open one and has nothing wrong with it. The save is still refused because of
  // layout 2, as the checks cover the whole file and not just the open layout.
  editor.Load(1);
  {
    Platform::ScopedLogCapture log;
    Save(editor);
    EXPECT_TRUE(log.Contains(
        "Layouts not saved: TripeaksLayouts layout 2, slot 14: OverlapsId names slot 40, which is not in the layout"))
        << log.Joined();
  }
  EXPECT_EQ(TestSupport::ReadFile(editor.path()), before);
  for (const auto& entry : std::filesystem::directory_iterator(editor.folder() / "layouts"))
    EXPECT_EQ(entry.path().filename(), "TripeaksLayouts.json") << "no temporary file is left behind";

  // Opening the broken layout rebuilds its lists, so it saves.
  editor.Load(2);
  {
    Platform::ScopedLogCapture log;
    Save(editor);
    EXPECT_TRUE(log.Contains("Layouts saved.")) << log.Joined();
  }
  TripeaksLayoutContainer table;
  ASSERT_TRUE(table.LoadFile(editor.path()));
  ASSERT_NE(table.LoadLayout(2), nullptr);
  // Slot 15 is on the front layer and gets no list at all. Slot 14 sits one layer behind and only
  // (30, 10) away, so its reference to slot 40 is replaced by 15.
  EXPECT_EQ(table.LoadLayout(2)->GetInfoById(15)->OverlapsId, nullptr);
  EXPECT_EQ(*table.LoadLayout(2)->GetInfoById(14)->OverlapsId, std::vector<int>{15});
}

TEST(LayoutsSaving, AFullTriPeaksLayoutOrAnEmptyOneIsRefused) {
  EditorFixture editor({.fileText = R"({ "version": 1, "layouts": [] })"});
  editor.creator().CreateNewLayout();
  {
    Platform::ScopedLogCapture log;
    Save(editor);
    EXPECT_TRUE(log.Contains("TripeaksLayouts layout 1: it has no slots")) << log.Joined();
  }
  // The editor itself accepts 52 slots, one more than a TriPeaks table does, so this limit only
  // shows when saving.
  for (int i = 0; i < 52; ++i) editor.creator().AddCard();
  Platform::ScopedLogCapture log;
  Save(editor);
  EXPECT_TRUE(log.Contains("TripeaksLayouts layout 1: 52 slots; at most 51 fit the deck")) << log.Joined();
  // After both refusals the file still holds its original text, without even the empty layout that
  // was created.
  EXPECT_EQ(TestSupport::ReadFile(editor.path()), R"({ "version": 1, "layouts": [] })");
}

TEST(LayoutsSaving, RebuildingAndSavingEveryShippedLayoutRewritesTheFileByteForByte) {
  const std::string shipped =
      TestSupport::ReadFile(std::filesystem::path(FENNIC_TEST_SOURCE_DIR) / "content/layouts/TripeaksLayouts.json");
  // Overlaps depend on the card's size, so the editor uses the tables' own size here. With the
  // fixture's default of 100 x 200 the rebuilt lists could differ from the shipped ones.
  EditorFixture editor({.fileText = shipped, .cardSize = OrientationManager::kTripeaksCardSize});
  for (int id = 1; id <= 3; ++id) {
    editor.Load(id);
    Save(editor);
  }
  // Comparing the text exactly covers the order of entries and the formatting as well as the
  // values.
  EXPECT_EQ(TestSupport::ReadFile(editor.path()), shipped);
}

TEST(LayoutsSaving, ATableDealsTheSavedLayout) {
  TestSupport::TempFolder content;
  const std::filesystem::path source = std::filesystem::path(FENNIC_TEST_SOURCE_DIR) / "content";
  std::filesystem::create_directories(content / "tables");
  std::filesystem::copy_file(source / "tables/tripeaks.layout.json", content / "tables/tripeaks.layout.json");
  {
    // The editor lives only inside this block, and its temporary folder is deleted with it. The
    // saved file is therefore copied into `content` before the block ends.
    EditorFixture editor({.fileText = TestSupport::ReadFile(source / "layouts/TripeaksLayouts.json"),
                          .cardSize = OrientationManager::kTripeaksCardSize});
    editor.Load(3);
    ASSERT_EQ(editor.creator().Cards.size(), 18u);
    editor.Type(editor.creator()._layerInput, "0");
    editor.creator().AddCard();
    // The new slot is expected to get id 31, so this depends on the ids in the shipped layout 3.
    // CardOf returns null if no card has that id.
    editor.creator().SelectCard(editor.CardOf(31));
    editor.Type(editor.creator()._xInput, "0");
    editor.Type(editor.creator()._yInput, "-300");
    editor.creator().SetPosition();
    Save(editor);
    std::filesystem::create_directories(content / "layouts");
    std::filesystem::copy_file(editor.path(), content / "layouts/TripeaksLayouts.json");
  }

  Platform::Paths::SetContentPath(content.path());
  TripeaksLayoutContainer::SetAuthoredLayouts(std::nullopt);
  Runner::RegisterTripeaksRunnerVariant();
  Runner::SessionOptions options;
  options.variant = "tripeaks";
  options.deal = Platform::PinnedDeal(1, 52);
  options.layoutId = "3";
  {
    Runner::TableSession session(options);
    ASSERT_TRUE(session.Open());
    const auto& rules = dynamic_cast<const TripeaksCardLogic&>(*session.table().logic);
    EXPECT_EQ(rules.LayoutContainer->CurrentLayout()->LayoutId, 3);
    // The layout had 18 cards before the edit, so 19 shows that the table dealt the saved version
    // and not the shipped one.
    EXPECT_EQ(rules.TripeaksDeck->CardsCount(), 19);
  }
  // The content path and the authored layouts are static and outlive this test. They are set again
  // here, and the path must leave `content` before that folder is deleted at the end of the
  // function.
  ClientFramework::UniEvent::Shutdown();
  TripeaksLayoutContainer::SetAuthoredLayouts(std::nullopt);
  Platform::Paths::SetContentPath(source);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
