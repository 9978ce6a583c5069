// The editor's operations on the open layout: ids, the slot limit, where new
// slots go, the overlap test at its edges, selecting and dragging, undo,
// layer visibility, and the keyboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/tools/layout_editor/editor_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

using Platform::KeyCode;
using Platform::Vector2;

// An empty layout: one default layout with no slots yet.
constexpr const char* kNoLayouts = R"({ "version": 1, "layouts": [] })";

// The file's layouts array is empty, so a test that starts from here calls CreateNewLayout before
// it adds slots.
EditorFixture::Setup Empty() { return {.fileText = kNoLayouts}; }

// Reads the card's position at the time of the call, so a point taken before a move no longer lies
// on the card's centre afterwards.
Vector2 SlotPoint(const LayoutCard& card) { return LayoutEditorScreen::DesignPointOfSlot(card.AnchoredPos()); }

// Adds a slot on `layer` and puts it at (x, y) through the typed fields.
void AddAt(EditorFixture& editor, int layer, int x, int y) {
  LayoutCreator& creator = editor.creator();
  editor.Type(creator._layerInput, std::to_string(layer));
  creator.AddCard();
  LayoutCard* added = creator.Cards.back().Get();
  // The new slot need not be the last card, because a layout sorts higher layers first. New slots
  // take an id above the existing ones, so the highest id identifies it.
  for (const auto& card : creator.Cards)
    if (card->CardInfo->Id > added->CardInfo->Id) added = card.Get();
  creator.SelectCard(added);
  editor.Type(creator._xInput, std::to_string(x));
  editor.Type(creator._yInput, std::to_string(y));
  creator.SetPosition();
  creator.DeselectCard();
}

// One refused operation: `before` brings a fresh editor into the state, `action` is the call that
// must be turned down, and `logged` is text its log output must contain.
struct RefusalCase {
  const char* name;
  std::function<void(EditorFixture&)> before;
  std::function<void(LayoutCreator&)> action;
  const char* logged;
};

TEST(LayoutCreator, RefusesWhatItCannotDoWithALogLineAndChangesNothing) {
  // Text that is not a number is reported as id -1, while "9" is read correctly but names no
  // layout, since the default file holds only layout 1. The cases that never load or create a
  // layout rely on the editor starting with none open.
  const RefusalCase cases[] = {
      {"a 53rd slot",
       [](EditorFixture& e) {
         e.creator().CreateNewLayout();
         for (int i = 0; i < 52; ++i) e.creator().AddCard();
       },
       [](LayoutCreator& c) { c.AddCard(); }, "Cards limit reached. Maximum cards ampunt = 52."},
      {"a slot without a layout", [](EditorFixture&) {}, [](LayoutCreator& c) { c.AddCard(); },
       "Create layout at first."},
      {"removing with nothing selected", [](EditorFixture& e) { e.Load(1); }, [](LayoutCreator& c) { c.RemoveCard(); },
       "Has no card for remove."},
      {"a layout id that is no number",
       [](EditorFixture& e) { e.Type(e.creator()._layoutIdInput, "two"); }, [](LayoutCreator& c) { c.LoadLayout(); },
       "Can't find layout with given id: -1."},
      {"a layout that is not there", [](EditorFixture& e) { e.Type(e.creator()._layoutIdInput, "9"); },
       [](LayoutCreator& c) { c.LoadLayout(); }, "Can't find layout with given id: 9."},
      {"undo right after a load", [](EditorFixture& e) { e.Load(1); }, [](LayoutCreator& c) { c.Undo.Undo(); },
       "Has no states to undo."},
      {"moving an empty layout", [](EditorFixture& e) { e.creator().CreateNewLayout(); },
       [](LayoutCreator& c) { c.MoveAllInDirection(MoveAllDirection::Up); }, "Has no cards to move"},
      {"a position for no slot", [](EditorFixture& e) { e.Load(1); }, [](LayoutCreator& c) { c.SetPosition(); },
       "Has no card for transport. Select first."},
      {"a layer for no slot", [](EditorFixture& e) { e.Load(1); }, [](LayoutCreator& c) { c.SetLayer(); },
       "Has no card for change layer. Select first."},
      {"the full rebuild without a layout", [](EditorFixture&) {}, [](LayoutCreator& c) { c.ValidateLayers(); },
       "Choose layout first."},
      {"a preview without a layout", [](EditorFixture&) {}, [](LayoutCreator& c) { c.MakeLayoutPreview(); },
       "Create layout at first."},
  };
  for (const RefusalCase& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case gets its own editor, so slots, typed text and undo states from one case can't
    // affect the next.
    EditorFixture editor({});
    each.before(editor);
    const std::vector<int> ids = editor.Ids();
    // Capturing starts after the setup, so a line logged by `before` can't satisfy the check. The
    // comparison below covers the slot ids and their order; without an open layout both sides are
    // empty.
    Platform::ScopedLogCapture log;
    each.action(editor.creator());
    EXPECT_TRUE(log.Contains(each.logged)) << log.Joined();
    EXPECT_EQ(editor.Ids(), ids);
  }
}

