// The score bound of a match's deal is the table's own: the variants'
// bound functions with the match tables' undo allowance and clock.

#include <gtest/gtest.h>

#include "engine/controller/match/game_manager.h"
#include "server/matches/score_bound.h"
#include "tests/server/game_server_harness.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Server::Testing {
namespace {

using GameMessage::ESolitaireGameItemType;
using Tessary::Controller::GameManager;

TEST(ScoreBoundTest, EachKindIsBoundByItsVariantsOwnScoring) {
  const ScoreBound bound(SourceFile("content/layouts/TripeaksLayouts.json"), 2);
  const int klondike = Tessary::Controller::KlondikeGameManager::ScoreBound(GameManager::DefaultTimeCount, 2, 3);
  for (auto kind : {ESolitaireGameItemType::ThreeCardDraw, ESolitaireGameItemType::OneCardDraw,
                    ESolitaireGameItemType::ThreeCardDraw100Player, ESolitaireGameItemType::OneCardDraw100Player}) {
    EXPECT_EQ(bound.Of(kind), klondike);
  }
  // The largest shipped TriPeaks layout has 37 slots.
  EXPECT_EQ(bound.Of(ESolitaireGameItemType::Tripeaks),
            Tessary::Controller::TripeaksCardLogic::MaxScore(37, 3, GameManager::DefaultTimeCount, 2));
}

TEST(ScoreBoundTest, WithoutTheLayoutsEveryCardCountsAsALayoutCard) {
  const ScoreBound bound("/nonexistent/TripeaksLayouts.json", 2);
  EXPECT_EQ(bound.Of(ESolitaireGameItemType::Tripeaks),
            Tessary::Controller::TripeaksCardLogic::MaxScore(52, 3, GameManager::DefaultTimeCount, 2));
  EXPECT_GT(bound.Of(ESolitaireGameItemType::Tripeaks), ScoreBound(SourceFile("content/layouts/TripeaksLayouts.json"), 2).Of(ESolitaireGameItemType::Tripeaks));
}

}  // namespace
}  // namespace Server::Testing
