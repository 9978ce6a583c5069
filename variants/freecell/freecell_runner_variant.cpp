#include "variants/freecell/freecell_runner_variant.h"

#include <memory>
#include <string>

#include "engine/controller/deck.h"
#include "engine/controller/table_hall.h"
#include "engine/model/public.h"
#include "variants/freecell/freecell_behaviours.h"
#include "variants/freecell/freecell_card_logic.h"
#include "variants/freecell/freecell_game_manager.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

using Controller::FreecellCardLogic;
using Model::Enum::FreecellAmountType;
using Model::Enum::FreecellDifficultyType;

namespace {

class FreecellRunnerVariant final : public TableVariant {
 public:
  std::string_view Name() const override { return "freecell"; }
  int CardNums() const override { return Model::Config::Public::FREECELL_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/freecell.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterFreecellBehaviours(); }

  Platform::Status Configure(RunnerHall&, std::string_view rule, std::string_view layoutId) const override {
    if (!rule.empty()) return Platform::Status::Fail("freecell has no draw rules, so no \"" + std::string(rule) + "\"");
    if (!layoutId.empty()) return Platform::Status::Fail("freecell has no layouts");
    return Platform::Status::Ok();
  }

  Platform::Status CheckSettings(const TableSettings& settings) const override {
    if (settings.cells && *settings.cells != 1 && *settings.cells != 2 && *settings.cells != 4)
      return Platform::Status::Fail("freecell plays with 1, 2 or 4 free cells, not " + std::to_string(*settings.cells));
    if (!settings.difficulty.empty() && settings.difficulty != "normal" && settings.difficulty != "easy")
      return Platform::Status::Fail("freecell's difficulty is normal or easy, not \"" + settings.difficulty + "\"");
    // The easy deal always plays with four cells.
    if (settings.difficulty == "easy" && settings.cells && *settings.cells != 4)
      return Platform::Status::Fail("the easy difficulty plays with 4 free cells");
    return Platform::Status::Ok();
  }

  void ApplySettings(const TableParts& table, const TableSettings& settings) const override {
    auto* logic = dynamic_cast<FreecellCardLogic*>(table.logic);
    if (logic == nullptr) return;
    if (settings.cells) logic->SetFreecellAmountImmediately(static_cast<FreecellAmountType>(*settings.cells));
    if (!settings.difficulty.empty())
      logic->SetFreecellDifficultyImmediately(settings.difficulty == "easy" ? FreecellDifficultyType::Easy
                                                                             : FreecellDifficultyType::Random);
    if (logic->CurrentDifficultyType == FreecellDifficultyType::Easy)
      logic->SetFreecellAmountImmediately(FreecellAmountType::FourFreeCell);
    logic->InitAllDeckArray();
  }

  // "normal, 4 cells" and the like.
  std::string RuleName(const TableParts& table) const override {
    const auto* logic = dynamic_cast<const FreecellCardLogic*>(table.logic);
    if (logic == nullptr) return {};
    const int cells = static_cast<int>(logic->CurrentFreecellAmountType);
    return std::string(logic->CurrentDifficultyType == FreecellDifficultyType::Easy ? "easy" : "normal") + ", " +
           std::to_string(cells) + (cells == 1 ? " cell" : " cells");
  }

  bool IsWon(const TableParts& table) const override {
    for (const Platform::Ref<Controller::Deck>& pile : table.logic->AceDeckArray)
      if (pile->CardsCount() != Model::Config::Public::CARD_NUMS_OF_SUIT) return false;
    return !table.logic->AceDeckArray.empty();
  }

  std::optional<int> MaxScore(const TableParts& table) const override {
    if (table.manager == nullptr) return std::nullopt;
    // Uncounted undos could replay payments without end.
    if (table.undo != nullptr && !table.undo->IsCountable) return std::nullopt;
    const int undos = table.undo != nullptr ? table.undo->DefaultUndoCounts : 0;
    return Controller::FreecellGameManager::ScoreBound(
        table.manager->StartingTimeCount(), Controller::TableHall::Config().ScoreAmountPerSecondsLeft(), undos);
  }

  // The first move that makes progress; FreeCell has no stock to fall back
  // on, so without one the bot parks a card as a person would.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    if (table.hints == nullptr) return std::nullopt;
    const std::vector<Model::HintElement>& moves =
        !table.hints->AutoCompleteHints.empty() ? table.hints->AutoCompleteHints : table.hints->Hints;
    if (moves.empty()) return std::nullopt;
    const Model::HintElement& hint = moves.front();
    Controller::Card* card = hint.HintCard.Get();
    Controller::Deck* destination = hint.DestinationDeck.Get();
    if (card == nullptr || destination == nullptr) return std::nullopt;
    return BotMove{card, destination, hint.ToPosition};
  }
};

}  // namespace

void RegisterFreecellRunnerVariant() { TableVariants::Register(std::make_unique<FreecellRunnerVariant>()); }

}  // namespace Tessary::Runner
