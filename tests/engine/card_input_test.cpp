// Drag, drop and tap reach the cards and piles through the platform's input
// events, as the player's finger does.

#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"

namespace Tessary::Controller::Testing {
namespace {

using Platform::InputEvent;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Runs a full table with fake hint and auto-complete components, both attached before Open. Tests
// act only by pushing pointer events or taps at screen positions and running frames, then look at
// the piles, the card positions and the manager's counters.
class CardInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<MiniTable>(MiniTableOptions{.deal = MiniTable::IdentityDeal(52)});
    table->logic->HintManagerComponent = hints;
    table->logic->AutoCompleteComponent = autoComplete;
    table->Open();
  }

  // Screen pixels (top left, y down) of a world point.
  Vector2 Screen(Vector3 world) const { return {world.x, 2208.0f - world.y}; }
  // Positions are read at the moment of the call, so At has to be asked again once a card has
  // moved.
  Vector2 At(const Card& card) const { return Screen(card.transform().position()); }
  Vector2 At(const Deck& pile) const { return Screen(pile.transform().position()); }

  // Runs one frame per event, so each event has been handled before the next is queued and a test
  // can inspect the table between the stages of a gesture.
  void Push(InputEvent event) { table->engine->input().Push(std::move(event)); table->Frames(1); }
  void Drag(Vector2 from, Vector2 to) {
    Push(InputEvent::PointerDown(from));
    // This short move only begins the drag. Without it the move to the target would be the one
    // that begins the drag, and the card would not be carried there.
    Push(InputEvent::PointerMove(from + Vector2{0.0f, 20.0f}));
    Push(InputEvent::PointerMove(to));
    Push(InputEvent::PointerUp(to));
  }
  void Tap(Vector2 at) {
    table->engine->input().PushTap(at);
    table->Frames(1);
  }

  // Column 0 holds only the ace of spades, face up; foundation 0 is empty.
  MiniCard& LoneAce() {
    for (const Ref<Deck>& pile : table->logic->AllDeckArray) pile->Clear();
    MiniCard& ace = *table->cards[0];
    table->columns[0]->PushCard(ace, true, 1);
    // Pushing the card changes which pile it belongs to; this call lays it out there. Tests take
    // the press point and the home position from the card's transform, so both depend on it.
    table->columns[0]->UpdateCardsPosition(false);
    return ace;
  }

  // The fakes are declared ahead of the table, so they are destroyed after the logic that refers
  // to them.
  FakeHints hints;
  FakeAutoComplete autoComplete;
  std::unique_ptr<MiniTable> table;
};

TEST_F(CardInputTest, DraggingACardOntoAPileThatTakesItMovesIt) {
  MiniCard& ace = LoneAce();
  Drag(At(ace), At(*table->foundations[0]));
  EXPECT_EQ(ace.GetDeck(), table->foundations[0]);
  EXPECT_EQ(table->manager->ScoreCount(), 100);
  EXPECT_EQ(table->manager->StepCount(), 1);
  EXPECT_FALSE(ace.IsDragging());
  // The card settles exactly on the foundation's position; it does not stay where the finger let
  // go.
  EXPECT_EQ(ace.transform().position(), table->foundations[0]->transform().position());
}

TEST_F(CardInputTest, ADropOverNoPileReturnsTheCard) {
  MiniCard& ace = LoneAce();
  const Vector3 home = ace.transform().position();
  // No pile lies at 700, 700, so the card goes back to the column at its old position, and the
  // failed drop does not count as a step.
  Drag(At(ace), Screen({700.0f, 700.0f, 0.0f}));
  EXPECT_EQ(ace.GetDeck(), table->columns[0]);
  EXPECT_EQ(ace.transform().position(), home);
  EXPECT_EQ(table->manager->StepCount(), 0);
  EXPECT_FALSE(ace.IsDragging());
}

TEST_F(CardInputTest, TheFirstDragEventOnlyRecordsThePointer) {
  MiniCard& ace = LoneAce();
  const Vector3 home = ace.transform().position();
  const Vector2 from = At(ace);
  Push(InputEvent::PointerDown(from));
  Push(InputEvent::PointerMove(from + Vector2{0.0f, 20.0f}));  // begins the drag
  EXPECT_TRUE(ace.IsDragging());
  EXPECT_EQ(ace.transform().position(), home);
  // The card follows the pointer's change since the previous event, not since the press. The
  // pointer went from 0, 20 to 30, 50, a change of 30, 30; screen y grows downwards, so in the
  // world that is 30, -30.
  Push(InputEvent::PointerMove(from + Vector2{30.0f, 50.0f}));
  EXPECT_EQ(ace.transform().position(), home + Vector3(30.0f, -30.0f, 0.0f));
  Push(InputEvent::PointerUp(from + Vector2{30.0f, 50.0f}));
  EXPECT_EQ(ace.transform().position(), home);
}

