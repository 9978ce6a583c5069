// The TriPeaks rules on small fixed layouts: the deal, the open-card rule,
// acceptance with king and ace as neighbours, scoring with the peak-top
// bonuses, both endings, the layout choice and the layout switching list.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/variants/tripeaks/tripeaks_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;

// One open card in slot 1 and nothing covering it.
std::shared_ptr<TripeaksLayoutData> OneSlot() { return MakeLayout(1, {{1, 0, {}}}); }

// Slot 3 lies behind slots 1 and 2.
std::shared_ptr<TripeaksLayoutData> Pyramid3() { return MakeLayout(1, {{3, 1, {1, 2}}, {1, 0, {}}, {2, 0, {}}}); }

// The three peak tops open side by side, and slot 1.
std::shared_ptr<TripeaksLayoutData> PeakTops() {
  // Slots take the dealt cards in the order they are listed here, not by slot number: the first
  // slot card named in a deal lands in slot 28 and the fourth in slot 1. No slot covers another,
  // so a card can be played whenever its number fits.
  return MakeLayout(1, {{28, 0, {}, {-368, 383}}, {29, 0, {}, {0, 383}}, {30, 0, {}, {368, 383}}, {1, 0, {}}});
}

// Joins number and face into one text, so a mismatch of either shows up in a single failure. A
// plus means face up (CardStatus 1).
std::string Face(const Card& card) { return std::to_string(card.CardNumber) + (card.CardStatus == 1 ? "+" : "-"); }

// The deal is read from its end: index 51 goes to the waste, 50 down to 48 fill the three slots in
// list order, and 47 down to 0 form the stock, which leaves 52 - 1 - 3 = 48 cards there.
TEST(TripeaksDeal, WasteGetsTheLastCardSlotsTheNextAndTheStockTheRest) {
  TripeaksFixture table({Pyramid3()});
  const std::vector<int> deal = DealOrder("5S", {"9H", "6H", "7D"}, {"QC"});
  table.Open(deal);
  const TripeaksTableView& t = *table.table;
  ASSERT_EQ(t.waste->CardsCount(), 1);
  EXPECT_EQ(t.waste->GetTopCard()->CardNumber, deal[51]);
  ASSERT_EQ(t.layout->CardsCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.layout->CardsArray[static_cast<std::size_t>(i)]->CardNumber, deal[50 - i]);
  EXPECT_EQ(table.InSlot(3)->CardNumber, CardNumber("9H"));
  ASSERT_EQ(t.stock->CardsCount(), 48);
  EXPECT_EQ(t.stock->GetTopCard()->CardNumber, CardNumber("QC"));
  // CardsArray runs from the bottom of a pile to its top, so deal[0] is the bottom card of the
  // stock and the last one to be drawn.
  EXPECT_EQ(t.stock->CardsArray.front()->CardNumber, deal[0]);
  EXPECT_EQ(t.logic->AllDeckArray.size(), 3u);
  // A saved game records the piles in this same order, layout first and stock last, so a change of
  // these numbers also changes how a record is read.
  EXPECT_EQ(t.layout->DeckNum, 0);
  EXPECT_EQ(t.waste->DeckNum, 1);
  EXPECT_EQ(t.stock->DeckNum, 2);
  EXPECT_TRUE(t.logic->IsGameStarted);
}

TEST(TripeaksDeal, TheStockFansRightUnderItsTopCardAndOnlyLayoutCardsCanBePicked) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}));
  const TripeaksTableView& t = *table.table;
  const float gap = t.logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT);
  EXPECT_GT(gap, 0.0f);
  const Platform::Vector3 pile = t.stock->transform().position();
  EXPECT_EQ(t.stock->GetTopCard()->transform().position(), pile);
  // With 48 cards the top is at index 47 and this card at 46. The top card stays on the pile's own
  // position and the fan grows from it, so the card beneath is exactly one gap to the right.
  const Card& belowTop = *t.stock->CardsArray[static_cast<std::size_t>(t.stock->CardsCount() - 2)];
  EXPECT_NEAR(belowTop.transform().position().x, pile.x + gap, 1e-3f);
  for (const auto& card : t.stock->CardsArray) {
    EXPECT_FALSE(card->IsDraggable);
    EXPECT_EQ(card->CardStatus, 0);
  }
  // The waste card is face up and still cannot be picked, so being face up alone does not make a
  // card draggable.
  EXPECT_FALSE(t.waste->GetTopCard()->IsDraggable);
  EXPECT_EQ(t.waste->GetTopCard()->CardStatus, 1);
  // Layout cards sit at their slots' anchored positions.
  const auto& slot = table.layouts->CurrentLayout()->Infos[0]->AnchoredPos;
  EXPECT_EQ(table.InSlot(3)->transform().anchoredPosition(), Platform::Vector2(slot.X, slot.Y));
}