TEST(LayoutCreator, NewSlotsTakeTheNextIdAndStartAtTheTopOfTheCanvasOnTheTypedLayer) {
  EditorFixture editor(Empty());
  LayoutCreator& creator = editor.creator();
  creator.CreateNewLayout();
  EXPECT_EQ(creator.CurrentPuzzleId(), 1);
  EXPECT_TRUE(creator.OpenLayout()->IsDefault);
  creator.AddCard();
  creator.AddCard();
  creator.AddCard();
  EXPECT_EQ(editor.Ids(), (std::vector<int>{1, 2, 3}));
  // Removing the middle slot shows that ids aren't reused: with 1 and 3 left, the next slot is 4,
  // not 2.
  creator.SelectCard(editor.CardOf(2));
  creator.RemoveCard();
  editor.Type(creator._layerInput, "2");
  creator.AddCard();
  EXPECT_EQ(editor.Ids(), (std::vector<int>{4, 1, 3})) << "slot 4 sorts in front of the layer-0 slots";
  const CardPositionInfo& added = *creator.OpenLayout()->GetInfoById(4);
  EXPECT_EQ(added.Layer, 2);
  // A position is the card's centre, so at y 500 the fixture's 200-high card reaches up to 600,
  // still below the canvas's top edge at 700.
  EXPECT_EQ(added.AnchoredPos, CardPosition(Vector2Int{0, 500}));
  EXPECT_EQ(editor.CardOf(4)->AnchoredPos(), Vector2(0.0f, 500.0f));
  EXPECT_EQ(editor.CardOf(4)->sceneObject().name(), "Card 4");
}

// Where slot 2 is put relative to slot 1, and the list expected for each. Both are given because
// an overlap is recorded on one side only, in the list of the slot behind.
struct OverlapCase {
  const char* name;
  int otherLayer;
  int otherX;
  int otherY;
  std::vector<int> overlapsOf1;
  std::vector<int> overlapsOf2;
};

TEST(LayoutCreator, ASlotListsTheSlotsOfTheNextLayerInFrontWhoseBoxesMeetItsOwn) {
  // Slot 1 lies on layer 2 at the origin; a test box is 80 wide and 180
  // high, so a box 80 to the side or 180 above just touches slot 1's.
  const OverlapCase cases[] = {
      {"touching at the side", 3, 80, 0, {}, {1}},    {"touching above", 3, 0, 180, {}, {1}},
      {"one unit apart", 3, 81, 0, {}, {}},           {"one unit above", 3, 0, 181, {}, {}},
      {"diagonal corner touch", 3, 80, -180, {}, {1}}, {"two layers apart", 4, 10, 10, {}, {}},
      {"the same layer", 2, 10, 10, {}, {}},          {"a layer in front", 1, 10, 10, {2}, {}},
  };
  // Two boxes 80 wide touch when their centres are 80 apart, and touching counts: x = 80 is
  // listed, x = 81 is not. Lower layers lie in front, so slot 2 on layer 3 lists slot 1, but on
  // layer 1 it is listed by slot 1 instead. The boxes at (10, 10) on layers 2 and 4 do meet slot
  // 1's, yet neither is listed, as only adjacent layers count.
  for (const OverlapCase& each : cases) {
    SCOPED_TRACE(each.name);
    EditorFixture editor(Empty());
    editor.creator().CreateNewLayout();
    AddAt(editor, 2, 0, 0);
    AddAt(editor, each.otherLayer, each.otherX, each.otherY);
    EXPECT_EQ(editor.OverlapsOf(1), each.overlapsOf1) << "after the edit";
    EXPECT_EQ(editor.OverlapsOf(2), each.overlapsOf2) << "after the edit";
    // Editing and the full rebuild must agree, so the same lists are expected again after every
    // slot has been worked out anew.
    editor.creator().ValidateLayers();
    EXPECT_EQ(editor.OverlapsOf(1), each.overlapsOf1) << "after the full rebuild";
    EXPECT_EQ(editor.OverlapsOf(2), each.overlapsOf2) << "after the full rebuild";
  }
}

