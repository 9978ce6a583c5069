// The hint manager on the test variant: candidate cards, the hint button's
// cycle, the error sound on a busy or empty request, tap-to-place, the
// glide contract (timing, put-back, drop, instant mode) and stopping it.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"
#include "tests/engine/table_picture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;
using Platform::Ref;

// With the identity deal, card object n shows card n; column c takes the
// stock's top c + 1 cards, so the three column tops are cards 51, 49 and 46
// and no ace lies open: six column moves and no completion move.
bool DrawnInPileOrder(const Deck& pile) {
  for (int i = 1; i < pile.CardsCount(); ++i)
    if (pile.CardsArray[static_cast<std::size_t>(i)]->sceneObject().GetSiblingIndex() <=
        pile.CardsArray[static_cast<std::size_t>(i - 1)]->sceneObject().GetSiblingIndex())
      return false;
  return true;
}

class HintManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableAudio::Install(audio);
    hall.AutoComplete = false;
  }
  void Open(MiniTableOptions options) {
    options.hints = true;
    table = std::make_unique<MiniTable>(std::move(options));
    TableHall::InstallAll(hall);
    table->Open();
    // Every later frame is one of the table's 300 a second.
    table->Frames(1);
  }
  void OpenIdentity(int columns = 3) { Open({.columns = columns, .deal = MiniTable::IdentityDeal(52), .undo = true}); }
  MiniHintManager& hints() { return *table->hints; }
  int Count(AudioType type) const { return static_cast<int>(std::count(audio.Played.begin(), audio.Played.end(), type)); }
  // Frames of a glide of `seconds` at the table's frame rate, and one more.
  void Glide(double seconds) { table->Frames(static_cast<int>(seconds * GameManager::TargetFrameRate) + 2); }

  FakeAudio audio;
  StandaloneHall hall;
  std::unique_ptr<MiniTable> table;
};

TEST_F(HintManagerTest, CandidatesAreDraggableCardsInObjectOrderWithFoundationTopsOnlyInNormalPlay) {
  OpenIdentity();
  // Put cards 0 (ace of spades) and 1 on a foundation, 1 on top.
  Deck& foundation = *table->foundations[0];
  foundation.PushCard(*table->cards[0], true, 1);
  foundation.PushCard(*table->cards[1], true, 1);
  hints().UpdateAvailableForDragCards(false);
  std::vector<int> shown;
  for (const Ref<Card>& card : hints().IsAvailableForMoveCardArray) shown.push_back(card->CardNumber);
  EXPECT_EQ(shown, (std::vector<int>{1, 46, 49, 51}));

  hints().UpdateAvailableForDragCards(true);
  shown.clear();
  for (const Ref<Card>& card : hints().IsAvailableForMoveCardArray) shown.push_back(card->CardNumber);
  EXPECT_EQ(shown, (std::vector<int>{46, 49, 51}));

  hints().UpdateAvailableForAutoCompleteCards();
  shown.clear();
  for (const Ref<Card>& card : hints().IsAvailableForMoveCardArray) shown.push_back(card->CardNumber);
  EXPECT_EQ(shown, (std::vector<int>{46, 49, 51}));
}