// Slot 1's six fits the five on the waste and slot 2's seven then fits that six, so both covering
// cards can be played in turn. Two plays at 60 points give the 120 checked at the end.
TEST(TripeaksRules, ACardOpensOnlyOnceEveryCardCoveringItIsOnTheWaste) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "7D"}));
  TripeaksCard& behind = *table.InSlot(3);
  EXPECT_EQ(Face(behind), std::to_string(CardNumber("9H")) + "-");
  EXPECT_FALSE(behind.IsDraggable);
  EXPECT_TRUE(table.InSlot(1)->IsDraggable);
  EXPECT_TRUE(table.InSlot(2)->IsDraggable);
  EXPECT_EQ(table.InSlot(1)->CardStatus, 1);

  table.DropSlot(1);
  // The set holds slot ids, not card numbers: the six from slot 1 is entered as 1.
  EXPECT_EQ(table.table->logic->IdsInWaste, (std::set<std::int32_t>{1}));
  EXPECT_FALSE(behind.IsDraggable) << "slot 2 still covers it";
  table.DropSlot(2);
  EXPECT_TRUE(behind.IsDraggable);
  EXPECT_EQ(behind.CardStatus, 1);
  EXPECT_EQ(table.table->logic->IdsInWaste, (std::set<std::int32_t>{1, 2}));
  EXPECT_EQ(table.Score(), 120);
}

TEST(TripeaksRules, KingAndAceAreNeighboursBothWays) {
  struct Case {
    int top, card;
    bool fits;
  };
  // Numbers one apart fit, and 13 with 1 is the one extra pair. A king and an ace differ by 12 and
  // fit; a queen and an ace differ by 11 and do not, which catches a wrap that is too wide. Equal
  // numbers never fit.
  const Case cases[] = {{13, 12, true}, {13, 1, true},  {13, 2, false},  {13, 13, false}, {1, 2, true},
                        {1, 13, true},  {1, 12, false}, {7, 6, true},    {7, 8, true},    {7, 7, false},
                        {7, 9, false},  {7, 5, false},  {12, 13, true},  {2, 1, true},    {12, 1, false}};
  for (const Case& each : cases)
    EXPECT_EQ(IsTripeaksNeighbour(each.top, each.card), each.fits) << each.top << " takes " << each.card;
}

// With a king on the waste, the queen is its neighbour below and the ace its neighbour by the
// wrap, while the nine fits neither way. The queen that the waste takes is refused by the layout
// and the stock.
TEST(TripeaksRules, OnlyTheWasteAcceptsAndAnEmptyWasteTakesAnything) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("KS", {"9H", "QH", "AD"}));
  const TripeaksTableView& t = *table.table;
  Card& queen = *table.InSlot(1);
  Card& ace = *table.InSlot(2);
  Card& nine = *table.InSlot(3);
  EXPECT_TRUE(t.waste->AcceptCard(queen));
  EXPECT_TRUE(t.waste->AcceptCard(ace));
  EXPECT_FALSE(t.waste->AcceptCard(nine));
  EXPECT_FALSE(t.layout->AcceptCard(queen));
  EXPECT_FALSE(t.stock->AcceptCard(queen));
  t.waste->Clear();
  // The nine still lies behind slots 1 and 2 here, so acceptance looks at the waste and the card's
  // number and does not ask whether the card is open.
  EXPECT_TRUE(t.waste->AcceptCard(nine));
}

