// The undo stack on the test variant: undo restores every pile after any
// sequence of legal moves, keeps the score and counts a step; counted undos
// and the button's looks; background trips; snapshots that do not fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/controller/cards/table_random.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/engine/table_picture.h"

namespace Tessary::Controller::Testing {
namespace {

using Model::Enum::DeckType;

// The moves the test variant allows now: a run of face-up cards from the
// top of a column, the waste or a foundation onto a pile that takes it.
struct Move {
  Deck* from;
  int count;
  Deck* to;
};

std::vector<Move> LegalMoves(const MiniTable& table) {
  std::vector<Deck*> sources(table.columns.begin(), table.columns.end());
  sources.push_back(table.waste);
  sources.insert(sources.end(), table.foundations.begin(), table.foundations.end());
  std::vector<Deck*> targets(table.foundations.begin(), table.foundations.end());
  targets.insert(targets.end(), table.columns.begin(), table.columns.end());
  std::vector<Move> moves;
  for (Deck* from : sources) {
    int faceUp = 0;
    while (faceUp < from->CardsCount() &&
           from->CardsArray[static_cast<std::size_t>(from->CardsCount() - 1 - faceUp)]->CardStatus == 1)
      ++faceUp;
    for (Deck* to : targets) {
      if (to == from) continue;
      for (int count = 1; count <= faceUp; ++count) {
        Card& lowest = *from->CardsArray[static_cast<std::size_t>(from->CardsCount() - count)];
        if (to->AcceptCard(lowest)) moves.push_back({from, count, to});
      }
    }
  }
  return moves;
}

bool StockCanBeTapped(const MiniTable& table) { return table.stock->HasCards() || table.waste->HasCards(); }

TEST(UndoPerformerTest, UndoRestoresEveryPileAfterRandomLegalMoves) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    TableRandom::Seed(seed);
    std::mt19937 choose(seed);
    MiniTable table({.columns = 7, .undo = true});
    table.Open();
    // The picture before each move that has not been undone yet.
    std::vector<std::string> before;
    auto undoAndCheck = [&] {
      const int steps = table.manager->StepCount();
      const int score = table.manager->ScoreCount();
      table.undo->Undo(false);
      EXPECT_EQ(TablePicture(*table.logic), before.back()) << "seed " << seed;
      EXPECT_EQ(table.manager->StepCount(), steps + 1) << "seed " << seed;
      EXPECT_EQ(table.manager->ScoreCount(), score) << "seed " << seed;
      before.pop_back();
    };
    for (int action = 0; action < 80; ++action) {
      const unsigned roll = choose() % 10;
      if (roll < 2 && !before.empty()) {
        undoAndCheck();
        continue;
      }
      const std::vector<Move> moves = LegalMoves(table);
      if (roll < 4 || moves.empty()) {
        if (!StockCanBeTapped(table)) continue;
        before.push_back(TablePicture(*table.logic));
        table.logic->OnClickPack();
      } else {
        const Move& move = moves[choose() % moves.size()];
        before.push_back(TablePicture(*table.logic));
        ASSERT_TRUE(table.logic->Move(*move.from, move.count, *move.to));
      }
      ASSERT_TRUE(EveryCardOnceInPlace(*table.logic, 52)) << "seed " << seed;
    }
    while (!before.empty()) undoAndCheck();
    EXPECT_FALSE(table.undo->IsHasUndoState());
    EXPECT_TRUE(EveryCardOnceInPlace(*table.logic, 52)) << "seed " << seed;
    if (testing::Test::HasFailure()) return;
  }
}

// The cards' drawing order, as card numbers, back to front.
std::vector<int> DrawingOrder(const MiniTable& table) {
  const Platform::SceneObject& parent = *table.cards.front()->sceneObject().parent();
  std::vector<int> order;
  for (int i = 0; i < parent.childCount(); ++i)
    if (const Card* card = parent.GetChild(i).GetComponent<Card>()) order.push_back(card->CardNumber);
  return order;
}

// One random action of the drawing-order game below, drawn before either
// table plays it so both play the same game.
struct OrderGameAction {
  unsigned roll;
  std::uint32_t from, to;  // taken modulo the pile count
  int count, card, index;
};

// Plays `actions` on a fresh test table whose piles do or do not leave the
// drawing order to their layout; the drawing order and table picture after
// each action.
std::vector<std::pair<std::vector<int>, std::string>> PlayOrderGame(std::uint32_t seed, bool leaveToLayout,
                                                                    const std::vector<OrderGameAction>& actions) {
  TableRandom::Seed(seed);
  MiniTable table(MiniTableOptions{.columns = 7, .undo = true});
  table.Open();
  const auto& all = table.logic->AllDeckArray;
  for (const Platform::Ref<Deck>& pile : all) static_cast<MiniDeck&>(*pile).BringsCardsToFront = leaveToLayout;
  std::vector<std::pair<std::vector<int>, std::string>> after;
  for (const OrderGameAction& action : actions) {
    if (action.roll < 3) {
      table.undo->Undo(false);
    } else if (action.roll < 5) {
      table.logic->OnClickPack();
    } else if (action.roll < 6) {
      table.cards[static_cast<std::size_t>(action.card)]->sceneObject().SetSiblingIndex(action.index);
    } else {
      Deck& from = *all[action.from % all.size()];
      table.logic->Move(from, std::min(action.count, from.CardsCount()), *all[action.to % all.size()]);
    }
    after.emplace_back(DrawingOrder(table), TablePicture(*table.logic));
  }
  return after;
}

