// Undo on a TriPeaks table and its saved game: cards go back into their
// slots with their slot records, bonuses and score stay, and a stored game
// that does not fit the table is refused whole.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/tripeaks/tripeaks_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

std::shared_ptr<TripeaksLayoutData> PeakTops() {
  return MakeLayout(7, {{28, 0, {}, {-368, 383}}, {29, 0, {}, {0, 383}}, {30, 0, {}, {368, 383}}, {1, 0, {}}});
}

// The saved game tests look for layout id 7 and these slot ids in the stored text, so changing
// them here means changing the damage cases below too.
std::shared_ptr<TripeaksLayoutData> Pyramid3() { return MakeLayout(7, {{3, 1, {1, 2}}, {1, 0, {}}, {2, 0, {}}}); }

// Card number and face of every card, pile by pile: what an undo must give back.
std::vector<std::vector<std::pair<int, int>>> Piles(const TripeaksTableView& table) {
  std::vector<std::vector<std::pair<int, int>>> piles;
  // The casts give the list one element type, as the three piles are reached through different
  // pointer types. Slots and positions are not part of the result, so tests that care about them
  // check them separately.
  for (const Deck* pile : {static_cast<const Deck*>(table.layout), static_cast<const Deck*>(table.waste),
                           static_cast<const Deck*>(table.stock)}) {
    auto& cards = piles.emplace_back();
    for (const auto& card : pile->CardsArray) cards.emplace_back(card->CardNumber, card->CardStatus);
  }
  return piles;
}

// Undo takes back the cards but not the rewards. Playing the six from slot 29 earns 60 + 200, and
// after the undo both the score of 260 and the bonus count of 1 remain.
TEST(TripeaksUndo, AnUndonePeakTopKeepsItsBonusAndTheNextPeakTopPaysTheNextOne) {
  TripeaksFixture table({PeakTops()});
  table.Open(DealOrder("5S", {"4H", "6H", "8C", "KD"}));
  TripeaksTableView& t = *table.table;
  const auto before = Piles(t);
  const int peakNumber = table.InSlot(29)->CardNumber;  // card objects are interchangeable
  table.DropSlot(29);
  ASSERT_EQ(table.Score(), 260);

  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), before);
  TripeaksCard* back = table.InSlot(29);
  ASSERT_NE(back, nullptr);
  // Compares the record itself, not its contents: the returned card must share the layout's slot
  // record, not hold an equal copy.
  EXPECT_EQ(back->Info, table.layouts->CurrentLayout()->GetInfoById(29)) << "the layout's own slot record";
  EXPECT_TRUE(back->IsDraggable);
  EXPECT_EQ(back->CardNumber, peakNumber);
  EXPECT_EQ(back->transform().anchoredPosition(), Platform::Vector2(0, 383));
  EXPECT_TRUE(t.logic->IdsInWaste.empty());
  EXPECT_EQ(table.Score(), 260) << "undo keeps the score";
  EXPECT_EQ(t.logic->currentPyramidTopAddingCount, 1);
  // The undo counts as a step as well, so one play and one undo make 2.
  EXPECT_EQ(t.manager->StepCount(), 2);
  EXPECT_EQ(t.undo->AvailableUndoCounts, 2);

  table.DropSlot(29);
  // The count stood at 1, so the same card now earns the second bonus: 260 + 60 + 400 = 720.
  EXPECT_EQ(table.Score(), 260 + 60 + 400);
  EXPECT_TRUE(t.effects[1]->activeSelf());
}

TEST(TripeaksUndo, UndoingAPlayCoversTheCardsItOpenedAgain) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}));
  TripeaksTableView& t = *table.table;
  table.DropSlot(1);
  table.DropSlot(2);
  ASSERT_TRUE(table.InSlot(3)->IsDraggable);
  // Only the play from slot 2 is taken back. Slot 1's card stays on the waste, so its id remains
  // in the set, yet one returned cover is enough to close slot 3 again.
  t.undo->Undo(false);
  EXPECT_FALSE(table.InSlot(3)->IsDraggable);
  EXPECT_EQ(table.InSlot(3)->CardStatus, 0);
  EXPECT_TRUE(table.InSlot(2)->IsDraggable);
  EXPECT_EQ(t.logic->IdsInWaste, (std::set<std::int32_t>{1}));
  EXPECT_EQ(static_cast<TripeaksCard*>(t.waste->GetTopCard())->Info->Id, 1) << "waste cards keep their slot";
}

TEST(TripeaksUndo, UndoingADrawPutsTheCardBackOnTheStockFaceDown) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}, {"QC"}));
  TripeaksTableView& t = *table.table;
  const auto before = Piles(t);
  t.logic->OnClickPack();
  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), before);
  const auto* top = static_cast<TripeaksCard*>(t.stock->GetTopCard());
  EXPECT_EQ(top->CardNumber, CardNumber("QC"));
  EXPECT_EQ(top->CardStatus, 0);
  // Id 0 means that a card belongs to no slot, which must hold for a stock card.
  EXPECT_EQ(top->Info->Id, 0);
}

