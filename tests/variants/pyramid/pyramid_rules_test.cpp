// The Pyramid rules on small fixed layouts: the deal, the free-card rule and
// its tints, the three removals and their order, the stock without a
// recycling limit, taps, the win, and the removal's flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/controller/orientation/deck_size_manager.h"
#include "engine/controller/orientation/orientation_manager.h"
#include "tests/variants/pyramid/pyramid_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;

// Slot 1 lies behind slots 2 and 3, which are free.
std::shared_ptr<PyramidLayoutData> Triangle() {
  // Slot 1 names 2 and 3 in its covering list, so it is blocked while either of them is in the
  // layout. Slots 2 and 3 have empty lists and can be played from the start.
  return MakePyramidLayout(1, {{1, 1, {2, 3}, {0, 110}}, {2, 0, {}, {-86, 0}}, {3, 0, {}, {86, 0}}});
}

// `count` free slots side by side in one row.
std::shared_ptr<PyramidLayoutData> Row(int count) {
  std::vector<PyramidSlot> slots;
  // The empty covering lists are what make these slots free, not their spacing: neighbours lie
  // just 20 units apart, from x = -480 for slot 1 to x = 540 for slot 52.
  for (int id = 1; id <= count; ++id) slots.push_back({id, 0, {}, {static_cast<float>(-500 + 20 * id), 0}});
  return MakePyramidLayout(1, slots);
}

int N(std::string_view card) { return PyramidCardNumber(card); }

// The deal is read from its end for the layout and from its start for the stock's bottom. With
// three slots, deal[51], deal[50] and deal[49] go to slots 1 to 3, deal[0] lies at the bottom of
// the stock, and deal[48] is the first card drawn.
TEST(PyramidDeal, SlotsTakeTheLastCardsInOrderTheStockKeepsTheRestAndTheWasteStartsEmpty) {
  struct Case {
    int slots;
  };
  // The sizes cover a single slot, a layout with covered cards, and a layout so large that just
  // five cards remain for the stock.
  for (const Case c : {Case{1}, Case{3}, Case{47}}) {
    PyramidFixture table({c.slots == 3 ? Triangle() : Row(c.slots)});
    const std::vector<int> deal = PyramidDeal({});
    table.Open(deal);
    const PyramidTableView& t = *table.table;
    ASSERT_EQ(t.layout->CardsCount(), c.slots);
    for (int i = 0; i < c.slots; ++i)
      EXPECT_EQ(t.layout->CardsArray[static_cast<std::size_t>(i)]->CardNumber, deal[static_cast<std::size_t>(51 - i)]);
    EXPECT_EQ(t.stock->CardsCount(), 52 - c.slots);
    EXPECT_EQ(t.stock->CardsArray.front()->CardNumber, deal[0]);
    EXPECT_FALSE(t.waste->HasCards());
    EXPECT_FALSE(t.trash->HasCards());
    t.logic->OnClickPack();
    ASSERT_EQ(t.waste->CardsCount(), 1);
    EXPECT_EQ(t.waste->GetTopCard()->CardNumber, deal[static_cast<std::size_t>(51 - c.slots)])
        << "the first stock card drawn, with " << c.slots << " slots";
  }
}

