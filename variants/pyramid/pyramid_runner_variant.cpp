/*
 * Presents Pyramid to the runner through the common table interface: its names and paths, the
 * checks on what was asked for, the state of a running table, and the next move for a bot. The
 * object keeps no state of its own; each query reads the table parts it is given. Rules turns the
 * table's logic into Pyramid rules, and the queries give a neutral answer when that yields null.
 */
#include "variants/pyramid/pyramid_runner_variant.h"

#include <memory>
#include <string>

#include "engine/controller/cards/table_hall.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/model/public.h"
#include "platform/core/log.h"
#include "variants/pyramid/pyramid_behaviours.h"
#include "variants/pyramid/pyramid_card.h"
#include "variants/pyramid/pyramid_card_logic.h"
#include "variants/pyramid/pyramid_game_manager.h"
#include "variants/pyramid/pyramid_undo_performer.h"
#include "variants/runner/layout_variant.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

using Controller::PyramidCard;
using Controller::PyramidCardLogic;

namespace {

const PyramidCardLogic* Rules(const TableParts& table) { return dynamic_cast<const PyramidCardLogic*>(table.logic); }

class PyramidRunnerVariant final : public TableVariant {
 public:
  std::string_view Name() const override { return "pyramid"; }
  std::string_view SavedGameKey() const override { return Controller::PyramidUndoPerformer::kLastGameKey; }
  int CardNums() const override { return Model::Config::Public::PYRAMID_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/pyramid.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterPyramidBehaviours(); }

  Platform::Status Configure(RunnerHall&, std::string_view rule, std::string_view layoutId) const override {
    // An empty rule or layout id means none was asked for, and both pass.
    if (!rule.empty()) return Platform::Status::Fail("pyramid has no draw rules, so no \"" + std::string(rule) + "\"");
    if (!layoutId.empty() && !ParseLayoutId(layoutId))
      return Platform::Status::Fail("a layout id is a whole number of 1 or more, not \"" + std::string(layoutId) + "\"");
    return Platform::Status::Ok();
  }

  Platform::Status PrepareDeal(const TableParts& table, std::string_view layoutId) const override {
    const PyramidCardLogic* logic = Rules(table);
    return KeepAskedLayout(dynamic_cast<Controller::PyramidGameManager*>(table.manager),
                           logic != nullptr ? logic->LayoutContainer.get() : nullptr, layoutId);
  }

  std::string RuleName(const TableParts&) const override { return {}; }

  bool IsWon(const TableParts& table) const override {
    const PyramidCardLogic* logic = Rules(table);
    // The layout pile is also empty before the first deal, so the deal count keeps a fresh table
    // from reading as won. The pile empties when the last cards leave it, so this can be true
    // while they still fly; IsSettling reports that.
    return logic != nullptr && logic->PyramidDeck && !logic->PyramidDeck->HasCards() && logic->DealCount() > 0;
  }

  bool IsSettling(const TableParts& table) const override {
    const PyramidCardLogic* logic = Rules(table);
    return logic != nullptr && logic->FlightsInProgress() > 0;
  }

  std::optional<int> MaxScore(const TableParts& table) const override {
    const Controller::UndoPerformer* undo = table.undo;
    if (Rules(table) == nullptr) return std::nullopt;
    // Without counted undos a player could replay removals for ever.
    if (undo != nullptr && !undo->IsCountable) return std::nullopt;
    // A table without an undo performer counts as having no undos. With 3 undos the bound is 52
    // times 20 plus 3 times 20, or 1100, before the time bonus.
    const int undos = undo != nullptr ? undo->DefaultUndoCounts : 0;
    return PyramidCardLogic::MaxScore(undos, Controller::GameManager::DefaultTimeCount,
                                      Controller::TableHall::Config().ScoreAmountPerSecondsLeft());
  }

  // The first hint: a free king played where it lies, or a free card
  // dropped on its partner.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    if (table.hints == nullptr || table.hints->Hints.empty()) return std::nullopt;
    const Model::HintElement& first = table.hints->Hints.front();
    if (!first.HintCard) return std::nullopt;
    // For a king the destination pile is null and the target is the king's own position, as its
    // hint was built.
    return BotMove{first.HintCard.Get(), first.DestinationDeck.Get(), first.ToPosition};
  }

  Platform::Status TapSlot(const TableParts& table, int id) const override {
    const PyramidCardLogic* logic = Rules(table);
    // Without Pyramid rules a null pile is passed on, and the shared helper decides the status.
    return TapLayoutSlot(logic != nullptr ? logic->PyramidDeck.Get() : nullptr, id, &Controller::AsPyramidCard);
  }
};

}  // namespace

void RegisterPyramidRunnerVariant() { TableVariants::Register(std::make_unique<PyramidRunnerVariant>()); }

}  // namespace Tessary::Runner
