// Undo on a Pyramid table and its saved game: a removed pair comes back to
// both its piles with the slot records of the recorded layout, the score
// stays, and a stored game goes round trip or is refused whole.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/pyramid/pyramid_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

// Slot 1 lies behind slots 2 and 3.
std::shared_ptr<PyramidLayoutData> Triangle(int layoutId = 7, bool isDefault = true) {
  // Only slot 1 names covering slots, so it is the one card that starts out blocked; slots 2 and 3
  // have empty lists and can be played at once.
  return MakePyramidLayout(layoutId, {{1, 1, {2, 3}, {0, 110}}, {2, 0, {}, {-86, 0}}, {3, 0, {}, {86, 0}}}, isDefault);
}

// Card number, face and slot id of every card, pile by pile: what an undo must give back.
using Table = std::vector<std::vector<std::tuple<int, int, int>>>;
// Reads the piles in one fixed order and the cards in pile order, so comparing two tables with ==
// also catches a card that came back at the wrong place in its pile. Info is read unchecked, so
// each card on these piles must carry one.
Table Piles(const PyramidTableView& table) {
  Table piles;
  // The casts give the braced list one element type, const Deck*, whatever each pile is declared
  // as.
  for (const Deck* pile : {static_cast<const Deck*>(table.layout), static_cast<const Deck*>(table.trash),
                           static_cast<const Deck*>(table.waste), static_cast<const Deck*>(table.stock)}) {
    auto& cards = piles.emplace_back();
    for (const auto& card : pile->CardsArray)
      cards.emplace_back(card->CardNumber, card->CardStatus, AsPyramidCard(card.Get())->Info->Id);
  }
  return piles;
}

TEST(PyramidUndo, UndoingALayoutPairPutsBothCardsBackInTheirSlotsAndCoversWhatTheyFreed) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}));
  PyramidTableView& t = *table.table;
  const Table before = Piles(t);
  // 6 and 7 make 13, so the pair goes to the trash for 20 points and slot 1 loses both its covers.
  table.DropOn(*table.InSlot(2), *table.InSlot(3));
  // Checked before the undo: had slot 1 never come free, finding it blocked afterwards would prove
  // nothing.
  ASSERT_TRUE(table.InSlot(1)->IsDraggable);

  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), before);
  for (int id : {2, 3}) {
    ASSERT_NE(table.InSlot(id), nullptr);
    EXPECT_EQ(table.InSlot(id)->Info, table.layouts->CurrentLayout()->GetInfoById(id)) << "the layout's own record";
    EXPECT_TRUE(table.InSlot(id)->IsDraggable);
  }
  EXPECT_FALSE(table.InSlot(1)->IsDraggable);
  EXPECT_EQ(table.Score(), 20) << "undo keeps the score";
  // The undo is counted as a step of its own: one pair and one undo make 2.
  EXPECT_EQ(table.Steps(), 2);
  EXPECT_EQ(t.undo->AvailableUndoCounts, t.undo->DefaultUndoCounts - 1);

  // The same pair, dropped the other way round, must be playable again. It scores on top of the
  // points the undo left: 20 + 20 = 40.
  table.DropOn(*table.InSlot(3), *table.InSlot(2));
  EXPECT_EQ(table.Score(), 40);
}

TEST(PyramidUndo, UndoingAPairWithTheWastePutsTheWasteCardBackOnTheWaste) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "JH", "3D"}, {"2S"}));
  PyramidTableView& t = *table.table;
  // The draw puts the 2S on the waste, where it makes 13 with the jack (11) in slot 2. The
  // snapshot follows the draw because the first undo must go back only that far.
  t.logic->OnClickPack();
  const Table drawn = Piles(t);
  table.DropOn(*table.InSlot(2), *t.waste->GetTopCard());
  // Shows that the pair was taken; after a refused drop the undo below would take back the draw
  // instead.
  ASSERT_EQ(t.trash->CardsCount(), 2);
  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), drawn);
  EXPECT_TRUE(t.waste->GetTopCard()->IsDraggable);
  // The second undo reaches the draw itself, so the 2S leaves the waste and is on top of the stock
  // again.
  t.undo->Undo(false);
  EXPECT_FALSE(t.waste->HasCards());
  EXPECT_EQ(t.stock->GetTopCard()->CardNumber, PyramidCardNumber("2S"));
}

