/*
 * Copies the table's present state into plain data, so the report no longer depends on the table
 * once it is made.
 */
#include "variants/runner/table_report.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/model/deck_type.h"
#include "variants/runner/table_session.h"

namespace Tessary::Runner {

TableReport TableSession::Report(bool withMaxScore) const {
  const Controller::GameManager& manager = *_table.manager;
  TableReport report;
  report.variant = _variant->Name();
  report.rule = _variant->RuleName(_table);
  report.won = _variant->IsWon(_table);
  report.ended = MatchEnded();
  report.score = manager.ScoreCount();
  report.steps = manager.StepCount();
  report.time_left = manager.TimeCount();
  // While the match runs the total stays unset, which is not the same as a total of zero.
  if (report.ended) report.total = manager.LastTotal();
  // The flag is kept so that a bound nobody asked for can be told from one the variant does not
  // have.
  report.withMaxScore = withMaxScore;
  if (withMaxScore) report.max_score = _variant->MaxScore(_table);
  // The piles keep the order of AllDeckArray, the same order that pile numbers in commands index.
  for (const Platform::Ref<Controller::Deck>& each : _table.logic->AllDeckArray) {
    const Controller::Deck& pile = *each;
    ReportPile& out = report.piles.emplace_back();
    out.deck = pile.DeckNum;
    out.type = Model::Enum::DeckTypeName(pile.Type);
    for (const Platform::Ref<Controller::Card>& card : pile.CardsArray)
      out.cards.push_back({card->CardNumber, card->CardStatus == 1});
  }
  for (const CommandError& error : _errors) report.errors.push_back({error.line, error.command, error.error});
  return report;
}

}  // namespace Tessary::Runner