TEST_F(HintManagerTest, TheHintButtonCyclesThroughEveryMoveAndPutsEachCardBack) {
  OpenIdentity();
  ASSERT_EQ(hints().Hints.size(), 6u);
  const std::string dealt = TablePicture(*table->logic);
  for (std::size_t press = 0; press < 8; ++press) {
    const std::size_t index = press % 6;
    ASSERT_EQ(hints().CurrentHintIndex, static_cast<int>(index));
    const Model::HintElement hint = hints().Hints[index];
    Card& card = *hint.HintCard;
    hints().HintButtonAction();
    EXPECT_TRUE(hints().IsHintProcess());
    // Halfway through the 0.75 s glide the card is halfway there.
    table->Frames(112);
    const Platform::Vector3 halfway = Platform::Vector3::Lerp(hint.FromPosition, hint.ToPosition, 0.5f);
    EXPECT_NEAR(card.transform().position().x, halfway.x, 2.0f) << press;
    EXPECT_NEAR(card.transform().position().y, halfway.y, 2.0f) << press;
    Glide(0.5);
    EXPECT_FALSE(hints().IsHintProcess());
    EXPECT_EQ(card.transform().position(), hint.FromPosition) << press;
    // Back in the drawing order its pile lays it in, under the cards above it.
    EXPECT_EQ(card.sceneObject().GetSiblingIndex(), hints().CurrentHintSiblingIndex) << press;
    EXPECT_TRUE(DrawnInPileOrder(*card.GetDeck())) << press;
    EXPECT_EQ(TablePicture(*table->logic), dealt) << press;
  }
  EXPECT_EQ(Count(AudioType::Hint), 8);
  EXPECT_EQ(Count(AudioType::Error), 0);
  EXPECT_EQ(table->manager->StepCount(), 0);

  // A step or an undo starts the cycle again at the first move.
  hints().HintButtonAction();
  Glide(0.75);
  ASSERT_EQ(hints().CurrentHintIndex, 3);
  table->logic->OnClickPack();
  EXPECT_EQ(hints().CurrentHintIndex, 0);
  hints().HintButtonAction();
  Glide(0.75);
  ASSERT_EQ(hints().CurrentHintIndex, 1);
  table->undo->Undo(false);
  EXPECT_EQ(hints().CurrentHintIndex, 0);
}

TEST_F(HintManagerTest, ARequestWhileAGlideRunsPlaysTheErrorSoundAndStartsNothing) {
  OpenIdentity();
  hints().HintButtonAction();
  table->Frames(10);
  const Platform::Vector3 gliding = hints().Hints[0].HintCard->transform().position();
  hints().HintButtonAction();
  hints().HintAndSetByClick(*hints().Hints[2].HintCard);
  EXPECT_EQ(Count(AudioType::Hint), 1);
  EXPECT_EQ(Count(AudioType::Error), 2);
  EXPECT_EQ(hints().Hints[0].HintCard->transform().position(), gliding);
  Glide(0.75);
  EXPECT_EQ(hints().CurrentHintIndex, 1);
  EXPECT_EQ(table->manager->StepCount(), 0);
}

TEST_F(HintManagerTest, PickingACardUpDuringAGlideEndsTheGlideFirst) {
  OpenIdentity();
  hints().HintButtonAction();
  table->Frames(20);
  const Model::HintElement shown = hints().Hints[0];
  Card& other = *hints().Hints[2].HintCard;
  Platform::PointerEventData event;
  other.OnBeginDrag(event);
  // The glide is over, its card back in place and the cycle at its start;
  // then the card is picked up.
  EXPECT_FALSE(hints().IsHintProcess());
  EXPECT_EQ(shown.HintCard->transform().position(), shown.FromPosition);
  EXPECT_EQ(hints().CurrentHintIndex, 0);
  EXPECT_TRUE(other.IsDragging());
}

TEST_F(HintManagerTest, WithNoMoveEveryRequestPlaysTheErrorSound) {
  OpenIdentity(1);
  ASSERT_TRUE(hints().Hints.empty());
  hints().HintButtonAction();
  hints().HintAndSetByClick(*table->columns[0]->GetTopCard());
  hints().HintAndSet(0.2f);
  EXPECT_EQ(Count(AudioType::Error), 3);
  EXPECT_EQ(Count(AudioType::Hint), 0);
  EXPECT_FALSE(hints().IsHintProcess());
}

