// Auto-complete on the test variant: availability by mode, the automatic
// start once per game, the button, the player's switch, the A key, the
// completion loop to the win (glided and instant) and its guard.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/table_fakes.h"
#include "tests/engine/table_picture.h"

namespace Tessary::Controller::Testing {
namespace {

// Card number of a suit (0 spade, 1 heart, 2 club, 3 diamond) and rank (1 ace).
int CardOf(int suit, int rank) { return suit * 13 + rank - 1; }

// One card as a test lays it: its number, face up, draggable.
struct Laid {
  int number;
  bool up = true;
  bool draggable = true;
};
using PileSpec = std::vector<Laid>;

// A column of a whole suit, king lowest, every card open.
PileSpec WholeSuit(int suit, int lowestRank = 1) {
  PileSpec pile;
  for (int rank = 13; rank >= lowestRank; --rank) pile.push_back({CardOf(suit, rank)});
  return pile;
}

class AutoCompleteTest : public ::testing::Test {
 protected:
  void SetUp() override { TableAudio::Install(audio); }
  // Four columns on the identity deal (card object n shows card n).
  void Open() {
    table.reset();
    table = std::make_unique<MiniTable>(
        MiniTableOptions{.columns = 4, .deal = MiniTable::IdentityDeal(52), .undo = true, .hints = true});
    TableHall::InstallAll(hall);
    table->Open();
    table->Frames(1);
  }
  // Lays the table out by hand and runs the search a step would.
  void Lay(const std::vector<PileSpec>& columns, const PileSpec& waste, const PileSpec& stock) {
    for (const Platform::Ref<Deck>& pile : table->logic->AllDeckArray) pile->Clear();
    auto put = [&](Deck& pile, const PileSpec& pileCards) {
      for (const Laid& card : pileCards) pile.PushCard(*table->cards[static_cast<std::size_t>(card.number)], card.draggable, card.up ? 1 : 0);
    };
    for (std::size_t c = 0; c < columns.size(); ++c) put(*table->columns[c], columns[c]);
    put(*table->waste, waste);
    put(*table->stock, stock);
    for (const Platform::Ref<Deck>& pile : table->logic->AllDeckArray) pile->UpdateCardsPosition(false);
    table->hints->UpdateAvailableForDragCards(false);
  }
  int OnFoundations() const {
    int count = 0;
    for (const MiniDeck* pile : table->foundations) count += pile->CardsCount();
    return count;
  }
  AutoCompleteManager& autoComplete() { return *table->autoComplete; }

  FakeAudio audio;
  RecordingHall hall;
  TableEvents events;
  std::unique_ptr<MiniTable> table;
};

TEST_F(AutoCompleteTest, OnlyWhenAllDecksClearNeedsEveryColumnCardOpenAnEmptyStockAndAtMostOneWasteCard) {
  hall.AutoComplete = false;
  Open();
  autoComplete().Mode = AutoCompleteMode::OnlyWhenAllDecksClear;
  const std::vector<PileSpec> open = {WholeSuit(0, 2), WholeSuit(1), WholeSuit(2), WholeSuit(3)};
  std::vector<PileSpec> oneClosed = open;
  oneClosed[1][3].up = false;
  oneClosed[1][3].draggable = false;
  struct Case {
    const char* what;
    std::vector<PileSpec> columns;
    PileSpec waste, stock;
    bool available;
  };
  const std::vector<Case> cases = {
      {"all open, the ace on the waste", open, {{CardOf(0, 1)}}, {}, true},
      {"all open, the ace in the stock", open, {}, {{CardOf(0, 1), false, false}}, false},
      {"two cards on the waste", {WholeSuit(0, 3), WholeSuit(1), WholeSuit(2), WholeSuit(3)},
       {{CardOf(0, 1)}, {CardOf(0, 2)}}, {}, false},
      {"one face-down card on a column", oneClosed, {{CardOf(0, 1)}}, {}, false},
  };
  for (const Case& c : cases) {
    Lay(c.columns, c.waste, c.stock);
    EXPECT_EQ(autoComplete().CheckAvailabilityByMode(), c.available) << c.what;
    EXPECT_EQ(table->autoCompleteButton->activeSelf(), c.available) << c.what;
  }
  autoComplete().Mode = AutoCompleteMode::FullGameSession;
  Lay(cases[1].columns, cases[1].waste, cases[1].stock);
  EXPECT_TRUE(autoComplete().CheckAvailabilityByMode());
  EXPECT_TRUE(table->autoCompleteButton->activeSelf());
}

TEST_F(AutoCompleteTest, TheButtonCompletesTheGameMoveByMoveToTheWin) {
  hall.AutoComplete = false;
  Open();
  Lay({WholeSuit(0), WholeSuit(1), WholeSuit(2), WholeSuit(3)}, {}, {});
  ASSERT_TRUE(table->autoCompleteButton->activeSelf());
  EXPECT_TRUE(autoComplete().HasCompletedTheGame());
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());

  autoComplete().CompleteGame();
  EXPECT_TRUE(autoComplete().IsAutoCompleteActive());
  // A completion move glides for 0.2 s: 60 frames, then the next one starts.
  table->Frames(1 + 61);
  EXPECT_EQ(OnFoundations(), 1);
  Platform::PointerEventData event;
  Card& top = *table->columns[3]->GetTopCard();
  top.OnBeginDrag(event);
  EXPECT_FALSE(top.IsDragging());
  table->Seconds(12);
  EXPECT_EQ(OnFoundations(), 52);
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());
  EXPECT_TRUE(table->manager->HasMatchEnded());
  EXPECT_EQ(table->manager->ScoreCount(), 5200);
  EXPECT_EQ(events.Count("submit"), 1);
  EXPECT_TRUE(EveryCardOnceInPlace(*table->logic, 52));
}