TEST(TripeaksRules, ADropThatDoesNotFitStaysAndSoundsTheError) {
  TripeaksFixture table({Pyramid3()});
  table.Open(DealOrder("5S", {"9H", "6H", "10D"}));
  // A ten does not fit the five. The refused drop must count no step, because the first step
  // starts the match clock.
  table.DropSlot(2);
  EXPECT_NE(table.InSlot(2), nullptr);
  EXPECT_EQ(table.table->waste->CardsCount(), 1);
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  EXPECT_EQ(table.Score(), 0);
  EXPECT_EQ(table.table->manager->StepCount(), 0);

  table.DropSlot(1);
  EXPECT_EQ(table.audio.Played.back(), AudioType::MoveToAce);
  EXPECT_EQ(table.table->manager->StepCount(), 1);
}

// The bonus follows the order of play, not the peak: slots 29, 28 and 30 go as six, seven and
// eight onto the five and earn 200, 400 and 800. The king in slot 1 stays behind so that the
// layout is not cleared and the perfect ending does not start.
TEST(TripeaksRules, PeakTopsPayTwoHundredFourHundredAndEightHundredOncePerTable) {
  TripeaksFixture table({PeakTops()});
  table.Open(DealOrder("5S", {"7D", "6H", "8C", "KD"}));
  TripeaksTableView& t = *table.table;
  table.DropSlot(29);
  EXPECT_EQ(table.Score(), 60 + 200);
  EXPECT_TRUE(t.effects[0]->activeSelf());
  EXPECT_EQ(t.effects[0]->transform().anchoredPosition(), Platform::Vector2(0, 383));
  table.DropSlot(28);
  EXPECT_EQ(table.Score(), 260 + 60 + 400);
  // Each bonus has its own effect object, which is moved to the slot just played. The second bonus
  // therefore shows effects[1] at slot 28's place, although 28 is listed first.
  EXPECT_EQ(t.effects[1]->transform().anchoredPosition(), Platform::Vector2(-368, 383));
  table.DropSlot(30);
  EXPECT_EQ(table.Score(), 720 + 60 + 800);
  EXPECT_TRUE(t.effects[2]->activeSelf());
  EXPECT_EQ(t.effects[2]->transform().anchoredPosition(), Platform::Vector2(368, 383));
  EXPECT_EQ(t.logic->currentPyramidTopAddingCount, 3);

  // The same table deals again: peak tops now pay their 60 only.
  ASSERT_TRUE(t.logic->Shuffle(true));
  // The replay deals the same cards and starts the score at 0 but leaves the bonus count at 3.
  // This peak top is the fourth, so it raises the count to 4 and earns no bonus.
  table.DropSlot(29);
  EXPECT_EQ(table.Score(), 60);
  EXPECT_EQ(t.logic->currentPyramidTopAddingCount, 4);
  // Slot 5 is not a peak top, so it gets the zero position.
  EXPECT_EQ(TripeaksCardLogic::GetScoreSpinePlayingPositionByCardInfoID(5), Platform::Vector2());
}

// An undo keeps the score, so a card taken back can earn again when it is replayed. That is why
// each undo adds a whole 60 + 800 to the bound. The first sum comes to 6260.
TEST(TripeaksScoring, TheBoundCountsEveryCardEveryBonusTheUndosAndTheClock) {
  // 28 cards x 60, 200 + 400 + 800, 3 undos x (60 + 800), 300 s x 2.
  EXPECT_EQ(TripeaksCardLogic::MaxScore(28, 3, 300, 2), 1680 + 1400 + 2580 + 600);
  // With no undos and no time left only cards and bonuses remain: 18 x 60 + 1400 = 2480. The three
  // bonuses count in full whatever the number of cards.
  EXPECT_EQ(TripeaksCardLogic::MaxScore(18, 0, 0, 2), 1080 + 1400);
}

// The six empties the layout, so the game stops and input is blocked at once, but the result waits
// for the effect. It ends between 1.6 and 1.7 seconds after the play, and the submitted total is
// 60 + 598 = 658.
TEST(TripeaksEnding, APerfectClearEndsAfterItsEffectWithTheLastCardsPoints) {
  TripeaksFixture table({OneSlot()});
  table.Open(DealOrder("5S", {"6H"}));
  TripeaksTableView& t = *table.table;
  table.DropSlot(1);
  EXPECT_TRUE(t.effects[3]->activeSelf());
  EXPECT_TRUE(t.blockInputs->activeSelf());
  EXPECT_FALSE(t.logic->IsGameStarted);
  EXPECT_TRUE(table.events.Raised.empty()) << "the match ends when the effect has played";
  table.Seconds(1.6);
  EXPECT_TRUE(table.events.Raised.empty());
  table.Seconds(0.1);
  // The clock ticked once during the effect: 299 seconds left.
  EXPECT_EQ(table.events.Raised, (std::vector<std::string>{"submit " + std::to_string(60 + 299 * 2)}));
  // Waiting well past the effect shows that the result is not submitted a second time.
  table.Seconds(5);
  EXPECT_EQ(table.events.Count("submit"), 1);
}

