/*
 * Lets the table runner play TriPeaks: it checks the options, narrows the layouts before the deal,
 * reports a win and the score limit, and supplies moves. The variant keeps no state of its own;
 * what it knows of a game is read from the table parts passed in, cast to their TriPeaks types.
 * Configure has only the hall to work with, so a layout id is checked there for its form and
 * applied to the table's layouts later, in PrepareDeal.
 */
#include "variants/tripeaks/tripeaks_runner_variant.h"

#include <memory>
#include <string>

#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "platform/core/log.h"
#include "variants/runner/layout_variant.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_variant.h"
#include "variants/tripeaks/tripeaks_behaviours.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"
#include "variants/tripeaks/tripeaks_game_manager.h"
#include "variants/tripeaks/tripeaks_undo_performer.h"

namespace Tessary::Runner {

using Controller::TripeaksCard;
using Controller::TripeaksCardLogic;

namespace {

// Null when the table has no rules object or one of another kind; each caller tests for that.
const TripeaksCardLogic* Rules(const TableParts& table) { return dynamic_cast<const TripeaksCardLogic*>(table.logic); }

class TripeaksRunnerVariant final : public TableVariant {
 public:
  std::string_view Name() const override { return "tripeaks"; }
  std::string_view SavedGameKey() const override { return Controller::TripeaksUndoPerformer::kLastGameKey; }
  int CardNums() const override { return Model::Config::Public::TRIPEAKS_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/tripeaks.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterTripeaksBehaviours(); }

  // Both checks come before the hall is touched, so a refused option leaves its mode as it was. An
  // empty rule or layout id passes.
  Platform::Status Configure(RunnerHall& hall, std::string_view rule, std::string_view layoutId) const override {
    if (!rule.empty()) return Platform::Status::Fail("tripeaks has no draw rules, so no \"" + std::string(rule) + "\"");
    if (!layoutId.empty() && !ParseLayoutId(layoutId))
      return Platform::Status::Fail("a layout id is a whole number of 1 or more, not \"" + std::string(layoutId) + "\"");
    // The hall's TriPeaks mode: the match record's deal, the TriPeaks card size.
    hall.Tripeaks = true;
    return Platform::Status::Ok();
  }

  Platform::Status PrepareDeal(const TableParts& table, std::string_view layoutId) const override {
    const TripeaksCardLogic* logic = Rules(table);
    return KeepAskedLayout(dynamic_cast<Controller::TripeaksGameManager*>(table.manager),
                           logic != nullptr ? logic->LayoutContainer.get() : nullptr, layoutId);
  }

  std::string RuleName(const TableParts&) const override { return {}; }

  bool IsWon(const TableParts& table) const override {
    const TripeaksCardLogic* logic = Rules(table);
    // The layout pile is also empty before the first deal, so an empty pile counts as a win only
    // once a deal has been made. Cards left in the stock do not matter.
    return logic != nullptr && logic->TripeaksDeck && !logic->TripeaksDeck->HasCards() && logic->DealCount() > 0;
  }

  // The limit is worked out from the current layout's slot count, so it holds for that layout only
  // and there is none until a layout is current.
  std::optional<int> MaxScore(const TableParts& table) const override {
    const TripeaksCardLogic* logic = Rules(table);
    const auto* undo = logic != nullptr ? dynamic_cast<const Controller::TripeaksUndoPerformer*>(
                                              logic->UndoPerformerComponent.Get())
                                        : nullptr;
    if (logic == nullptr || !logic->LayoutContainer || !logic->LayoutContainer->CurrentLayout()) return std::nullopt;
    // Without counted undos a player could replay plays for ever.
    if (undo != nullptr && !undo->IsCountable) return std::nullopt;
    // A table without an undo performer is reckoned as having no undos.
    const int undos = undo != nullptr ? undo->DefaultUndoCounts : 0;
    const int slots = static_cast<int>(logic->LayoutContainer->CurrentLayout()->Infos.size());
    return TripeaksCardLogic::MaxScore(slots, undos, Controller::GameManager::DefaultTimeCount,
                                       Controller::TableHall::Config().ScoreAmountPerSecondsLeft());
  }

  // The first hint: the first open layout card, in card-list order, that
  // fits the waste.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    // Reads the hints as they stand and does not rebuild them, so they must have been generated
    // since the last move. No value means there is no listed play, not that the game is over: the
    // stock may still have cards.
    if (table.hints == nullptr || table.hints->Hints.empty()) return std::nullopt;
    const Model::HintElement& first = table.hints->Hints.front();
    if (!first.HintCard || !first.DestinationDeck) return std::nullopt;
    return BotMove{first.HintCard.Get(), first.DestinationDeck.Get(), first.ToPosition};
  }

  Platform::Status TapSlot(const TableParts& table, int id) const override {
    const TripeaksCardLogic* logic = Rules(table);
    return TapLayoutSlot(logic != nullptr ? logic->TripeaksDeck.Get() : nullptr, id, &Controller::AsTripeaksCard);
  }
};

}  // namespace

// Ownership passes to the registry, and the variant can be found there only after this has run.
void RegisterTripeaksRunnerVariant() { TableVariants::Register(std::make_unique<TripeaksRunnerVariant>()); }

}  // namespace Tessary::Runner