TEST(LayoutCreator, AMoveKeepsTheMovedSlotsListsCurrentAndColoursTheCoveredCards) {
  EditorFixture editor(Empty());
  LayoutCreator& creator = editor.creator();
  creator.CreateNewLayout();
  AddAt(editor, 0, 0, 0);
  // At 300 to the side slot 2 is well clear of slot 1, so the overlap checked below can only come
  // from the move to (40, -20), which lies within the 80 by 180 reach.
  AddAt(editor, 1, 300, 0);
  creator.SelectCard(editor.CardOf(2));
  editor.Type(creator._xInput, "40");
  editor.Type(creator._yInput, "-20");
  creator.SetPosition();
  EXPECT_EQ(editor.OverlapsOf(2), std::vector<int>{1});
  // Slot 2 is on the higher layer and therefore behind, so it is the one coloured as covered; slot
  // 1 in front keeps the other colour.
  EXPECT_EQ(editor.CardOf(2)->Img->color(), creator.Overlaping.OverlappedCardColor);
  EXPECT_EQ(editor.CardOf(1)->Img->color(), creator.Overlaping.NotOverlappedCardColor);
  EXPECT_EQ(editor.CardOf(2)->Info->text(), "ID:2\nL:1\nX:40\nY:-20\nO:1");
  editor.Type(creator._xInput, "300");
  // Only x was typed again, so y is still -20. The distance of 300 in x is enough to empty the
  // list.
  creator.SetPosition();
  EXPECT_EQ(editor.OverlapsOf(2), std::vector<int>{});
  // A typed coordinate that is not a whole number counts as 0.
  editor.Type(creator._xInput, "12.5");
  editor.Type(creator._yInput, "");
  creator.SetPosition();
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(2)->AnchoredPos, CardPosition(Vector2Int{0, 0}));
  // Both texts count as 0, which puts slot 2 directly behind slot 1 and brings the overlap back.
  EXPECT_EQ(editor.OverlapsOf(2), std::vector<int>{1});
}

TEST(LayoutCreator, AFirstDragOnlySelectsAndTheNextDragMovesTheCardInWholeUnits) {
  EditorFixture editor({});
  editor.Load(1);
  LayoutCard& card = *editor.CardOf(3);
  const Vector2 start = SlotPoint(card);
  // The card isn't selected yet, so this drag changes only the selection. It stays at (200, 0),
  // which is why `start` can be used again for the second drag.
  editor.Drag(start, {30.0f, -40.0f});
  EXPECT_EQ(editor.creator().LastCard(), &card);
  EXPECT_EQ(card.CardInfo->AnchoredPos, CardPosition(Vector2Int{200, 0}));
  EXPECT_TRUE(card.IsSelected());

  // The card follows the point it was pressed at: 20 down past the drag
  // threshold, then 50 left and 30 up.
  editor.Drag(start, {-50.0f, -30.0f});
  // Screen y grows downward and layout y upward. The pointer's net movement is (-50, 20 - 30) =
  // (-50, -10) on screen, which takes the card from (200, 0) to (150, 10).
  EXPECT_EQ(card.CardInfo->AnchoredPos, CardPosition(Vector2Int{150, 10}));
  EXPECT_EQ(card.AnchoredPos(), Vector2(150.0f, 10.0f));
  EXPECT_EQ(editor.creator()._xInput->text(), "150");
  EXPECT_EQ(editor.creator()._yInput->text(), "10");
  EXPECT_TRUE(card.IsSelected()) << "a drag leaves the moved card selected";

  // A drag past the canvas's edge stops with the card's centre on the edge
  // (the canvas reaches 700 above the layout's origin).
  editor.Drag(SlotPoint(card), {0.0f, -2000.0f});
  // Without the limit the card would go from y 10 up by 1980 to 1990. Only y is cut back, to 700,
  // and x keeps its 150.
  EXPECT_EQ(card.CardInfo->AnchoredPos, CardPosition(Vector2Int{150, 700}));

  // A tap on the selected card deselects it; a tap on the empty canvas too.
  editor.Tap(SlotPoint(card));
  EXPECT_EQ(editor.creator().LastCard(), nullptr);
  editor.Tap(SlotPoint(*editor.CardOf(1)));
  EXPECT_EQ(editor.creator().LastCard(), editor.CardOf(1));
  // No card is near (0, -500): slots 1 and 2 are still in the row at y 0, and slot 3 is at the top
  // edge.
  editor.Tap(LayoutEditorScreen::DesignPointOfSlot({0.0f, -500.0f}));
  EXPECT_EQ(editor.creator().LastCard(), nullptr);
  EXPECT_EQ(editor.creator().CardInfo->text(), "Please choose a card.");
}