TEST(TripeaksEnding, ATimeOutDuringThePerfectEffectEndsTheMatchOnce) {
  TripeaksFixture table({OneSlot()});
  // The five of diamonds does not fit the five of spades, so the four has to be drawn first. That
  // draw also starts the clock long before the clearing play.
  table.Open(DealOrder("5S", {"5D"}, {"4H"}));
  TripeaksTableView& t = *table.table;
  t.logic->OnClickPack();  // the first step starts the clock
  table.Seconds(299.5);
  ASSERT_EQ(t.manager->TimeCount(), 1);
  table.DropSlot(1);
  ASSERT_TRUE(table.events.Raised.empty());
  Platform::ScopedLogCapture log;
  // One second is left on the clock, so it runs out while the effect is still playing. The time
  // out submits 60 with no time bonus; the end of the effect then finds the match over and only
  // logs that.
  table.Seconds(3);
  EXPECT_EQ(table.events.Raised, (std::vector<std::string>{"submit 60"}));
  EXPECT_EQ(t.manager->LastTotal(), 60);
  EXPECT_TRUE(log.Contains("already ended"));
}

TEST(TripeaksEnding, AReplayDuringThePerfectEffectIsNotEndedByIt) {
  TripeaksFixture table({OneSlot()});
  table.Open(DealOrder("5S", {"6H"}));
  table.DropSlot(1);
  ASSERT_TRUE(table.table->logic->Shuffle(true));
  // Three seconds is longer than the effect, so an ending left over from the first deal would have
  // been submitted by now and would have stopped the new game.
  table.Seconds(3);
  EXPECT_TRUE(table.events.Raised.empty());
  EXPECT_TRUE(table.table->logic->IsGameStarted);
}

// Draws the whole stock, whose last card is `lastDrawn`.
std::vector<int> WithLastStockCard(std::vector<int> deal, std::string_view lastDrawn) {
  // Index 0 is the bottom of the stock, so swapping the card there makes it the last one drawn.
  // The card must be in the deal, or the swap would go through the end iterator, and must not be
  // meant for the waste or a slot, or those would change.
  const auto at = std::find(deal.begin(), deal.end(), CardNumber(lastDrawn));
  std::iter_swap(deal.begin(), at);
  return deal;
}

// After the eight is played, the king does not fit it and the stock is empty, so the table is
// stuck. The play has to be scored before the end is submitted, or the total would lack the 60 +
// 200 for slot 28. No second has passed, so the time adds 600 and the result is 860.
TEST(TripeaksEnding, StuckAfterAPlayTheTotalIncludesThatCardAndItsBonus) {
  TripeaksFixture table({MakeLayout(1, {{28, 0, {}}, {1, 0, {}}})});
  table.Open(WithLastStockCard(DealOrder("2S", {"8H", "KC"}), "7S"));
  TripeaksTableView& t = *table.table;
  while (t.stock->HasCards()) t.logic->OnClickPack();
  ASSERT_TRUE(table.events.Raised.empty()) << "the eight of hearts still fits the seven";
  table.DropSlot(28);
  EXPECT_EQ(table.Score(), 260);
  EXPECT_EQ(table.events.Raised, (std::vector<std::string>{"submit " + std::to_string(260 + 300 * 2)}));
  EXPECT_FALSE(t.blockInputs->activeSelf()) << "the end window takes the clicks";
  EXPECT_TRUE(t.logic->IsGameStarted) << "only the perfect clear clears it";
  EXPECT_FALSE(t.effects[3]->activeSelf());
}