// AllDeckArray's order and each pile's DeckNum must agree, since the number is checked to be the
// pile's index in that array.
TEST(PyramidDeal, PilesComeLayoutTrashWasteStockEveryCardFaceUpAndOnlyFreeCardsDraggable) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}, {"QC", "2S"}));
  const PyramidTableView& t = *table.table;
  ASSERT_EQ(t.logic->AllDeckArray.size(), 4u);
  const DeckType kinds[] = {DeckType::DECK_TYPE_PYRAMID, DeckType::DECK_TYPE_PYRAMID_TRASH, DeckType::DECK_TYPE_WASTE,
                            DeckType::DECK_TYPE_PACK};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.logic->AllDeckArray[i]->Type, kinds[i]);
    EXPECT_EQ(t.logic->AllDeckArray[i]->DeckNum, static_cast<int>(i));
  }
  // Face-up is checked separately from draggable: covered layout cards and buried stock cards are
  // face up too, so CardStatus alone does not tell whether a card can be played.
  for (const Deck* pile : {static_cast<const Deck*>(t.layout), static_cast<const Deck*>(t.stock)})
    for (const auto& card : pile->CardsArray) EXPECT_EQ(card->CardStatus, 1);
  EXPECT_FALSE(table.InSlot(1)->IsDraggable);
  EXPECT_TRUE(table.InSlot(2)->IsDraggable);
  EXPECT_TRUE(t.stock->GetTopCard()->IsDraggable);
  EXPECT_EQ(t.stock->GetTopCard()->CardNumber, N("QC"));
  // With three slots the stock holds 49 cards, so this is index 47, the card right under the top
  // one. It is shown but cannot be dragged until it becomes the top card.
  EXPECT_FALSE(t.stock->CardsArray[static_cast<std::size_t>(t.stock->CardsCount() - 2)]->IsDraggable);
  // The stock shows only its top two cards.
  EXPECT_FALSE(t.stock->CardsArray.front()->sceneObject().activeSelf());
  EXPECT_TRUE(t.stock->GetTopCard()->sceneObject().activeSelf());
  // A layout card sits at its slot plus the layout pile's own place.
  const Platform::Vector2 pile = t.layout->transform().anchoredPosition();
  EXPECT_EQ(table.InSlot(1)->transform().anchoredPosition(), pile + Platform::Vector2(0, 110));
}

// The scale applies to the sum of slot position and pile offset. For slot 1 the expected height is
// (110 + local.y) * scale; scaling the slot alone would shift the whole pyramid against its pile.
TEST(PyramidDeal, InLandscapeSlotsAndThePilesOffsetAreScaledTogether) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}));
  const PyramidTableView& t = *table.table;
  auto* orientation = table.session->table().root->GetComponent<OrientationManager>();
  auto* sizes = table.session->table().root->GetComponent<DeckSizeManager>();
  ASSERT_NE(orientation, nullptr);
  ASSERT_NE(sizes, nullptr);
  orientation->SetSpecificOrientation(OrientationScreen::Landscape, Model::Enum::HandOrientation::RIGHT);
  // The cards are laid out again after the switch so that the positions read below are the
  // landscape ones.
  t.layout->UpdateCardsPosition(false);
  const float scale = sizes->LandscapeOrientationScaleDifference();
  // At a scale of exactly 1 the scaled and unscaled positions would be equal, and the checks below
  // would pass without proving anything.
  ASSERT_NE(scale, 1.0f);
  const Platform::Vector2 local = t.layout->transform().localPosition().xy();
  const Platform::Vector2 at = table.InSlot(1)->transform().anchoredPosition();
  EXPECT_NEAR(at.x, (0 + local.x) * scale, 1e-3f);
  EXPECT_NEAR(at.y, (110 + local.y) * scale, 1e-3f);
}

// Both covering cards are kings, so each can be removed alone. That gives a state between the two
// removals, with one covering card gone and one left, which a pair of cards adding up to thirteen
// would skip.
TEST(PyramidRules, ACardCoveredByTwoIsFreeOnlyOnceBothAreInTheTrashAndIsTintedUntilThen) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "KH", "KD"}));
  const PyramidTableView& t = *table.table;
  PyramidCard& behind = *table.InSlot(1);
  auto tint = [&] { return behind.BackgroundImage->color(); };
  // The two colours must differ, or the tint checks below could not tell a blocked card from a
  // free one.
  ASSERT_NE(t.logic->NondraggableColor, t.logic->DraggableColor);
  EXPECT_EQ(tint(), t.logic->NondraggableColor);
  EXPECT_EQ(behind.CardStatus, 1) << "blocked cards stay face up";

  ASSERT_TRUE(table.DropAt(*table.InSlot(2), t.trash->transform().position()));
  EXPECT_FALSE(behind.IsDraggable) << "one of its two covering cards is left";
  EXPECT_EQ(tint(), t.logic->NondraggableColor);

  ASSERT_TRUE(table.DropAt(*table.InSlot(3), t.trash->transform().position()));
  EXPECT_TRUE(behind.IsDraggable);
  EXPECT_EQ(tint(), t.logic->DraggableColor);

  // Highlighting is turned off before the undo, because the undo brings the second king back and
  // blocks slot 1 again. The card must then be undraggable yet keep the free card's colour, which
  // shows that the tint follows the switch and the rule does not.
  t.logic->HighlightDraggable = false;
  t.undo->Undo(false);
  EXPECT_FALSE(table.InSlot(1)->IsDraggable);
  EXPECT_EQ(table.InSlot(1)->BackgroundImage->color(), t.logic->DraggableColor) << "no highlighting, no tint";
}