// Piles whose layout raises their cards to the front leave the drawing
// order to it; the same game on piles that do not say so (each card is put
// back at its recorded index first) ends every undo in the same order,
// also after cards were moved in the drawing order by hand. The two games
// run one after the other: the process holds one engine at a time.
TEST(UndoPerformerTest, LeavingTheDrawingOrderToTheLayoutEndsInTheSameOrder) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    std::mt19937 choose(seed);
    std::vector<OrderGameAction> actions(100);
    for (OrderGameAction& action : actions) {
      action.roll = choose() % 10;
      action.from = choose();
      action.to = choose();
      action.count = 1 + static_cast<int>(choose() % 3);
      action.card = static_cast<int>(choose() % 52);
      action.index = static_cast<int>(choose() % 52);
    }
    const auto leftToLayout = PlayOrderGame(seed, true, actions);
    const auto restoredFirst = PlayOrderGame(seed, false, actions);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      ASSERT_EQ(leftToLayout[i].first, restoredFirst[i].first) << "seed " << seed << " action " << i;
      ASSERT_EQ(leftToLayout[i].second, restoredFirst[i].second) << "seed " << seed << " action " << i;
    }
  }
}

TEST(UndoPerformerTest, AnUndoneFoundationMoveKeepsItsPoints) {
  // Column 0 gets the stock's top card: card object 51, which shows the ace of spades.
  std::vector<int> deal = MiniTable::IdentityDeal(52);
  std::swap(deal[0], deal[51]);
  MiniTable table({.deal = deal, .undo = true});
  table.Open();
  const std::string dealt = TablePicture(*table.logic);
  ASSERT_TRUE(table.logic->Move(*table.columns[0], 1, *table.foundations[0]));
  EXPECT_EQ(table.manager->ScoreCount(), 100);
  EXPECT_EQ(table.manager->StepCount(), 1);

  table.undo->Undo(false);
  EXPECT_EQ(TablePicture(*table.logic), dealt);
  EXPECT_EQ(table.columns[0]->GetTopCard()->CardNumber, 0);
  EXPECT_TRUE(table.columns[0]->GetTopCard()->IsDraggable);
  EXPECT_EQ(table.manager->ScoreCount(), 100);
  EXPECT_EQ(table.manager->StepCount(), 2);
  EXPECT_TRUE(table.manager->IsTimerRunning());
}

TEST(UndoPerformerTest, TheStockComesBackFromTheLowestCardObjectsTopFirst) {
  // The other piles take the pool's top objects, so the stock is left the
  // lowest ones, and they go over one by one from the pool's top: the
  // stock's bottom card is the highest of them. Per-object marks (the
  // column payment made) follow the objects there.
  MiniTable table({.columns = 3, .deal = MiniTable::IdentityDeal(52), .undo = true});
  table.Open();
  for (int i = 0; i < 4; ++i) table.logic->OnClickPack();
  const auto& objects = table.logic->CardsArray;
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->HadAddedScoreForBottomDeck = i % 3 == 0;
  table.undo->Undo(false);
  const Deck& stock = *table.logic->PackDeck;
  const std::size_t count = stock.CardsArray.size();
  ASSERT_GT(count, 2u);
  for (std::size_t k = 0; k < count; ++k) {
    const Card* expected = objects[count - 1 - k].Get();
    EXPECT_EQ(stock.CardsArray[k].Get(), expected) << "stock card " << k;
    EXPECT_EQ(stock.CardsArray[k]->HadAddedScoreForBottomDeck, (count - 1 - k) % 3 == 0) << "stock card " << k;
  }
}

TEST(UndoPerformerTest, AnUndoOnAnEmptyStackChangesNothing) {
  MiniTable table({.undo = true});
  table.Open();
  const std::string dealt = TablePicture(*table.logic);
  table.undo->Undo(false);
  EXPECT_EQ(TablePicture(*table.logic), dealt);
  EXPECT_EQ(table.manager->StepCount(), 0);
  EXPECT_FALSE(table.undoButton->interactable());
  EXPECT_FALSE(table.undoCountText->sceneObject().activeSelf());
}