TEST_F(HintManagerTest, TapToPlaceDropsTheCardOnItsFirstDestination) {
  OpenIdentity();
  Card& king = *table->columns[0]->GetTopCard();  // card 51, first move onto column 1
  ASSERT_TRUE(hints().IsHasHintForCard(king));
  hints().HintAndSetByClick(king);
  Glide(0.1);
  EXPECT_TRUE(hints().IsHintProcess());
  Glide(0.1);
  EXPECT_FALSE(hints().IsHintProcess());
  EXPECT_EQ(king.GetDeck(), table->columns[1]);
  EXPECT_EQ(table->columns[1]->CardsCount(), 3);
  EXPECT_EQ(table->columns[0]->CardsCount(), 0);
  EXPECT_EQ(table->manager->StepCount(), 1);
  EXPECT_EQ(table->undo->StatesData().States.size(), 1u);
  EXPECT_EQ(Count(AudioType::Hint), 0);
  EXPECT_TRUE(EveryCardOnceInPlace(*table->logic, 52));
}

TEST_F(HintManagerTest, TappingACardWithoutAMoveWarnsAndMovesNothing) {
  OpenIdentity();
  Card& covered = *table->columns[2]->CardsArray[0];  // face down under two cards
  const std::string dealt = TablePicture(*table->logic);
  Platform::ScopedLogCapture log;
  hints().HintAndSetByClick(covered);
  EXPECT_FALSE(hints().IsHintProcess());
  EXPECT_EQ(Count(AudioType::Error), 1);
  EXPECT_TRUE(log.Contains("After double tap! This Card: " + std::to_string(covered.CardNumber) +
                           " is not available for complete to ace pack."))
      << log.Joined();
  EXPECT_EQ(hints().CurrentHintIndex, 0);
  table->Frames(5);
  EXPECT_EQ(TablePicture(*table->logic), dealt);
}

TEST_F(HintManagerTest, WithInstantTweensAGlideEndsInTheFrameItStarts) {
  OpenIdentity();
  table->engine->tweens().SetCompleteInstantly(true);
  Card& king = *table->columns[0]->GetTopCard();
  hints().HintAndSetByClick(king);
  EXPECT_FALSE(hints().IsHintProcess());
  EXPECT_EQ(king.GetDeck(), table->columns[1]);
  hints().HintButtonAction();
  EXPECT_FALSE(hints().IsHintProcess());
  EXPECT_EQ(hints().CurrentHintIndex, 1);
}

TEST_F(HintManagerTest, ResetHintStopsTheGlideAndTheTableBeingHiddenDoesToo) {
  OpenIdentity();
  hints().HintButtonAction();
  table->Frames(20);
  hints().ResetHint();
  EXPECT_FALSE(hints().IsHintProcess());
  const Platform::Vector3 stopped = hints().Hints[0].HintCard->transform().position();
  table->Frames(300);
  EXPECT_EQ(hints().Hints[0].HintCard->transform().position(), stopped);

  // With the used flag set, the card goes back where it was.
  hints().HintButtonAction();
  table->Frames(20);
  hints().SetHintWasUsed(true);
  hints().ResetHint();
  EXPECT_EQ(hints().Hints[0].HintCard->transform().position(), hints().Hints[0].FromPosition);

  hints().HintButtonAction();
  table->Frames(20);
  table->logic->sceneObject().SetActive(false);
  EXPECT_FALSE(hints().IsHintProcess());
}

TEST_F(HintManagerTest, TheDropPointIsOneOpenGapBelowAColumnCardAndOnAFoundationCard) {
  OpenIdentity();
  const float gap = table->logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED);
  ASSERT_GT(gap, 0.0f);
  EXPECT_EQ(hints().GetHintSpace(*table->columns[1]->GetTopCard()), Platform::Vector3(0.0f, gap, 0.0f));
  table->foundations[0]->PushCard(*table->cards[0], true, 1);
  EXPECT_EQ(hints().GetHintSpace(*table->cards[0]), Platform::Vector3());
  EXPECT_EQ(hints().Hints[0].ToPosition,
            table->columns[0]->GetTopCard()->transform().position() - Platform::Vector3(0.0f, gap, 0.0f));
}

}  // namespace
}  // namespace Tessary::Controller::Testing