// What one drop does: the card dragged, where it is let go, and what must follow.
struct DropCase {
  // The name is printed with each failed check, as all the cases run through the same loop.
  const char* name;
  std::vector<std::string_view> slots;
  std::vector<std::string_view> stockTop;
  // Taps on the stock made before the drop. One tap puts the first stockTop card on the waste,
  // which the cases that use 0 as dragged or target depend on.
  int stockTaps;
  // The slot whose card is dragged; 0: the waste's top card.
  int dragged;
  // The slot it is let go on; 0: the waste's top card, -1: far from every card.
  int target;
  // The card numbers in the trash afterwards, bottom first; empty: a refusal.
  std::vector<std::string_view> trash;
};

// The target card goes to the trash first and the dragged card on top of it, so 6 on 7 leaves 7D,
// 6H and the reverse drag leaves 6H, 7D. A lone king and a pair both pay 20 and count one step.
// The covered partner case adds up to thirteen, 7 + 6, and is still refused because the 6 is
// blocked.
TEST(PyramidRules, DropsRemoveKingsAloneAndPairsAddingUpToThirteen) {
  const DropCase cases[] = {
      {"a free king dropped anywhere", {"9H", "KH", "3D"}, {}, 0, 2, -1, {"KH"}},
      {"6 on 7 in the layout", {"9H", "6H", "7D"}, {}, 0, 2, 3, {"7D", "6H"}},
      {"7 on 6 in the layout", {"9H", "6H", "7D"}, {}, 0, 3, 2, {"6H", "7D"}},
      {"6 on 6 is refused", {"9H", "6H", "6D"}, {}, 0, 2, 3, {}},
      {"a free card on a covered partner", {"6H", "7D", "2C"}, {}, 0, 2, 1, {}},
      {"the waste's queen on a layout ace", {"9H", "AH", "3D"}, {"QS"}, 1, 0, 2, {"AH", "QS"}},
      {"a layout jack on the waste's 2", {"9H", "JH", "3D"}, {"2S"}, 1, 2, 0, {"2S", "JH"}},
      {"a layout card not on its partner", {"9H", "JH", "3D"}, {"2S"}, 1, 2, -1, {}},
  };
  for (const DropCase& c : cases) {
    PyramidFixture table({Triangle()});
    table.Open(PyramidDeal(c.slots, c.stockTop));
    const PyramidTableView& t = *table.table;
    for (int tap = 0; tap < c.stockTaps; ++tap) t.logic->OnClickPack();
    // Drawing from the stock counts a step of its own, so the count is taken after the taps and
    // the drop is measured against it.
    const int steps = table.Steps();
    Card* dragged = c.dragged == 0 ? t.waste->GetTopCard() : table.InSlot(c.dragged);
    ASSERT_NE(dragged, nullptr) << c.name;
    // The point 5000, 5000 meets no card. A king is still removed there because it needs no
    // partner, while the jack let go there has to return.
    const Platform::Vector3 point = c.target == 0    ? t.waste->GetTopCard()->transform().position()
                                    : c.target == -1 ? Platform::Vector3(5000, 5000, 0)
                                                     : table.InSlot(c.target)->transform().position();
    const Platform::Vector3 before = dragged->transform().position();
    // Cleared after the taps, so a sound found below comes from the drop and not from drawing the
    // card.
    table.audio.Played.clear();
    table.DropAt(*dragged, point);

    std::vector<int> expected;
    for (std::string_view card : c.trash) expected.push_back(N(card));
    EXPECT_EQ(PyramidFixture::Numbers(*t.trash), expected) << c.name;
    // A case with an empty trash list is a refusal, and this one flag decides the expected score,
    // step and sound together.
    const bool removed = !expected.empty();
    EXPECT_EQ(table.Score(), removed ? 20 : 0) << c.name;
    EXPECT_EQ(table.Steps(), steps + (removed ? 1 : 0)) << c.name;
    const AudioType sound = removed ? AudioType::MoveToAce : AudioType::Error;
    EXPECT_NE(std::find(table.audio.Played.begin(), table.audio.Played.end(), sound), table.audio.Played.end())
        << c.name;
    if (!removed) {
      EXPECT_EQ(dragged->transform().position(), before) << c.name << ": the card goes back";
    }
    for (const auto& card : t.trash->CardsArray) EXPECT_FALSE(card->IsDraggable) << c.name;
  }
}

