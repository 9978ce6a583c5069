// Input that changes the table while a glide runs, for every pairing of a
// glide (tap-to-place, the hint button's, the deal) and an input (undo,
// stock, tap, drag, end, pause, a new screen orientation), a few frames
// into the glide, on a few deals of both variants: the glide lands first,
// the input acts after, and the table is legal throughout. A drop whose
// cards moved under it refuses.

#include <gtest/gtest.h>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/log.h"
#include "tests/variants/runner/table_check.h"

namespace Tessary::Runner::Testing {
namespace {

using Controller::Card;
using Controller::Deck;
using Model::Enum::DeckType;

enum class Glide { TapToPlace, Hint, Deal };
enum class Input { Undo, Stock, Tap, Drag, End, Pause, Orientation, Resize };

const char* Name(Glide glide) {
  switch (glide) {
    case Glide::TapToPlace: return "tap-to-place";
    case Glide::Hint: return "hint";
    case Glide::Deal: return "deal";
  }
  return "";
}

const char* Name(Input input) {
  switch (input) {
    case Input::Undo: return "undo";
    case Input::Stock: return "stock";
    case Input::Tap: return "tap";
    case Input::Drag: return "drag";
    case Input::End: return "end";
    case Input::Pause: return "pause";
    case Input::Orientation: return "orientation";
    case Input::Resize: return "resize";
  }
  return "";
}

// The first card the move list moves, or null.
Card* FirstMover(TableSession& session) {
  const auto& hints = session.table().hints->Hints;
  return hints.empty() ? nullptr : hints.front().HintCard.Get();
}

// Starts the glide; false when this table has nothing to glide.
bool Start(TableSession& session, Glide glide) {
  Platform::PointerEventData event;
  switch (glide) {
    case Glide::TapToPlace: {
      Card* card = FirstMover(session);
      if (card == nullptr) return false;
      card->OnPointerClick(event);
      return session.table().hints->IsHintProcess();
    }
    case Glide::Hint:
      if (FirstMover(session) == nullptr) return false;
      session.table().hints->HintButtonAction();
      return session.table().hints->IsHintProcess();
    case Glide::Deal:
      session.table().manager->StartNewGame();
      return session.engine().tweens().ActiveCount() > 0;
  }
  return false;
}

// Plays the stock and a move first, so undo, taps and drags have something to work on.
void PlayAFewSteps(TableSession& session) {
  Platform::PointerEventData event;
  session.table().logic->PackDeck->OnPointerClick(event);
  session.Settle();
  if (Card* card = FirstMover(session)) card->OnPointerClick(event);
  session.Settle();
  session.table().logic->PackDeck->OnPointerClick(event);
  session.Settle();
}

void Act(TableSession& session, Input input) {
  Controller::CardLogic& logic = *session.table().logic;
  Platform::PointerEventData event;
  switch (input) {
    case Input::Undo: session.table().undo->Undo(false); break;
    case Input::Stock:
      if (Card* top = logic.PackDeck->GetTopCard())
        top->OnPointerClick(event);
      else
        logic.PackDeck->OnPointerClick(event);
      break;
    case Input::Tap:
      // The top card of the fullest pile that shows its cards.
      for (const auto& pile : logic.AllDeckArray)
        if (pile->Type != DeckType::DECK_TYPE_PACK && pile->HasCards() && pile->GetTopCard()->CardStatus == 1) {
          pile->GetTopCard()->OnPointerClick(event);
          break;
        }
      break;
    case Input::Drag: {
      // The card the move list moved first, wherever it lies now, dropped
      // on the first pile of the table.
      Card* card = FirstMover(session);
      if (card != nullptr) (void)session.DragTo(*card, session.DropPoint(*logic.AllDeckArray.front()));
      break;
    }
    case Input::End: session.EndMatch(); break;
    case Input::Pause:
      session.engine().SetApplicationPause(true);
      session.engine().SetApplicationPause(false);
      break;
    case Input::Orientation: logic.OrientationComponent->SetOrientation(); break;
    case Input::Resize: {
      // The window grows by half; the next frame sees it.
      Platform::Scene& scene = session.engine().scene();
      scene.SetScreenSize(scene.screenSize() * 1.5f);
      session.engine().Step();
      break;
    }
  }
}

TEST(GlideAndInput, AnInputDuringAGlideLandsItFirstAndLeavesALegalTable) {
  const Glide glides[] = {Glide::TapToPlace, Glide::Hint, Glide::Deal};
  const Input inputs[] = {Input::Undo,  Input::Stock,       Input::Tap,   Input::Drag,
                          Input::End,   Input::Pause,       Input::Orientation, Input::Resize};
  int tried = 0;
  for (const char* variant : {"klondike", "tripeaks"})
    for (const int seed : {2, 5, 18})
      for (const Glide glide : glides)
        for (const Input input : inputs)
          for (const int frames : {1, 6}) {
            SCOPED_TRACE(std::string(variant) + " seed " + std::to_string(seed) + ": " + Name(input) + " " +
                         std::to_string(frames) + " frames into the " + Name(glide) + " glide");
            Platform::ScopedLogCapture quiet;
            TableSession session(SeededTable(variant, seed, true));
            ASSERT_TRUE(session.Open());
            PlayAFewSteps(session);
            const int steps = session.table().manager->StepCount();
            if (!Start(session, glide)) continue;
            session.RunFrames(frames);
            ASSERT_FALSE(AtRest(session)) << "the glide is still on its way";
            Act(session, input);
            ASSERT_EQ(TableFaults(session, false), "");
            // Landed first: whatever the input is, no glide outlives it but
            // the one it may start itself.
            if (glide == Glide::TapToPlace && input != Input::End) {
              EXPECT_GT(session.table().manager->StepCount(), steps) << "the glide's move was made";
            }
            session.Settle();
            // A resize rescales the table; it lays out again only what moves next.
            ASSERT_EQ(TableFaults(session, input != Input::Resize), "");
            EXPECT_FALSE(quiet.Contains("dropped nothing")) << quiet.Joined();
            ++tried;
          }
  EXPECT_GT(tried, 200);
}

TEST(GlideAndInput, AnInterruptedHintPutsItsCardBackAndTheCycleStartsAgain) {
  for (const char* variant : {"klondike", "tripeaks"}) {
    SCOPED_TRACE(variant);
    TableSession session(SeededTable(variant, 5, true));
    ASSERT_TRUE(session.Open());
    Controller::HintManager& hints = *session.table().hints;
    ASSERT_GE(hints.Hints.size(), 1u);
    // The first hint shown to its end: the next press shows the second.
    hints.HintButtonAction();
    session.Settle();
    ASSERT_EQ(hints.CurrentHintIndex, hints.Hints.size() > 1 ? 1 : 0);
    hints.HintButtonAction();
    session.RunFrames(10);
    const Model::HintElement shown = hints.Hints[static_cast<std::size_t>(hints.CurrentHintIndex)];
    const std::string before = PilesText(session);
    // A stock tap, then the table is back to rest with the card in its pile.
    hints.CompleteGlide();
    EXPECT_FALSE(hints.IsHintProcess());
    EXPECT_EQ(hints.CurrentHintIndex, 0);
    EXPECT_EQ(shown.HintCard->transform().position(), shown.FromPosition);
    EXPECT_EQ(PilesText(session), before);
    EXPECT_EQ(TableFaults(session, true), "");
  }
}

TEST(GlideAndInput, ADropWhosePileChangedUnderItRefusesWithALogLine) {
  // The stock drawn until the waste's top card has a move; its tap-to-place
  // glide is then crossed by a draw that no input made (so nothing landed
  // the glide first).
  for (int seed = 1; seed <= 40; ++seed) {
    TableSession session(SeededTable("klondike", seed, true));
    ASSERT_TRUE(session.Open());
    Controller::CardLogic& logic = *session.table().logic;
    Deck& waste = *logic.WasteDeck;
    Platform::PointerEventData event;
    for (int draw = 0; draw < 8 && logic.PackDeck->HasCards(); ++draw) {
      logic.PackDeck->GetTopCard()->OnPointerClick(event);
      session.Settle();
      Card* top = waste.GetTopCard();
      if (top == nullptr || !session.table().hints->IsHasHintForCard(*top) || !logic.PackDeck->HasCards()) continue;
      const int number = top->CardNumber;
      const int steps = session.table().manager->StepCount();
      top->OnPointerClick(event);
      session.RunFrames(3);
      logic.OnClickPack();
      const std::string drawn = PilesText(session);
      Platform::ScopedLogCapture log;
      session.Settle();
      EXPECT_TRUE(log.Contains("The glide of card " + std::to_string(number) +
                               " dropped nothing: its pile changed while it glided."))
          << log.Joined();
      EXPECT_EQ(PilesText(session), drawn) << "the drop moved nothing";
      EXPECT_EQ(session.table().manager->StepCount(), steps + 1) << "only the draw";
      EXPECT_EQ(TableFaults(session, true), "");
      return;
    }
  }
  FAIL() << "no deal put a card with a move on top of the waste";
}

}  // namespace
}  // namespace Tessary::Runner::Testing