TEST(TripeaksUndo, AfterAnUndoTheWastesTopCardIsDrawnOverTheStock) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}, {"QC", "JD", "2H"}));
  TripeaksTableView& t = *table.table;
  // The first round draws twice and takes one back, the second draws once and takes that back.
  // Both leave the queen on top of the waste, one draw deep.
  for (const bool drawFirst : {true, false}) {
    if (drawFirst) t.logic->OnClickPack();
    t.logic->OnClickPack();
    t.undo->Undo(false);
    const Card& top = *t.waste->GetTopCard();
    for (const auto& card : t.stock->CardsArray) {
      // Sibling indexes can only be compared under one parent, where a lower index is drawn first
      // and so lies beneath.
      ASSERT_EQ(card->sceneObject().parent(), top.sceneObject().parent());
      EXPECT_LT(card->sceneObject().GetSiblingIndex(), top.sceneObject().GetSiblingIndex())
          << "stock card " << card->CardNumber << (drawFirst ? " after two draws" : " after one draw");
    }
  }
}

// Snapshots dropped by an undo or a cleared stack leave their records to
// later ones; a later snapshot must give back its own table, however many
// cards the piles held in the one whose records it took.
TEST(TripeaksUndo, ASnapshotTakenAfterTheStackWasClearedGivesBackItsOwnTable) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}, {"QC", "JD", "2H", "3C", "4D"}));
  TripeaksTableView& t = *table.table;
  // The first snapshot was taken with 1 waste card and 48 in the stock. The one taken below, after
  // three draws, has 4 and 45, so entries left over in a reused record would show up as wrong or
  // extra cards.
  for (int i = 0; i < 3; ++i) t.logic->OnClickPack();
  t.undo->ResetUndoStates();
  const auto threeDrawn = Piles(t);
  t.logic->OnClickPack();
  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), threeDrawn);
  t.logic->OnClickPack();
  const auto fourDrawn = Piles(t);
  t.logic->OnClickPack();
  // Makes sure the draw changed the piles, as otherwise the undo could pass without doing
  // anything.
  ASSERT_NE(Piles(t), fourDrawn);
  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), fourDrawn) << "a snapshot in the records an undo gave back";
  t.undo->Undo(false);
  EXPECT_EQ(Piles(t), threeDrawn);
}

TEST(TripeaksUndo, AMatchTableAllowsThreeUndos) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}));
  TripeaksTableView& t = *table.table;
  // Four draws bring the waste to 5 cards and three undos bring it down to 2. The fourth undo must
  // leave both the cards and the counter alone, so the counter stops at 0 and does not go
  // negative.
  for (int i = 0; i < 4; ++i) t.logic->OnClickPack();
  for (int i = 0; i < 3; ++i) t.undo->Undo(false);
  EXPECT_EQ(t.waste->CardsCount(), 2);
  t.undo->Undo(false);
  EXPECT_EQ(t.waste->CardsCount(), 2) << "no undos left";
  EXPECT_EQ(t.undo->AvailableUndoCounts, 0);
}

class TripeaksSavedGame : public ::testing::Test {
 protected:
  // Leaves one slot card (from slot 1) and one stock card on the waste, with slots 2 and 3 still
  // filled. The tests thus start from a save that has slot cards both in the layout and on the
  // waste, and two undo snapshots besides the temporary one.
  void SetUp() override {
    table.Open(DealOrder("5S", {"9H", "6H", "7D"}, {"QC"}));
    table.DropSlot(1);
    table.table->logic->OnClickPack();
    table.engine->SetApplicationPause(true);  // the temporary snapshot and the save
  }
  std::string Stored() const { return Platform::PlayerPrefs::GetString(TripeaksUndoPerformer::kLastGameKey); }
  void Store(const std::string& text) { Platform::PlayerPrefs::SetString(TripeaksUndoPerformer::kLastGameKey, text); }
  // The stored text with the first `from` replaced by `to`.
  void Damage(const std::string& from, const std::string& to) {
    // Only the first match is replaced, so a field that occurs several times is damaged in one
    // place. The assertion leaves just this helper when the text is not found; the calling test
    // goes on with the stored game unchanged.
    std::string text = Stored();
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Store(text.replace(at, from.size(), to));
  }

  // Declared before the table, so it is set up first and torn down last, and covers everything the
  // table stores during its life.
  ScratchPrefs prefs;
  TripeaksFixture table{{Pyramid3()}};
};