// Two slots and the waste leave 49 stock cards. The first 48 draws end nothing, because a table
// with stock cards is not stuck. The 49th turns up the two, which neither the eight nor the king
// fits. No card was played, so the total is 300 x 2 = 600.
TEST(TripeaksEnding, DrawingTheLastStockCardWithNothingToPlayEndsAtOnce) {
  TripeaksFixture table({MakeLayout(1, {{28, 0, {}}, {1, 0, {}}})});
  table.Open(WithLastStockCard(DealOrder("2S", {"8H", "KC"}), "2D"));
  TripeaksTableView& t = *table.table;
  const int draws = t.stock->CardsCount();
  for (int i = 1; i < draws; ++i) t.logic->OnClickPack();
  EXPECT_TRUE(table.events.Raised.empty());
  t.logic->OnClickPack();
  EXPECT_EQ(table.events.Raised, (std::vector<std::string>{"submit 600"}));
}

TEST(TripeaksEnding, AnEmptyStockWhoseOnlyFittingCardIsCoveredIsStuck) {
  // The last stock card is the ace; only the two fits it. Covered by the
  // two nines, the two cannot be played, so the table is stuck; open, it can.
  struct Case {
    const char* name;
    std::shared_ptr<TripeaksLayoutData> layout;
    bool stuck;
  };
  // Both layouts list their slots as 3, 1, 2, so the same deal puts the two in slot 3 each time
  // and only the covering differs.
  const Case cases[] = {
      {"the two covered", Pyramid3(), true},
      {"the two open", MakeLayout(1, {{3, 0, {}}, {1, 0, {}}, {2, 0, {}}}), false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    TripeaksFixture table({each.layout});
    table.Open(WithLastStockCard(DealOrder("5S", {"2H", "9D", "9C"}), "AS"));
    TripeaksTableView& t = *table.table;
    while (t.stock->HasCards()) t.logic->OnClickPack();
    ASSERT_EQ(t.waste->GetTopCard()->CardNumber, CardNumber("AS"));
    EXPECT_EQ(!table.events.Raised.empty(), each.stuck);
    EXPECT_EQ(t.manager->HasMatchEnded(), each.stuck);
  }
}

TEST(TripeaksStock, AnEmptyStockSoundsTheErrorAndRecordsNothing) {
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}})});
  table.Open(DealOrder("5S", {"KD"}));
  TripeaksTableView& t = *table.table;
  // Emptying the stock directly makes no draw, so a snapshot or a step seen below could only come
  // from the refused click.
  t.stock->Clear();
  t.logic->OnClickPack();
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  EXPECT_TRUE(t.undo->StatesData().States.empty());
  EXPECT_EQ(t.manager->StepCount(), 0);
}

TEST(TripeaksStock, ADrawFliesAPictureAndTheWasteShowsItsTopTwo) {
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}})});
  table.Open(DealOrder("5S", {"KD"}, {"2C", "3C", "4C"}));
  TripeaksTableView& t = *table.table;
  t.logic->OnClickPack();
  EXPECT_EQ(table.audio.Played.back(), AudioType::MoveToWaste);
  const Card& drawn = *t.waste->GetTopCard();
  EXPECT_EQ(drawn.CardNumber, CardNumber("2C"));
  // The drawn card already belongs to the waste while its own object is hidden; the picture in the
  // animation container flies in its place. Rules that read the waste therefore need not wait for
  // the animation.
  EXPECT_FALSE(drawn.sceneObject().activeSelf());
  EXPECT_EQ(t.animationContainer->childCount(), 1);
  table.Seconds(TripeaksCardLogic::kDrawAnimationSeconds);
  table.Frames(1);
  EXPECT_TRUE(drawn.sceneObject().activeSelf());
  EXPECT_EQ(t.animationContainer->childCount(), 0);

  t.logic->OnClickPack();
  t.logic->OnClickPack();
  table.Seconds(1);
  t.waste->UpdateCardsPosition(false);
  std::vector<bool> shown;
  for (const auto& card : t.waste->CardsArray) shown.push_back(card->sceneObject().activeSelf());
  // The waste now holds 5S, 2C, 3C and 4C from bottom to top, and only the last two are shown.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
}

