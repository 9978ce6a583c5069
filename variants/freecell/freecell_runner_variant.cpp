/*
 * Plugs FreeCell into the table runner: it validates the command-line settings, applies them to
 * the rules object, and then names the rules, detects a win, bounds the score and picks bot moves.
 * The variant has no fields and works from the table parts it is handed. CheckSettings has to pass
 * before ApplySettings, which casts the cell count to its enum without testing it. NextBotMove
 * does not search; it reads the lists the hint manager last generated.
 */
#include "variants/freecell/freecell_runner_variant.h"

#include <memory>
#include <string>

#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/model/public.h"
#include "variants/freecell/freecell_behaviours.h"
#include "variants/freecell/freecell_card_logic.h"
#include "variants/freecell/freecell_deck.h"
#include "variants/freecell/freecell_game_manager.h"
#include "variants/freecell/freecell_undo_performer.h"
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
  std::string_view SavedGameKey() const override { return Controller::FreecellUndoPerformer::Key; }
  int CardNums() const override { return Model::Config::Public::FREECELL_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/freecell.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterFreecellBehaviours(); }

  // Only a non-empty rule or layout is refused; leaving both empty is the normal case.
  Platform::Status Configure(RunnerHall&, std::string_view rule, std::string_view layoutId) const override {
    if (!rule.empty()) return Platform::Status::Fail("freecell has no draw rules, so no \"" + std::string(rule) + "\"");
    if (!layoutId.empty()) return Platform::Status::Fail("freecell has no layouts");
    return Platform::Status::Ok();
  }

  // Settings left unset pass. Three cells fail, easy with 2 cells fails, and easy with no cell
  // count passes because ApplySettings then sets four.
  Platform::Status CheckSettings(const TableSettings& settings) const override {
    if (settings.suits) return Platform::Status::Fail("freecell has no suit setting");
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
    // Settings meant for FreeCell are dropped without a message when the table runs other rules.
    auto* logic = dynamic_cast<FreecellCardLogic*>(table.logic);
    if (logic == nullptr) return;
    if (settings.cells) logic->SetFreecellAmountImmediately(static_cast<FreecellAmountType>(*settings.cells));
    if (!settings.difficulty.empty())
      logic->SetFreecellDifficultyImmediately(settings.difficulty == "easy" ? FreecellDifficultyType::Easy
                                                                            : FreecellDifficultyType::Random);
    // Tests the difficulty now in force, not the one just passed in. If the table is already on
    // easy and only 2 cells are requested, CheckSettings lets that through and this line brings
    // the count back to four.
    if (logic->CurrentDifficultyType == FreecellDifficultyType::Easy)
      logic->SetFreecellAmountImmediately(FreecellAmountType::FourFreeCell);
    // Comes last because the piles in play depend on the cell count set above.
    logic->InitAllDeckArray();
  }

  // "normal, 4 cells" and the like.
  std::string RuleName(const TableParts& table) const override {
    const auto* logic = dynamic_cast<const FreecellCardLogic*>(table.logic);
    if (logic == nullptr) return {};
    // The enum's value is the cell count itself, so OneFreeCell gives "normal, 1 cell" and
    // FourFreeCell gives "normal, 4 cells".
    const int cells = static_cast<int>(logic->CurrentFreecellAmountType);
    return std::string(logic->CurrentDifficultyType == FreecellDifficultyType::Easy ? "easy" : "normal") + ", " +
           std::to_string(cells) + (cells == 1 ? " cell" : " cells");
  }

  bool IsWon(const TableParts& table) const override {
    for (const Platform::Ref<Controller::Deck>& pile : table.logic->AceDeckArray)
      if (pile->CardsCount() != Model::Config::Public::CARD_NUMS_OF_SUIT) return false;
    // With no foundations the loop checks nothing, so an empty list must not pass for a win.
    return !table.logic->AceDeckArray.empty();
  }

  // An empty result means that no bound can be given, either for lack of a manager or because
  // undos are unlimited.
  std::optional<int> MaxScore(const TableParts& table) const override {
    if (table.manager == nullptr) return std::nullopt;
    // Uncounted undos could replay payments without end.
    if (table.undo != nullptr && !table.undo->IsCountable) return std::nullopt;
    // Without an undo performer no payment can be replayed, so the allowance is zero.
    const int undos = table.undo != nullptr ? table.undo->DefaultUndoCounts : 0;
    return Controller::FreecellGameManager::ScoreBound(
        table.manager->StartingTimeCount(), Controller::TableHall::Config().ScoreAmountPerSecondsLeft(), undos);
  }

  // A foundation move when there is one, else the first move that puts a
  // card or a whole movable run where it continues a run, from a free cell
  // or off a card it did not continue, else parking a column's top card in
  // a free cell or an empty column when the card under it can go up next.
  // Foundations only fill, and the other moves each leave more cards in
  // sequence (or fewer in the cells), so the bot never cycles; when none is
  // left it stops.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    if (table.hints == nullptr) return std::nullopt;
    const Model::HintElement* chosen = nullptr;
    for (const Model::HintElement& hint : table.hints->AutoCompleteHints) {
      const Controller::Card* card = hint.HintCard.Get();
      const Controller::Deck* destination = hint.DestinationDeck.Get();
      if (card == nullptr || destination == nullptr) continue;
      // A foundation move wins even over a column move chosen earlier in the list, and ends the
      // search.
      if (destination->Type == Model::Enum::DeckType::DECK_TYPE_ACE) {
        chosen = &hint;
        break;
      }
      // Keeps the first match only; the loop goes on solely to look for a foundation move.
      if (chosen == nullptr && LeavesARunBase(*card)) chosen = &hint;
    }
    // Parking moves are absent from AutoCompleteHints, so this fallback reads the full Hints list.
    if (chosen == nullptr) chosen = ParkingThatFreesAFoundationCard(table);
    if (chosen == nullptr) return std::nullopt;
    return BotMove{chosen->HintCard.Get(), chosen->DestinationDeck.Get(), chosen->ToPosition};
  }

 private:
  // Looks one card ahead: it returns the first parking move whose uncovered card some foundation
  // would accept right now. The caller must have checked table.hints for null. The result points
  // into Hints and is valid until the next search.
  static const Model::HintElement* ParkingThatFreesAFoundationCard(const TableParts& table) {
    for (const Model::HintElement& hint : table.hints->Hints) {
      const Controller::Card* card = hint.HintCard.Get();
      const Controller::Deck* destination = hint.DestinationDeck.Get();
      const Controller::Deck* from = card != nullptr ? card->GetDeck() : nullptr;
      if (from == nullptr || destination == nullptr || destination->HasCards()) continue;
      // Only the top card of a column uncovers a card by moving alone; taking a card out of a cell
      // uncovers nothing.
      if (from->Type != Model::Enum::DeckType::DECK_TYPE_BOTTOM || from->GetTopCard() != card) continue;
      const Controller::Card* below = from->GetPreviousFromCard(*card);
      if (below == nullptr) continue;
      for (const Platform::Ref<Controller::Deck>& foundation : table.logic->AceDeckArray)
        if (Controller::FreecellDeck::Accepts(foundation->Type, foundation->GetTopCard(), *below, true)) return &hint;
    }
    return nullptr;
  }

  // Tells whether moving the card leaves no run broken behind it. A card that already continues
  // the one below it gives false, so the bot does not split a run just to rebuild it elsewhere.
  static bool LeavesARunBase(const Controller::Card& card) {
    const Controller::Deck* from = card.GetDeck();
    if (from == nullptr) return false;
    if (from->Type == Model::Enum::DeckType::DECK_TYPE_FREECELL) return true;
    const Controller::Card* below = from->GetPreviousFromCard(card);
    // With nothing below, the move empties the column.
    return below == nullptr || !Controller::ExtendsRun(*below, card);
  }
};

}  // namespace

// The registry receives ownership of the variant; nothing is registered until this is called.
void RegisterFreecellRunnerVariant() { TableVariants::Register(std::make_unique<FreecellRunnerVariant>()); }

}  // namespace Tessary::Runner
