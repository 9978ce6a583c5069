// TriPeaks hints and taps: the moves onto the waste, the hint button's
// cycle, tap-to-place with its shake and error, and the tap memory.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"
#include "tests/variants/tripeaks/tripeaks_fixture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::HintElement;

// Four open cards side by side.
std::shared_ptr<TripeaksLayoutData> FourOpen() {
  // All four slots are on layer 0 without covers and 200 units apart, so each card is open from
  // the start.
  return MakeLayout(1, {{1, 0, {}, {-300, 0}}, {2, 0, {}, {-100, 0}}, {3, 0, {}, {100, 0}}, {4, 0, {}, {300, 0}}});
}

// Keeps the order of the hint list, because that order is part of what is tested.
std::vector<int> HintCards(const TripeaksHintManager& hints) {
  std::vector<int> cards;
  for (const HintElement& hint : hints.Hints) cards.push_back(hint.HintCard->CardNumber);
  return cards;
}

// The king on the waste takes a queen or an ace. Slot 4 gets the jack and is covered by slot 1
// with the queen; slots 2 and 3 get the ace and the five.
TEST(TripeaksHints, EveryOpenCardThatFitsTheWasteInCardListOrder) {
  TripeaksFixture table({MakeLayout(1, {{4, 1, {1}}, {1, 0, {}}, {2, 0, {}}, {3, 0, {}}})});
  // A jack behind the queen would fit too, but it is covered.
  table.Open(DealOrder("KS", {"JD", "QH", "AD", "5C"}));
  const TripeaksHintManager& hints = *table.table->hints;
  // The expected list is gathered by walking the table's card list, since hints follow that order
  // and not the order of the slots.
  std::vector<int> expected;
  for (const auto& card : table.table->logic->CardsArray)
    if (card->CardNumber == CardNumber("QH") || card->CardNumber == CardNumber("AD")) expected.push_back(card->CardNumber);
  EXPECT_EQ(HintCards(hints), expected);
  for (const HintElement& hint : hints.Hints) {
    EXPECT_EQ(hint.DestinationDeck.Get(), table.table->waste);
    // The hint aims at the waste's top card rather than at the deck's own position.
    EXPECT_EQ(hint.ToPosition, table.table->waste->GetTopCard()->transform().position());
    EXPECT_EQ(hint.FromPosition, hint.HintCard->transform().position());
  }
  EXPECT_TRUE(hints.AutoCompleteHints.empty());
}

TEST(TripeaksHints, TheButtonCyclesThroughTheMovesAndEachCardFliesThereAndBack) {
  TripeaksFixture table({FourOpen()});
  table.Open(DealOrder("KS", {"QH", "5C", "AD", "9C"}));
  TripeaksHintManager& hints = *table.table->hints;
  // Of the four open cards only the queen and the ace fit the king.
  ASSERT_EQ(hints.Hints.size(), 2u);
  std::vector<int> shown;
  for (int press = 0; press < 3; ++press) {
    // Copied before the press, because pressing the button moves CurrentHintIndex on to the next
    // hint.
    const HintElement hint = hints.Hints[static_cast<std::size_t>(hints.CurrentHintIndex)];
    shown.push_back(hint.HintCard->CardNumber);
    hints.HintButtonAction();
    EXPECT_TRUE(hints.IsHintProcess());
    // After 0.375 seconds the card is half of the way to the waste, and 0.4 seconds later the hint
    // is over with the card in its slot. Comparing the share of the way keeps the check
    // independent of the distance, which differs between the two cards.
    table.Seconds(0.375);
    const Platform::Vector3 halfway = hint.HintCard->transform().position();
    const float covered = std::sqrt((halfway - hint.FromPosition).SqrMagnitude());
    const float whole = std::sqrt((hint.ToPosition - hint.FromPosition).SqrMagnitude());
    EXPECT_NEAR(covered / whole, 0.5f, 0.02f);
    table.Seconds(0.4);
    EXPECT_FALSE(hints.IsHintProcess());
    EXPECT_EQ(hint.HintCard->transform().position(), hint.FromPosition) << "back in its slot";
  }
  // With two moves the third press wraps round to the first. Which card comes first is left open,
  // as it depends on the card list.
  EXPECT_EQ(shown, (std::vector<int>{shown[0], shown[1], shown[0]}));
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(table.audio.Played.front(), AudioType::Hint);
  EXPECT_EQ(table.Score(), 0);
}