// The king would go alone if it were free, so the refusal here can come only from the two cards
// covering it. It must stay in slot 1 and pay nothing.
TEST(PyramidRules, ACoveredKingCannotBePickedUp) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"KS", "4H", "3D"}));
  EXPECT_FALSE(table.DropAt(*table.InSlot(1), table.table->trash->transform().position()));
  EXPECT_NE(table.InSlot(1), nullptr);
  EXPECT_EQ(table.Score(), 0);
}

// Queen and ace make 12 + 1 = 13, and both the waste and the stock offer an ace. The waste's one
// must be taken, and the stock's must stay where it is.
TEST(PyramidRules, AQueenDroppedOnTheWastesAcePairsWithItEvenWhenTheStockTopIsAnAceToo) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "QH", "3D"}, {"AS", "AD"}));
  const PyramidTableView& t = *table.table;
  t.logic->OnClickPack();
  // These two checks confirm the setup: if the aces were not on top of their piles, the drop would
  // have no choice to make.
  ASSERT_EQ(t.waste->GetTopCard()->CardNumber, N("AS"));
  ASSERT_EQ(t.stock->GetTopCard()->CardNumber, N("AD"));
  // The stock laid out where the waste lies, so the drop meets both.
  t.stock->transform().SetPosition(t.waste->transform().position());
  // Moving the pile is followed by a new layout of its cards, so that the stock's ace really lies
  // at the drop point.
  t.stock->UpdateCardsPosition(false);
  table.DropOn(*table.InSlot(2), *t.waste->GetTopCard());
  EXPECT_EQ(PyramidFixture::Numbers(*t.trash), (std::vector<int>{N("AS"), N("QH")}));
  EXPECT_EQ(t.stock->GetTopCard()->CardNumber, N("AD"));
}

// Row(47) leaves five cards in the stock, so one pass is five draws and a sixth tap that takes the
// waste back. Three passes show that the recycling has no limit within that count and does not
// change the order of the cards.
TEST(PyramidStock, AnEmptyStockTakesTheWholeWasteBackAndDrawsAgainWithoutLimit) {
  PyramidFixture table({Row(47)});
  table.Open(PyramidDeal({}));
  const PyramidTableView& t = *table.table;
  // The order is noted bottom first before the first draw, and every later pass is compared with
  // this one list, so a change that built up over the passes would be noticed.
  const std::vector<int> stock = PyramidFixture::Numbers(*t.stock);
  for (int pass = 0; pass < 3; ++pass) {
    for (int draw = 0; draw < 5; ++draw) t.logic->OnClickPack();
    EXPECT_EQ(t.waste->CardsCount(), 5);
    // The flag is raised by the draw that empties the stock, not by the following tap, which is
    // the one that acts on it.
    EXPECT_TRUE(t.logic->IsNeedResetPack) << "the last draw emptied the stock";
    t.logic->OnClickPack();
    EXPECT_FALSE(t.waste->HasCards()) << "pass " << pass;
    EXPECT_EQ(PyramidFixture::Numbers(*t.stock), stock) << "the next pass draws in the same order";
    for (const auto& card : t.stock->CardsArray) EXPECT_EQ(card->CardStatus, 1);
  }
  t.logic->OnClickPack();
  EXPECT_EQ(t.waste->CardsCount(), 1);
  // Taking the waste back counts as a step just like a draw: three passes of 5 + 1 taps and one
  // last draw make 19.
  EXPECT_EQ(table.Steps(), 3 * 6 + 1);
}

// All 52 cards lie in the layout, so there is nothing to draw and nothing to take back. The tap
// must leave no undo state behind, or an undo would later spend itself on a tap that changed
// nothing.
TEST(PyramidStock, ATapWithStockAndWasteEmptySoundsTheErrorAndRecordsNothing) {
  PyramidFixture table({Row(52)});
  table.Open(PyramidDeal({}));
  const PyramidTableView& t = *table.table;
  ASSERT_FALSE(t.stock->HasCards());
  const std::size_t states = t.undo->StatesData().States.size();
  table.audio.Played.clear();
  t.logic->OnClickPack();
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  EXPECT_EQ(t.undo->StatesData().States.size(), states);
  EXPECT_EQ(table.Steps(), 0);
}