TEST_F(AutoCompleteTest, CompletionStartsByItselfOnceAGame) {
  Open();  // the hall starts completion by itself by default
  Lay({WholeSuit(0, 2), WholeSuit(1), {}, {}}, {{CardOf(0, 1)}}, {});
  EXPECT_TRUE(autoComplete().IsAutoCompleteActive());
  EXPECT_TRUE(autoComplete().HasCompletedTheGame());
  EXPECT_FALSE(table->autoCompleteButton->activeSelf());
  table->Seconds(6);
  EXPECT_EQ(OnFoundations(), 26);
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());

  // Completion ran out of moves; new ones later do not start it again.
  Lay({{}, {}, WholeSuit(2), {}}, {}, {});
  ASSERT_TRUE(table->hints->IsHasAutoCompleteHint());
  table->Seconds(2);
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());
  EXPECT_EQ(table->columns[2]->CardsCount(), 13);
  // The button or the A key still can.
  table->engine->input().Push(Platform::InputEvent::KeyDown(Platform::KeyFromChar('A')));
  table->Frames(1);
  EXPECT_TRUE(autoComplete().IsAutoCompleteActive());
  table->Seconds(4);
  EXPECT_EQ(table->columns[2]->CardsCount(), 0);
}

TEST_F(AutoCompleteTest, WithTheSwitchOffTheButtonNeverShowsAndNothingStartsByItself) {
  for (const bool hallStartsIt : {true, false}) {
    hall.AutoComplete = hallStartsIt;
    Open();
    table->manager->OnClickAutoCompleteEnablingSwitch();
    Lay({WholeSuit(0), WholeSuit(1), WholeSuit(2), WholeSuit(3)}, {}, {});
    table->Seconds(1);
    EXPECT_FALSE(autoComplete().IsAutoCompleteActive()) << hallStartsIt;
    EXPECT_FALSE(autoComplete().HasCompletedTheGame()) << hallStartsIt;
    EXPECT_FALSE(table->autoCompleteButton->activeSelf()) << hallStartsIt;
    EXPECT_EQ(OnFoundations(), 0) << hallStartsIt;
  }
}

TEST_F(AutoCompleteTest, CompleteGameDoesNothingWhileCompletionIsNotPossible) {
  hall.AutoComplete = false;
  Open();
  Lay({WholeSuit(0, 2), {}, {}, {}}, {}, {});
  ASSERT_FALSE(table->hints->IsHasAutoCompleteHint());
  autoComplete().CompleteGame();
  table->Frames(2);
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());
  EXPECT_EQ(table->columns[0]->CardsCount(), 12);
}

// The player's own foundation move makes completion possible; completion
// starts after that move has been fully processed (scored, sounded, tested
// for the win), even when every glide is instant.
TEST_F(AutoCompleteTest, AnInstantCompletionStartsOnlyAfterTheMoveThatMadeItPossible) {
  Open();
  table->engine->tweens().SetCompleteInstantly(true);
  autoComplete().Mode = AutoCompleteMode::OnlyWhenAllDecksClear;
  PileSpec spades = WholeSuit(0, 2);
  spades.push_back({CardOf(1, 1), false, false});  // the ace of hearts, face down
  spades.push_back({CardOf(0, 1)});
  Lay({spades, WholeSuit(1, 2), WholeSuit(2), WholeSuit(3)}, {}, {});
  ASSERT_FALSE(autoComplete().IsAutoCompleteActive());

  ASSERT_TRUE(table->logic->Move(*table->columns[0], 1, *table->foundations[0]));
  EXPECT_TRUE(autoComplete().IsAutoCompleteActive());
  EXPECT_EQ(OnFoundations(), 1);
  EXPECT_EQ(hall.Scores, std::vector<int>{100});
  EXPECT_FALSE(table->manager->HasMatchEnded());
  table->Frames(1);
  EXPECT_EQ(OnFoundations(), 52);
  ASSERT_TRUE(table->manager->HasMatchEnded());
  EXPECT_EQ(table->manager->ScoreCount(), 5200);
  EXPECT_EQ(events.Count("submit"), 1);
}

TEST_F(AutoCompleteTest, ACompletionMoveThatDoesNotTakePlaceEndsCompletion) {
  hall.AutoComplete = false;
  Open();
  Lay({WholeSuit(0), {}, {}, {}}, {}, {});
  // Every glide ends away from its destination, which then refuses the drop.
  table->hints->DropPointShift = {0.0f, -3000.0f, 0.0f};
  table->engine->tweens().SetCompleteInstantly(true);
  autoComplete().CompleteGame();
  Platform::ScopedLogCapture log;
  table->Frames(1);
  EXPECT_TRUE(log.Contains("a completion move did not take place; completion stops")) << log.Joined();
  EXPECT_FALSE(autoComplete().IsAutoCompleteActive());
  EXPECT_EQ(OnFoundations(), 0);
  EXPECT_EQ(table->columns[0]->CardsCount(), 13);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