// Three edits are made (a layer change, a move of all slots and a reset), and each undo takes back
// exactly one, latest first. Loading, selecting and typing into a field leave no undo state, so a
// fourth undo finds nothing.
TEST(LayoutCreator, UndoStepsBackThroughEveryEditAndRebuildsTheLists) {
  EditorFixture editor({});
  LayoutCreator& creator = editor.creator();
  editor.Load(1);
  creator.SelectCard(editor.CardOf(2));
  editor.Type(creator._layerInput, "1");
  creator.SetLayer();
  // On layer 1 slot 2 sorts ahead of the layer-0 slots. Its list stays empty because its
  // neighbours are 200 away, beyond the 80 at which boxes touch.
  EXPECT_EQ(editor.Ids(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(editor.OverlapsOf(2), (std::vector<int>{}));
  editor.Type(creator._moveAllInput, "7");
  creator.MoveAllInDirection(MoveAllDirection::Left);
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(3)->AnchoredPos, CardPosition(Vector2Int{193, 0}));

  creator.ResetLayout();
  EXPECT_TRUE(creator.OpenLayout()->Infos.empty());
  EXPECT_TRUE(creator.Cards.empty());
  // The reset removed the cards as well as the slots, so this undo has to create cards again. It
  // returns to the state after the move, with slot 3 at 200 - 7 = 193.
  creator.Undo.Undo();
  EXPECT_EQ(creator.Cards.size(), 3u);
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(3)->AnchoredPos, CardPosition(Vector2Int{193, 0}));
  creator.Undo.Undo();
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(3)->AnchoredPos, CardPosition(Vector2Int{200, 0}));
  // The second undo takes back only the move; the order still shows slot 2 on layer 1 until the
  // third undo.
  EXPECT_EQ(editor.Ids(), (std::vector<int>{2, 1, 3}));
  creator.Undo.Undo();
  EXPECT_EQ(editor.Ids(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(2)->Layer, 0);
  EXPECT_EQ(creator.Cards.size(), 3u);
  Platform::ScopedLogCapture log;
  creator.Undo.Undo();
  EXPECT_TRUE(log.Contains("Has no states to undo."));
}