TEST_F(TripeaksSavedGame, IsWrittenAsJsonWithTheLayoutAndEachCardsSlot) {
  const std::string text = Stored();
  EXPECT_EQ(text.front(), '{');
  EXPECT_NE(text.find("\"LayoutId\":7"), std::string::npos) << text;
  // Each card's slot goes with it.
  const Platform::Result<TripeaksUndoData> read = table.table->undo->DeserializeData<TripeaksUndoData>(text);
  ASSERT_TRUE(read) << read.error();
  std::set<std::int32_t> slots;
  for (const auto& pile : read.value().States.back().DecksRecord)
    for (const auto& card : pile.CardsRecord) slots.insert(card.InfoId);
  // Slots 2 and 3 are still in the layout, 1 is on the waste, and 0 comes from the cards that were
  // never in a slot.
  EXPECT_EQ(slots, (std::set<std::int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(table.table->undo->IsHasGame());

  table.engine->SetApplicationPause(false);
  // The two that remain are those of the play and the draw in SetUp.
  EXPECT_EQ(table.table->undo->StatesData().States.size(), 2u) << "the temporary snapshot is dropped on return";
}

TEST_F(TripeaksSavedGame, PutsTheStoredGameBackWithItsSlots) {
  TripeaksTableView& t = *table.table;
  const auto saved = Piles(t);
  // Play goes on after the return, and the stored text must still describe the table as it was at
  // the pause.
  table.engine->SetApplicationPause(false);
  table.DropSlot(2);
  t.logic->OnClickPack();
  ASSERT_NE(Piles(t), saved);
  ASSERT_TRUE(t.undo->LoadGame());
  EXPECT_EQ(Piles(t), saved);
  EXPECT_EQ(t.logic->IdsInWaste, (std::set<std::int32_t>{1}));
  // Loading has to connect each card to the layout's own slot record again, not to a copy made
  // from the stored text.
  EXPECT_EQ(table.InSlot(2)->Info, table.layouts->CurrentLayout()->GetInfoById(2));
}

TEST_F(TripeaksSavedGame, ADamagedRecordIsRefusedWholeAndTheTableStaysAsItIs) {
  // Damaged in its fields: the record with every field of every card, as
  // older saves are.
  const std::string good =
      UndoPerformer::SerializeData(table.table->undo->DeserializeData<TripeaksUndoData>(Stored()).value());
  struct Fault {
    const char* name;
    std::string from, to;
    const char* message;
  };
  // Layout 7 has slots 1, 2 and 3. Turning 3 into 9 names a missing slot, turning it into 2
  // collides with the card already there, and turning it into 0 leaves a layout card without a
  // slot.
  const Fault faults[] = {
      {"not JSON", "{", "[", "is refused"},
      {"a slot the layout lacks", "\"InfoId\":3", "\"InfoId\":9", "names slot 9, which layout 7 does not have"},
      {"another layout", "\"LayoutId\":7", "\"LayoutId\":8", "layout 8 is not among the table's layouts"},
      {"one slot twice", "\"InfoId\":3", "\"InfoId\":2", "slot 2 holds two cards"},
      {"a layout card in no slot", "\"InfoId\":3", "\"InfoId\":0", "lies in the layout in no slot"},
  };
  TripeaksTableView& t = *table.table;
  const auto piles = Piles(t);
  for (const Fault& fault : faults) {
    // Each round starts from the undamaged record, so one fault cannot hide behind the previous
    // one.
    Store(good);
    Damage(fault.from, fault.to);
    Platform::ScopedLogCapture log;
    EXPECT_FALSE(t.undo->IsHasGame()) << fault.name;
    EXPECT_FALSE(t.undo->LoadGame()) << fault.name;
    EXPECT_TRUE(log.Contains(fault.message)) << fault.name << ": " << log.Joined();
    // The record has to be checked completely before the first card moves, or a late fault would
    // leave the table half changed.
    EXPECT_EQ(Piles(t), piles) << fault.name;
    EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 7);
  }
}

TEST_F(TripeaksSavedGame, AStockCardNamingASlotIsRefused) {
  // This is a copy, so the changes below reach the stored text only and not the table's own undo
  // stack.
  TripeaksUndoData record = table.table->undo->StatesData();
  auto& stock = record.States.back().DecksRecord.back();
  ASSERT_EQ(stock.DeckNum, table.table->stock->DeckNum);
  // Swap slot 3's card into the stock: every slot still holds one card, but one lies in the stock.
  auto& layoutPile = record.States.back().DecksRecord.front();
  // The layout card now carries 0 and the stock card 3. Checking only that each slot is used once
  // would accept this, so the check must also look at which pile the card lies in.
  std::swap(layoutPile.CardsRecord.front().InfoId, stock.CardsRecord.front().InfoId);
  Store(UndoPerformer::SerializeData(record));
  Platform::ScopedLogCapture log;
  EXPECT_FALSE(table.table->undo->IsHasGame());
  EXPECT_TRUE(log.Contains("lies in")) << log.Joined();
}

}  // namespace
}  // namespace Tessary::Controller::Testing