TEST_F(CardInputTest, ARunFollowsItsLowestCardAndDrawsInFront) {
  Deck& column = *table->columns[2];
  Card& lowest = *column.CardsArray[1];
  // The middle card of the three is opened by hand, since a card must be draggable to be picked
  // up. Taking it has to bring the card above it along.
  lowest.IsDraggable = true;
  lowest.CardStatus = 1;
  const Vector2 from = At(lowest);
  Push(InputEvent::PointerDown(from + Vector2{0.0f, -100.0f}));  // on its uncovered top edge
  Push(InputEvent::PointerMove(from + Vector2{0.0f, -80.0f}));
  Push(InputEvent::PointerMove(from + Vector2{0.0f, -40.0f}));
  const Card& top = *column.CardsArray[2];
  // The card above keeps one gap of 60 below the lowest card of the run during the drag. The pair
  // also fills the last two places of the parent's children, which puts the lowest at childCount -
  // 2.
  EXPECT_FLOAT_EQ(top.transform().position().y, lowest.transform().position().y - 60.0f);
  EXPECT_GT(top.sceneObject().GetSiblingIndex(), lowest.sceneObject().GetSiblingIndex());
  EXPECT_EQ(lowest.sceneObject().GetSiblingIndex(), lowest.sceneObject().parent()->childCount() - 2);
}

TEST_F(CardInputTest, NothingIsPickedUpWhileCompletingGlidingOrWhenNotDraggable) {
  // A gesture that begins while a hint glides does not move the card either.
  MiniCard& ace = LoneAce();
  const Vector3 home = ace.transform().position();
  // Each attempt aims at a foundation that would accept the ace and checks that the ace is back
  // home and not dragging, so the next attempt starts from the same state.
  auto attempt = [&] {
    Drag(At(ace), At(*table->foundations[0]));
    EXPECT_EQ(ace.GetDeck(), table->columns[0]);
    EXPECT_EQ(ace.transform().position(), home);
    EXPECT_FALSE(ace.IsDragging());
  };
  autoComplete.Active = true;
  attempt();
  // Each condition is lifted before the next is set, so every refusal has a single cause. The
  // draggable flag comes last because it is not restored.
  autoComplete.Active = false;
  hints.Gliding = true;
  attempt();
  hints.Gliding = false;
  ace.IsDraggable = false;
  attempt();
}

TEST_F(CardInputTest, ARunPickedUpBeforeCompletionStartsGoesBack) {
  MiniCard& ace = LoneAce();
  const Vector3 home = ace.transform().position();
  const Vector2 from = At(ace);
  Push(InputEvent::PointerDown(from));
  Push(InputEvent::PointerMove(from + Vector2{0.0f, 20.0f}));
  Push(InputEvent::PointerMove(At(*table->foundations[0])));
  // Completion begins while the ace is already in hand, over a foundation that would take it. The
  // release must still end the drag, and the card goes back to its column instead of being placed.
  autoComplete.Active = true;
  Push(InputEvent::PointerUp(At(*table->foundations[0])));
  EXPECT_FALSE(ace.IsDragging());
  EXPECT_EQ(ace.GetDeck(), table->columns[0]);
  EXPECT_EQ(ace.transform().position(), home);
}

TEST_F(CardInputTest, TapsAreIgnoredUntilASlowDropIsDone) {
  MiniCard& ace = LoneAce();
  // With a delay the drop is not finished when the pointer goes up: IsDragging stays true for some
  // frames, and a tap in that time is dropped, not kept for later.
  table->logic->DropDelayFrames = 3;
  Drag(At(ace), At(*table->foundations[0]));
  EXPECT_TRUE(ace.IsDragging());
  Tap(At(ace));
  EXPECT_EQ(ace.TapsToPlace, 0);
  // Lets the delay run out. The card is then on the foundation and a tap is counted again.
  table->Frames(3);
  EXPECT_FALSE(ace.IsDragging());
  EXPECT_EQ(ace.GetDeck(), table->foundations[0]);
  Tap(At(ace));
  EXPECT_EQ(ace.TapsToPlace, 1);
}

TEST_F(CardInputTest, TapsPlaceCardsAndDrawFromTheStock) {
  Card& columnTop = *table->columns[1]->GetTopCard();
  Tap(At(columnTop));
  // Piles hand out plain Card references, while the tap counter belongs to MiniCard. The cast
  // holds because the table's cards are MiniCard objects.
  EXPECT_EQ(static_cast<MiniCard&>(columnTop).TapsToPlace, 1);

  Tap(At(*table->stock->GetTopCard()));
  EXPECT_EQ(table->waste->CardsCount(), 1);
  EXPECT_EQ(table->manager->StepCount(), 1);

  autoComplete.Active = true;  // no stock taps while completing
  Tap(At(*table->stock->GetTopCard()));
  EXPECT_EQ(table->waste->CardsCount(), 1);
  autoComplete.Active = false;

  // A tap on the empty stock pile recycles the waste.
  while (table->stock->HasCards()) table->logic->OnClickPack();
  // Every card drawn from the stock is on the waste now, including the one from the tap above, so
  // this is the number the recycling must bring back.
  const int drawn = table->waste->CardsCount();
  // With no card left on the stock, the tap lands on the pile itself, so this exercises the pile's
  // own handler and not a card's.
  Tap(At(*table->stock));
  EXPECT_EQ(table->stock->CardsCount(), drawn);
  EXPECT_FALSE(table->waste->HasCards());
}

}  // namespace
}  // namespace Tessary::Controller::Testing