TEST(TripeaksLayoutChoice, AReplayKeepsTheLayoutAndTheFirstDealTakesTheDefault) {
  // The false marks layout 2 as not the default, so the first deal takes layout 1.
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}}), MakeLayout(2, {{1, 0, {}}, {2, 0, {}}}, false)});
  const std::vector<int> deal = DealOrder("5S", {"KD", "QD"});
  table.Open(deal);
  TripeaksTableView& t = *table.table;
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 1);
  EXPECT_FALSE(t.logic->isFirstGeneration);
  table.layouts->SetCurrentLayout(2);
  ASSERT_TRUE(t.logic->Shuffle(true));
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 2);
  EXPECT_EQ(t.layout->CardsCount(), 2);
  // The card order is the same for both layouts. Layout 2 has one slot more, so the queen goes to
  // slot 2 instead of staying on the stock.
  EXPECT_EQ(t.logic->CardNumberArray, deal);
}

TEST(TripeaksLayoutChoice, WithTheDefaultSwitchedOffARandomActiveLayoutIsDealt) {
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}}), MakeLayout(2, {{1, 0, {}}, {2, 0, {}}}, false)});
  // The runner's --layout 2 leaves only layout 2 active before the first deal.
  table.Open(DealOrder("5S", {"KD", "QD"}), "2");
  // Only one layout is active, so the random choice has a single outcome and the test is
  // repeatable.
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 2);
  EXPECT_TRUE(table.table->logic->isFirstGeneration) << "the default layout has not been dealt yet";
  const Platform::SceneObject& tiles = *table.table->layoutsContent;
  EXPECT_FALSE(tiles.GetChild(0).GetComponent<VisualiseElement>()->IsActive());
  EXPECT_TRUE(tiles.GetChild(1).GetComponent<VisualiseElement>()->IsActive());
}

TEST(TripeaksLayoutChoice, ALayoutTheTableDoesNotHaveFallsBackToTheDefault) {
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}}), MakeLayout(2, {{1, 0, {}}, {2, 0, {}}}, false)});
  Platform::ScopedLogCapture log;
  table.Open(DealOrder("5S", {"KD", "QD"}), "9");
  EXPECT_EQ(table.layouts->CurrentLayout()->LayoutId, 1);
  EXPECT_TRUE(log.Contains("layout 9 is not among the table's layouts; the default layout is dealt"));
}

TEST(TripeaksLayoutChoice, ATableWithoutLayoutsDealsNothing) {
  TripeaksFixture table({});
  Platform::ScopedLogCapture log;
  // TryOpen hands back the status, since here the refused deal is the expected result.
  const Platform::Status opened = table.TryOpen(DealOrder("5S", {}));
  EXPECT_EQ(opened.code(), Runner::kRefusedDeal);
  EXPECT_TRUE(log.Contains("no layouts to deal into"));
}

TEST(TripeaksLayoutSwitching, TilesSwitchLayoutsButNeverTheLastActiveOne) {
  TripeaksFixture table({MakeLayout(1, {{1, 0, {}}}), MakeLayout(2, {{1, 0, {}}}, false)});
  table.Open(DealOrder("5S", {"KD"}));
  Platform::SceneObject& content = *table.table->layoutsContent;
  ASSERT_EQ(content.childCount(), 2);
  auto tile = [&](int i) { return content.GetChild(i).GetComponent<VisualiseElement>(); };
  EXPECT_TRUE(tile(0)->IsActive());
  EXPECT_TRUE(tile(0)->CheckMark->enabled());
  tile(0)->Btn->Click();
  EXPECT_FALSE(tile(0)->IsActive());
  EXPECT_FALSE(tile(0)->CheckMark->enabled());
  EXPECT_EQ(table.layouts->ActiveLayouts, (std::set<std::int32_t>{2}));
  // Layout 2 is the last active one, so its click changes nothing; otherwise no layout would be
  // left to choose from.
  tile(1)->Btn->Click();
  EXPECT_TRUE(tile(1)->IsActive()) << "the only active layout stays on";
  EXPECT_EQ(table.layouts->ActiveLayouts, (std::set<std::int32_t>{2}));
  tile(0)->Btn->Click();
  EXPECT_EQ(table.layouts->ActiveLayouts, (std::set<std::int32_t>{1, 2}));
  // A tile still pointing at the template's mark would switch a picture outside itself, and the
  // tiles would share one state.
  EXPECT_NE(&tile(0)->CheckMark->sceneObject(), table.table->layoutTile->Find("CheckMark")) << "each tile has its own mark";
}

}  // namespace
}  // namespace Tessary::Controller::Testing
