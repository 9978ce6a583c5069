/*
 * Adapts the Klondike table to the table runner. Configure writes the requested draw rule into the
 * hall, while the remaining queries read a table through its TableParts and keep nothing between
 * calls. Where a query needs Klondike's own rules or manager, it casts the generic pointer and
 * gives an empty answer if the cast fails. Bot moves are not searched for here: they come from the
 * list the hint manager has already built.
 */
#include "variants/klondike/klondike_runner_variant.h"

#include <memory>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "variants/klondike/klondike_behaviours.h"
#include "variants/klondike/klondike_card_logic.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/klondike/klondike_undo_performer.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_variant.h"

namespace Tessary::Runner {

using Controller::KlondikeCardLogic;
using Controller::KlondikeGameManager;
using Model::Enum::DeckRule;

namespace {

class KlondikeRunnerVariant final : public TableVariant {
 public:
  std::string_view Name() const override { return "klondike"; }
  std::string_view SavedGameKey() const override { return Controller::KlondikeUndoPerformer::Key; }
  int CardNums() const override { return Model::Config::Public::KLONDIKE_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/klondike.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterKlondikeBehaviours(); }

  // An empty rule means draw three. Both failures return before OneCardDraw is written, so a
  // refused request leaves the hall's setting as it was.
  Platform::Status Configure(RunnerHall& hall, std::string_view rule, std::string_view layoutId) const override {
    if (!layoutId.empty()) return Platform::Status::Fail("klondike has no layouts");
    if (rule.empty() || rule == "three") {
      hall.OneCardDraw = false;
    } else if (rule == "one") {
      hall.OneCardDraw = true;
    } else {
      // The rule is copied into a std::string because a string_view cannot be joined to one with
      // +.
      return Platform::Status::Fail("klondike draws by rule \"three\" or \"one\", not \"" + std::string(rule) + "\"");
    }
    return Platform::Status::Ok();
  }

  // Reads the rule from the table's rules object, not from the hall, so it names what the table
  // plays. Anything other than ONE_RULE reads as "three".
  std::string RuleName(const TableParts& table) const override {
    const auto* logic = dynamic_cast<const KlondikeCardLogic*>(table.logic);
    if (logic == nullptr) return {};
    return logic->CurrentRule == DeckRule::ONE_RULE ? "one" : "three";
  }

  bool IsWon(const TableParts& table) const override {
    for (const Platform::Ref<Controller::Deck>& pile : table.logic->AceDeckArray)
      if (pile->CardsCount() != Model::Config::Public::CARD_NUMS_OF_SUIT) return false;
    // With no foundations the loop finds nothing to reject, so an empty array must be answered
    // here as not won.
    return !table.logic->AceDeckArray.empty();
  }

  std::optional<int> MaxScore(const TableParts& table) const override {
    const auto* manager = dynamic_cast<const KlondikeGameManager*>(table.manager);
    if (manager == nullptr) return std::nullopt;
    // Uncounted undos could replay payments without end.
    if (table.undo != nullptr && !table.undo->IsCountable) return std::nullopt;
    // A table without an undo performer is bounded as one with zero undos.
    const int undos = table.undo != nullptr ? table.undo->DefaultUndoCounts : 0;
    return KlondikeGameManager::ScoreBound(manager->StartingTimeCount(),
                                           Controller::TableHall::Config().ScoreAmountPerSecondsLeft(), undos);
  }

  // The first move of the hint list that is not idle: the hint button's
  // order without the moves that only shift a card between equal places.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    // Only the front entry is used, so the list has to match the table as it stands. An empty list
    // gives no move, even if Hints still holds idle ones.
    if (table.hints == nullptr || table.hints->AutoCompleteHints.empty()) return std::nullopt;
    const Model::HintElement& hint = table.hints->AutoCompleteHints.front();
    Controller::Card* card = hint.HintCard.Get();
    Controller::Deck* destination = hint.DestinationDeck.Get();
    if (card == nullptr || destination == nullptr) return std::nullopt;
    return BotMove{card, destination, hint.ToPosition};
  }
};

}  // namespace

// The registry takes ownership of the variant object.
void RegisterKlondikeRunnerVariant() { TableVariants::Register(std::make_unique<KlondikeRunnerVariant>()); }

}  // namespace Tessary::Runner