TEST(UndoPerformerTest, CountedUndosRunOutAndTheButtonShowsIt) {
  MiniTable table({.undo = true});
  table.undo->IsCountable = true;
  table.undo->DefaultUndoCounts = 3;
  table.Open();
  for (int i = 0; i < 5; ++i) table.logic->OnClickPack();
  EXPECT_EQ(table.undo->AvailableUndoCounts, 3);
  EXPECT_EQ(table.undoCountText->text(), "3");
  EXPECT_TRUE(table.undoCountText->sceneObject().activeSelf());

  struct Expect {
    int left;
    bool countShown;
    bool exhaustedLook;
  };
  const Expect after[] = {{2, true, false}, {1, true, false}, {0, false, true}};
  for (const Expect& expect : after) {
    table.undo->Undo(false);
    EXPECT_EQ(table.undo->AvailableUndoCounts, expect.left);
    EXPECT_EQ(table.undoCountText->text(), std::to_string(expect.left));
    EXPECT_EQ(table.undoCountText->sceneObject().activeSelf(), expect.countShown) << expect.left;
    EXPECT_EQ(table.undoImage->sprite() == table.undoDisableSprite, expect.exhaustedLook) << expect.left;
    EXPECT_EQ(table.undoText->activeSelf(), !expect.exhaustedLook) << expect.left;
    EXPECT_EQ(table.undoTextDisable->activeSelf(), expect.exhaustedLook) << expect.left;
    EXPECT_TRUE(table.undoButton->interactable()) << expect.left;
  }
  EXPECT_FALSE(table.undo->IsHasUndoState());

  // The fourth does nothing, and the two snapshots stay.
  const std::string now = TablePicture(*table.logic);
  const int steps = table.manager->StepCount();
  table.undoButton->Click();  // not interactable would refuse the click; it stays pressable
  EXPECT_EQ(TablePicture(*table.logic), now);
  EXPECT_EQ(table.manager->StepCount(), steps);
  EXPECT_EQ(table.undo->StatesData().States.size(), 2u);
  EXPECT_TRUE(table.undoButton->interactable());

  // A fresh allowance shows the count again; the picture stays until the next table.
  table.undo->UpdateUndoCounts();
  EXPECT_EQ(table.undoCountText->text(), "3");
  EXPECT_TRUE(table.undoCountText->sceneObject().activeSelf());
  EXPECT_EQ(table.undoImage->sprite(), table.undoDisableSprite);
  table.undoButton->Click();
  EXPECT_EQ(table.undo->AvailableUndoCounts, 2);
  EXPECT_EQ(table.undo->StatesData().States.size(), 1u);
}

TEST(UndoPerformerTest, UncountedUndoKeepsTheButtonUsableWhileSnapshotsRemain) {
  MiniTable table({.undo = true});
  table.Open();
  EXPECT_FALSE(table.undoButton->interactable());
  table.logic->OnClickPack();
  EXPECT_TRUE(table.undoButton->interactable());
  EXPECT_FALSE(table.undoCountText->sceneObject().activeSelf());
  table.undoButton->Click();
  EXPECT_FALSE(table.undoButton->interactable());
  EXPECT_EQ(table.undo->StatesData().States.size(), 0u);
}

TEST(UndoPerformerTest, ABackgroundTripLeavesTheStackAsItWas) {
  ScratchPrefs prefs;
  MiniTable table({.undo = true});
  table.Open();
  table.logic->OnClickPack();
  table.logic->OnClickPack();
  const std::string picture = TablePicture(*table.logic);
  const int steps = table.manager->StepCount();

  Platform::Engine& engine = *table.engine;
  engine.SetApplicationFocus(false);
  engine.SetApplicationPause(true);
  EXPECT_EQ(table.undo->StatesData().States.size(), 4u);
  EXPECT_TRUE(table.undo->StatesData().States.back().IsTemp);
  engine.SetApplicationPause(false);
  engine.SetApplicationFocus(true);

  ASSERT_EQ(table.undo->StatesData().States.size(), 2u);
  EXPECT_FALSE(table.undo->StatesData().States[0].IsTemp);
  EXPECT_FALSE(table.undo->StatesData().States[1].IsTemp);
  EXPECT_EQ(TablePicture(*table.logic), picture);
  EXPECT_EQ(table.manager->StepCount(), steps);
  table.undo->Undo(false);
  EXPECT_EQ(table.waste->CardsCount(), 1);
}

TEST(UndoPerformerTest, ASnapshotNamingAnUnknownPileEndsTheRebuildThere) {
  MiniTable table({.undo = true});
  table.Open();
  table.logic->OnClickPack();
  UndoStates& newest = table.undo->StatesData().States.back();
  // Piles 0-3 are the foundations (empty), 4-6 the columns.
  newest.DecksRecord[5].DeckNum = 99;
  const std::vector<CardRecord> firstColumn = newest.DecksRecord[4].CardsRecord;

  Platform::ScopedLogCapture log;
  table.undo->Undo(false);
  EXPECT_TRUE(log.Contains("names pile 99")) << log.Joined();
  ASSERT_EQ(table.columns[0]->CardsCount(), 1);
  EXPECT_EQ(table.columns[0]->GetTopCard()->CardNumber, firstColumn[0].CardNumber);
  EXPECT_EQ(table.columns[1]->CardsCount(), 0);
  EXPECT_EQ(table.columns[2]->CardsCount(), 0);
  EXPECT_EQ(table.waste->CardsCount(), 0);
  EXPECT_EQ(table.stock->CardsCount(), 51);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