TEST(PyramidUndo, TheLastCountedUndoOnlyShowsTheCountAndTheButtonKeepsItsLook) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}));
  PyramidTableView& t = *table.table;
  ASSERT_TRUE(t.undo->IsCountable);
  Platform::SceneObject* label = table.session->table().root->Find("BottomBar/Undo/Label");
  Platform::SceneObject* exhausted = table.session->table().root->Find("BottomBar/Undo/LabelDisabled");
  ASSERT_NE(label, nullptr);
  // Each pass draws and takes the draw back, using up one undo. With a default of 3 the count
  // would run 3, 2, 1, 0.
  for (int i = 0; i < t.undo->DefaultUndoCounts; ++i) {
    t.logic->OnClickPack();
    t.undo->Undo(false);
  }
  EXPECT_EQ(t.undo->AvailableUndoCounts, 0);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_FALSE(exhausted->activeSelf());
}

// Starts each test with a saved game that has 9H on the layout, 6H and 7D in the trash and 2S on
// the waste, so the record holds cards with a slot as well as one without.
class PyramidSavedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Open(PyramidDeal({"9H", "6H", "7D"}, {"2S"}));
    table.table->logic->OnClickPack();
    table.DropOn(*table.InSlot(2), *table.InSlot(3));
    table.table->logic->SaveGameState(false);
  }
  std::string Stored() const { return Platform::PlayerPrefs::GetString(PyramidUndoPerformer::kLastGameKey); }
  void Store(const std::string& text) { Platform::PlayerPrefs::SetString(PyramidUndoPerformer::kLastGameKey, text); }

  // Declared before the table so that it is built first and destroyed last; the fixture lives
  // wholly within the scratch preferences.
  ScratchPrefs prefs;
  PyramidFixture table{{Triangle(), Triangle(8, false)}};
};

TEST_F(PyramidSavedGame, GoesRoundTripWithItsLayoutAndEveryCardsSlot) {
  PyramidTableView& t = *table.table;
  const Table saved = Piles(t);
  const std::string text = Stored();
  EXPECT_NE(text.find("\"LayoutId\":7"), std::string::npos) << text;
  EXPECT_TRUE(t.undo->IsHasGame());

  // Played on, on another layout, then the stored game comes back.
  t.logic->OnClickPack();
  // Moves away from layout 7, so that loading has to bring back the layout as well as the cards.
  table.layouts->SetCurrentLayout(8);
  // If the table had not changed, the match after loading would say nothing about LoadGame.
  ASSERT_NE(Piles(t), saved);
  ASSERT_TRUE(t.undo->LoadGame());
  EXPECT_EQ(Piles(t), saved);
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 7);
  EXPECT_EQ(table.InSlot(1)->Info, table.layouts->CurrentLayout()->GetInfoById(1));
  EXPECT_TRUE(table.InSlot(1)->IsDraggable) << "its covering cards are in the trash";
  EXPECT_TRUE(t.waste->GetTopCard()->IsDraggable);
  EXPECT_EQ(t.undo->StatesData().Score, 20);
}

TEST_F(PyramidSavedGame, ARecordThatDoesNotFitIsRefusedWholeAndTheTableStaysAsItIs) {
  PyramidTableView& t = *table.table;
  PyramidUndoData good = t.undo->StatesData();
  struct Fault {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*damage)(PyramidUndoData&);
    const char* message;
  };
  const Fault faults[] = {
      {"another layout", [](PyramidUndoData& r) { r.LayoutId = 9; }, "layout 9 is not among the table's layouts"},
      {"a slot the layout lacks", [](PyramidUndoData& r) { r.States.back().DecksRecord[0].CardsRecord[0].InfoId = 5; },
       "names slot 5, which layout 7 does not have"},
      {"a slotted card on the waste",
       [](PyramidUndoData& r) {
         auto& piles = r.States.back().DecksRecord;
         // Exchanges the slot id of the second trash card with the waste card's id. No id is lost
         // or doubled, so the only thing wrong is which pile the slotted card lies in.
         std::swap(piles[1].CardsRecord[1].InfoId, piles[2].CardsRecord[0].InfoId);
       },
       "lies in a DECK_TYPE_WASTE pile"},
  };
  const Table piles = Piles(t);
  for (const Fault& fault : faults) {
    // Each fault damages a fresh copy, so a record never carries the damage of the one before.
    PyramidUndoData record = good;
    fault.damage(record);
    Store(UndoPerformer::SerializeData(record));
    // Captured anew on each pass, so a message logged for an earlier fault cannot satisfy this
    // one.
    Platform::ScopedLogCapture log;
    EXPECT_FALSE(t.undo->IsHasGame()) << fault.name;
    EXPECT_FALSE(t.undo->LoadGame()) << fault.name;
    EXPECT_TRUE(log.Contains(fault.message)) << fault.name << ": " << log.Joined();
    // A refusal must come before any card has moved, even where only one id in the record is bad.
    EXPECT_EQ(Piles(t), piles) << fault.name;
  }
  Store("{ not json");
  EXPECT_FALSE(t.undo->LoadGame());
  EXPECT_EQ(Piles(t), piles);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