// One stock tap has two meanings, and the hints decide between them: the 8 finds the free 5 and is
// played, the 2 finds no partner and is drawn. The table is settled after each tap, before the
// piles are read.
TEST(PyramidTaps, AFreeKingTappedGoesAtOnceAndAStockCardWithAHintIsPlayedNotDrawn) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "KH", "5D"}, {"8C", "2S"}));
  const PyramidTableView& t = *table.table;
  Platform::PointerEventData event;
  table.InSlot(2)->OnPointerClick(event);
  table.session->Settle();
  EXPECT_EQ(PyramidFixture::Numbers(*t.trash), (std::vector<int>{N("KH")}));

  // The stock's 8 pairs with the layout's 5: a tap plays it instead of drawing.
  t.stock->GetTopCard()->OnPointerClick(event);
  table.session->Settle();
  EXPECT_EQ(PyramidFixture::Numbers(*t.trash), (std::vector<int>{N("KH"), N("5D"), N("8C")}));
  EXPECT_FALSE(t.waste->HasCards());
  // The 2 pairs with nothing: a tap draws it.
  t.stock->GetTopCard()->OnPointerClick(event);
  table.session->Settle();
  EXPECT_EQ(PyramidFixture::Numbers(*t.waste), (std::vector<int>{N("2S")}));
  // The king and the pair of 5 and 8 pay 20 each; the draw of the 2 pays nothing.
  EXPECT_EQ(table.Score(), 40);
}

// The 2 would need a jack, and none is within reach. The 5 and the stock's 8 do make a pair, so
// this also shows that a hint for other cards does not help the tapped one.
TEST(PyramidTaps, ACardWithoutAMoveSoundsTheErrorAndLogsTheWarning) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "2H", "5D"}, {"8C"}));
  // The capture has to exist before the tap, because the warning is logged while the tap is
  // handled.
  Platform::ScopedLogCapture log;
  table.audio.Played.clear();
  Platform::PointerEventData event;
  table.InSlot(2)->OnPointerClick(event);
  table.session->Settle();
  EXPECT_EQ(table.audio.Played, std::vector<AudioType>{AudioType::Error});
  // The warning names the card by its number, which is 14 for the 2 of hearts: hearts start at 13
  // with the ace.
  EXPECT_TRUE(log.Contains("After double tap! This Card: " + std::to_string(N("2H")) +
                           " is not available for complete to ace pack."))
      << log.Joined();
  EXPECT_FALSE(table.table->trash->HasCards());
}

// The stock still holds 49 cards at the end, so winning depends on the layout alone. Removing the
// pair frees the king but ends nothing; the king's own removal empties the layout, and the result
// is submitted once.
TEST(PyramidEnd, TheGameIsWonWhenTheLayoutIsEmpty) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"KS", "6H", "7D"}));
  const PyramidTableView& t = *table.table;
  table.DropOn(*table.InSlot(2), *table.InSlot(3));
  EXPECT_FALSE(table.session->MatchEnded());
  table.DropAt(*table.InSlot(1), t.trash->transform().position());
  EXPECT_TRUE(table.session->MatchEnded());
  EXPECT_TRUE(table.session->variant().IsWon(table.session->table()));
  EXPECT_FALSE(t.logic->IsGameStarted);
  EXPECT_EQ(table.Score(), 40);
  EXPECT_EQ(table.events.Count("submit"), 1);
}