TEST(TripeaksTaps, AnOpenCardWithAMoveFliesToTheWasteAndScoresLikeADrag) {
  TripeaksFixture table({FourOpen()});
  table.Open(DealOrder("KS", {"QH", "5C", "AD", "9C"}));
  TripeaksTableView& t = *table.table;
  TripeaksCard& queen = *table.InSlot(1);
  queen.OnTapToPlace();
  // The card changes decks only on landing: at 0.1 seconds it still belongs to the layout, and by
  // about 0.21 seconds it lies on the waste and has been paid its 60 points.
  table.Seconds(0.1);
  EXPECT_EQ(queen.GetDeck(), t.layout) << "still on its way";
  table.Seconds(0.11);
  EXPECT_EQ(t.waste->GetTopCard(), &queen);
  EXPECT_EQ(table.Score(), 60);
  EXPECT_EQ(t.manager->StepCount(), 1);
  EXPECT_EQ(queen.transform().localEulerAngles().z, 0.0f) << "no shake for a card with a move";

  // Earlier sounds are cleared so that the whole list can be compared: the tap must sound the
  // error and nothing else. The queen has no move now, because hints lead only from the layout to
  // the waste.
  table.audio.Played.clear();
  queen.OnTapToPlace();  // the waste's top card
  table.Frames(2);
  EXPECT_EQ(table.audio.Played, (std::vector<AudioType>{AudioType::Error}));
  EXPECT_EQ(t.waste->GetTopCard(), &queen);
}

// The five in slot 1 is open but does not fit the king. The queen in slot 3 would fit, but it lies
// face down under slot 1, so the tap is refused for another reason.
TEST(TripeaksTaps, AnOpenCardWithoutAMoveShakesAndAFaceDownCardOnlySoundsTheError) {
  TripeaksFixture table({MakeLayout(1, {{3, 1, {1}}, {1, 0, {}}, {2, 0, {}}})});
  table.Open(DealOrder("KS", {"QH", "5C", "AD"}));
  TripeaksCard& five = *table.InSlot(1);
  TripeaksCard& covered = *table.InSlot(3);
  five.OnTapToPlace();
  // This moment falls inside the shake, when the card is tilted. The covered card is looked at
  // after the same delay below, so an angle of zero there means that it never started to shake.
  table.Seconds(0.07);
  EXPECT_NE(five.transform().localEulerAngles().z, 0.0f) << "shaking";
  EXPECT_EQ(table.audio.Played.back(), AudioType::Error);
  table.Seconds(0.4);
  EXPECT_EQ(five.transform().localEulerAngles().z, 0.0f) << "the shake ends upright";
  EXPECT_EQ(five.GetDeck(), table.table->layout);

  table.audio.Played.clear();
  covered.OnTapToPlace();
  table.Seconds(0.07);
  EXPECT_EQ(covered.transform().localEulerAngles().z, 0.0f);
  EXPECT_EQ(table.audio.Played, (std::vector<AudioType>{AudioType::Error}));
}

TEST(TripeaksTaps, TheMemoryKeepsACardFromGoingBackWhereItCameFrom) {
  TripeaksFixture table({FourOpen()});
  table.Open(DealOrder("KS", {"QH", "5C", "AD", "9C"}));
  TripeaksTableView& t = *table.table;
  TripeaksHintManager& hints = *t.hints;
  Card& queen = *table.InSlot(1);
  Card& ace = *table.InSlot(3);
  const Platform::Ref<Deck> layout(t.layout);
  const Platform::Ref<Deck> waste(t.waste);
  // Hints written by hand, with a move to the layout that the real table would not offer. It
  // stands first so that skipping it is visible as index 1.
  const std::vector<HintElement> both = {{Platform::Ref<Card>(&queen), layout, {}, {}, {}},
                                         {Platform::Ref<Card>(&queen), waste, {}, {}, {}}};
  // The first tap takes index 0 and remembers that the queen came from the layout. From then on
  // the hint leading to the layout is passed over, which gives index 1.
  EXPECT_EQ(hints.TappedHintIndex(both, queen), 0) << "nothing remembered yet";
  EXPECT_EQ(hints.TappedHintIndex(both, queen), 1) << "it was moved away from the layout";
  EXPECT_EQ(hints.TappedHintIndex(both, queen), 1);
  const std::vector<HintElement> backOnly = {both[0]};
  // With only the way back on offer, the memory is dropped and the hint used after all. The next
  // call shows that it really is empty: a remembered layout would have given 1 instead of 0.
  EXPECT_EQ(hints.TappedHintIndex(backOnly, queen), 0) << "every move leads back: the memory starts over";
  EXPECT_EQ(hints.TappedHintIndex(both, queen), 0);
  // The ace has no hint in the list, but tapping it still replaces the memory of the queen, so the
  // queen's next tap starts again at index 0.
  EXPECT_EQ(hints.TappedHintIndex(both, ace), -1) << "another card, and no move of its own";
  EXPECT_EQ(hints.TappedHintIndex(both, queen), 0) << "tapping another card forgot the queen";
}

}  // namespace
}  // namespace Tessary::Controller::Testing