TEST(LayoutCreator, AnUntickedLayerHidesItsCardsAndANewLayerStartsShown) {
  EditorFixture editor(Empty());
  LayoutCreator& creator = editor.creator();
  creator.CreateNewLayout();
  AddAt(editor, 0, -300, 0);
  AddAt(editor, 1, 0, 0);
  AddAt(editor, 1, 300, 0);
  VisibleLayersTool& layers = creator.VisibleLayers;
  ASSERT_TRUE(layers._showLayersBtn->interactable());
  layers.OnShowLayersBtnClicked();
  EXPECT_EQ(layers._showLayersBtnTxt->text(), "HIDE LAYERS");
  editor.Frames();
  // Stops the test here if an item is missing, since the next line indexes the second one. That
  // item stands for layer 1, the layer of slots 2 and 3.
  ASSERT_EQ(layers._items.size(), 2u);
  layers._items[1]->Btn->Click();
  EXPECT_FALSE(editor.CardOf(2)->sceneObject().activeSelf());
  EXPECT_FALSE(editor.CardOf(3)->sceneObject().activeSelf());
  EXPECT_TRUE(editor.CardOf(1)->sceneObject().activeSelf());
  EXPECT_EQ(layers.VisibleLayers(), std::vector<int>{0});

  // This adds a slot on a layer not seen before while layer 1 is hidden, so it shows both that
  // layer 2 starts visible and that the update keeps the earlier choice.
  AddAt(editor, 2, 0, 300);
  EXPECT_EQ(layers.VisibleLayers(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(editor.CardOf(4)->sceneObject().activeSelf());
  EXPECT_FALSE(editor.CardOf(2)->sceneObject().activeSelf()) << "layer 1 stays hidden";
  layers.OnShowLayersBtnClicked();
  EXPECT_EQ(layers._showLayersBtnTxt->text(), "SHOW LAYERS");
}

TEST(LayoutCreator, KeysNudgeRemoveUndoAndSaveButNotWhileAFieldIsTyped) {
  EditorFixture editor({});
  LayoutCreator& creator = editor.creator();
  editor.Load(1);
  creator.SelectCard(editor.CardOf(1));
  // The arrow keys take their step from the move-all field: from (-200, 0), one press right and
  // one up with a step of 5 give (-195, 5).
  editor.Type(creator._moveAllInput, "5");
  editor.Keys({}, KeyCode::RightArrow);
  editor.Keys({}, KeyCode::UpArrow);
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(1)->AnchoredPos, CardPosition(Vector2Int{-195, 5}));
  editor.Keys({KeyCode::LeftControl}, Platform::KeyFromChar('z'));
  // Each nudge is an undo step of its own, so Ctrl+Z takes back the 5 upward and keeps the 5 to
  // the right.
  EXPECT_EQ(creator.OpenLayout()->GetInfoById(1)->AnchoredPos, CardPosition(Vector2Int{-195, 0}));

  creator.SelectCard(editor.CardOf(2));
  // The same key is sent twice with slot 2 selected, first with a field active and then without.
  // Only the second press may remove the slot.
  creator._xInput->ActivateInputField();
  editor.Keys({}, KeyCode::Delete);
  EXPECT_EQ(editor.Ids().size(), 3u) << "Delete belongs to the field being typed in";
  creator._xInput->DeactivateInputField();
  editor.Keys({}, KeyCode::Delete);
  EXPECT_EQ(editor.Ids(), (std::vector<int>{1, 3}));

  const std::string before = TestSupport::ReadFile(editor.path());
  editor.Keys({KeyCode::RightControl}, Platform::KeyFromChar('s'));
  const std::string after = TestSupport::ReadFile(editor.path());
  EXPECT_NE(after, before);
  // The only layout has id 1, so this text could only come from slot 2. Its absence shows that the
  // removal reached the file.
  EXPECT_EQ(after.find("\"id\": 2,"), std::string::npos) << after;
}

}  // namespace
}  // namespace Tessary::Controller::Testing

namespace Tessary::Controller::Testing {
namespace {

TEST(LayoutEditorScreen, TheWholePortraitScreenFitsAWideWindowOrANarrowOne) {
  // Both surfaces give a scale of 0.5, each limited by a different side: 1104 / 2208 by height in
  // the wide one, 621 / 1242 by width in the narrow one.
  for (const Vector2 surface : {Vector2(2000.0f, 1104.0f), Vector2(621.0f, 1500.0f)}) {
    SCOPED_TRACE(surface.x);
    EditorFixture editor({.surface = surface});
    editor.Frames();
    const float scale = std::min(surface.x / 1242.0f, surface.y / 2208.0f);
    EXPECT_FLOAT_EQ(editor.engine().scene().rootScale(), scale);
    const Platform::Rect down = editor.engine().scene().Find("LayoutEditor/Down")->transform().ScreenRect();
    EXPECT_LE(down.y + down.height, surface.y) << "the lowest row of buttons shows";
    EXPECT_GE(down.y, 0.0f);
  }
}

}  // namespace
}  // namespace Tessary::Controller::Testing