// The score and the piles change as soon as the pair is dropped, while the step waits for the
// landing. Code that reads the step count during a flight therefore sees the value from before the
// removal.
TEST(PyramidFlight, ARemovalPaysAtOnceAndItsStepCountsWhenTheCardsHaveLanded) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}), /*instant=*/false);
  const PyramidTableView& t = *table.table;
  // The cards are held by reference because InSlot finds them no longer once they have left the
  // layout.
  PyramidCard& six = *table.InSlot(2);
  PyramidCard& seven = *table.InSlot(3);
  const Platform::Vector3 start = six.transform().position();
  const Platform::Vector3 trash = t.trash->transform().position();
  ASSERT_TRUE(table.session->DragTo(six, seven.transform().position()));
  EXPECT_EQ(table.Score(), 20) << "paid when the pair leaves";
  EXPECT_EQ(t.trash->CardsCount(), 2);
  EXPECT_EQ(table.Steps(), 0) << "counted when the flight ends";
  EXPECT_TRUE(six.IsDragging()) << "the drop lasts as long as the flight";
  // Each card of the pair has a flight of its own, yet the two together count a single step.
  EXPECT_EQ(t.logic->FlightsInProgress(), 2);

  table.Seconds(0.25);  // halfway
  const Platform::Vector3 halfway = six.transform().position();
  EXPECT_GT(halfway.y, (start.y + trash.y) / 2) << "the path bends above the straight line";
  EXPECT_NE(halfway, trash);
  EXPECT_EQ(table.Steps(), 0);

  // With the quarter second before, this makes 0.51 s, just past the end of a flight lasting half
  // a second.
  table.Seconds(0.26);
  EXPECT_EQ(t.logic->FlightsInProgress(), 0);
  EXPECT_EQ(table.Steps(), 1);
  EXPECT_FALSE(six.IsDragging());
  for (const auto& card : t.trash->CardsArray) {
    EXPECT_NEAR(card->transform().position().x, trash.x, 1e-3f);
    EXPECT_NEAR(card->transform().position().y, trash.y, 1e-3f);
  }
  EXPECT_TRUE(table.InSlot(1)->IsDraggable);
}

// The new deal has to clear what the flight left open: its two flights, the dragging state of the
// cards and the step still to be counted. A landing that ran on would move a card of the new deal
// to the trash or raise its step count.
TEST(PyramidFlight, ANewDealDuringAFlightStopsItAndCountsNoStep) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "6H", "7D"}), /*instant=*/false);
  const PyramidTableView& t = *table.table;
  ASSERT_TRUE(table.session->DragTo(*table.InSlot(2), table.InSlot(3)->transform().position()));
  ASSERT_EQ(t.logic->FlightsInProgress(), 2);
  ASSERT_TRUE(table.session->NewMatch(PyramidDeal({"9H", "6H", "7D"}), 2));
  // A full second is longer than the flight, so a landing that had not been stopped would have
  // happened by now.
  table.Seconds(1.0);
  EXPECT_EQ(t.logic->FlightsInProgress(), 0);
  EXPECT_EQ(table.Steps(), 0) << "the old deal's removal counts no step on the new one";
  EXPECT_FALSE(t.trash->HasCards());
  ASSERT_EQ(t.layout->CardsCount(), 3);
  const Platform::Vector2 pile = t.layout->transform().anchoredPosition();
  EXPECT_EQ(table.InSlot(2)->transform().anchoredPosition(), pile + Platform::Vector2(-86, 0))
      << "the new deal's card lies at its slot";
  EXPECT_EQ(table.InSlot(3)->transform().anchoredPosition(), pile + Platform::Vector2(86, 0));
  for (const auto& card : t.layout->CardsArray) EXPECT_FALSE(card->IsDragging());
}

// The king is the one card with a hint here: the 5 would need an 8, the stock's 2 a jack, and the
// 9 is covered. The first press therefore has to show the king.
TEST(PyramidFlight, TheHintButtonPulsesAFreeKingToOnePointTwoAndBack) {
  PyramidFixture table({Triangle()});
  table.Open(PyramidDeal({"9H", "KH", "5D"}, {"2C"}), /*instant=*/false);
  const PyramidTableView& t = *table.table;
  ASSERT_FALSE(t.hints->Hints.empty());
  ASSERT_EQ(t.hints->Hints.front().Type, Model::HintAnimationType::Click);
  PyramidCard& king = *table.InSlot(2);
  t.hints->HintButtonAction();
  float largest = 0.0f;
  // The limit of 1000 frames keeps a hint that never ends from hanging the test; the check after
  // the loop then fails instead.
  for (int frame = 0; frame < 1000 && t.hints->IsHintProcess(); ++frame) {
    table.Frames(1);
    // The largest scale is collected frame by frame, since the card is back at its own size when
    // the hint ends. Frames may miss the exact peak, hence the tolerance of 0.01 below.
    largest = std::max(largest, king.transform().localScale().x);
  }
  EXPECT_FALSE(t.hints->IsHintProcess());
  EXPECT_NEAR(largest, 1.2f, 0.01f);
  EXPECT_EQ(king.transform().localScale(), Platform::Vector3::One());
  EXPECT_EQ(table.InSlot(2), &king) << "a hint moves nothing";
}

}  // namespace
}  // namespace Tessary::Controller::Testing
