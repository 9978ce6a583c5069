#include "variants/spider/spider_runner_variant.h"

#include <memory>
#include <string>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/model/public.h"
#include "variants/runner/runner_hall.h"
#include "variants/runner/table_variant.h"
#include "variants/spider/spider_behaviours.h"
#include "variants/spider/spider_card_logic.h"
#include "variants/spider/spider_undo_performer.h"

namespace Tessary::Runner {

using Controller::Card;
using Controller::Deck;
using Controller::SpiderCardLogic;
using Model::Enum::DeckType;
using Model::Enum::SpiderSuitsType;

namespace {

// How much a bot move helps, best first; moves that help in none of these
// ways are never made.
enum class MoveGain {
  // Onto a card of its own suit, turning up the card below or emptying its column.
  SuitRunAndOpens = 0,
  // Onto a card of its own suit.
  SuitRun = 1,
  // Turns up the card below, onto a card.
  OpensOntoCard = 2,
  // Turns up the card below, into an empty column.
  OpensIntoEmpty = 3,
  // Fills an empty column: the stock can deal again, and the run left on
  // top may go somewhere.
  FillsEmpty = 4,
  None = 5,
};

class SpiderRunnerVariant final : public TableVariant {
 public:
  std::string_view Name() const override { return "spider"; }
  std::string_view SavedGameKey() const override { return Controller::SpiderUndoPerformer::Key; }
  int CardNums() const override { return Model::Config::Public::SPIDER_CARD_NUMS; }
  std::string LayoutPath() const override { return "tables/spider.layout.json"; }
  void RegisterBehaviours() const override { Controller::RegisterSpiderBehaviours(); }

  Platform::Status Configure(RunnerHall&, std::string_view rule, std::string_view layoutId) const override {
    if (!rule.empty()) return Platform::Status::Fail("spider has no draw rules, so no \"" + std::string(rule) + "\"");
    if (!layoutId.empty()) return Platform::Status::Fail("spider has no layouts");
    return Platform::Status::Ok();
  }

  Platform::Status CheckSettings(const TableSettings& settings) const override {
    if (settings.cells) return Platform::Status::Fail("spider has no free cells");
    if (!settings.difficulty.empty()) return Platform::Status::Fail("spider has no difficulty setting");
    if (settings.suits && *settings.suits != 1 && *settings.suits != 2 && *settings.suits != 4)
      return Platform::Status::Fail("spider plays with 1, 2 or 4 suits, not " + std::to_string(*settings.suits));
    return Platform::Status::Ok();
  }

  void ApplySettings(const TableParts& table, const TableSettings& settings) const override {
    auto* logic = dynamic_cast<SpiderCardLogic*>(table.logic);
    if (logic == nullptr || !settings.suits) return;
    logic->SetSuitsImmediately(*settings.suits == 1   ? SpiderSuitsType::OneSuit
                               : *settings.suits == 2 ? SpiderSuitsType::TwoSuits
                                                      : SpiderSuitsType::FourSuits);
  }

  // "1 suit", "2 suits" or "4 suits".
  std::string RuleName(const TableParts& table) const override {
    const auto* logic = dynamic_cast<const SpiderCardLogic*>(table.logic);
    if (logic == nullptr) return {};
    switch (logic->CurrentSpiderSuitsType) {
      case SpiderSuitsType::OneSuit: return "1 suit";
      case SpiderSuitsType::TwoSuits: return "2 suits";
      case SpiderSuitsType::FourSuits: return "4 suits";
    }
    return {};
  }

  bool IsWon(const TableParts& table) const override {
    for (const Platform::Ref<Deck>& pile : table.logic->AceDeckArray)
      if (pile->CardsCount() != Model::Config::Public::CARD_NUMS_OF_SUIT) return false;
    return !table.logic->AceDeckArray.empty();
  }

  // Every move onto a column pays, and a run can go back and forth without
  // end, so no total bounds a Spider game.
  std::optional<int> MaxScore(const TableParts&) const override { return std::nullopt; }

  // The best move by MoveGain, first in hint order within its kind. Each
  // kind takes the table strictly further by these measures, compared in
  // this order: cards left in the stock, suits completed, cards face down,
  // face-up cards lying on a face-up card of their suit one rank higher,
  // empty columns. A move onto a card of its own suit adds such a pair and
  // never splits one, a move that turns a card up lowers the face-down
  // count, a fill only lowers the empty columns, and a lifted suit or a
  // deal moves an earlier measure. So no position comes back and the bot
  // never cycles; with no move left it taps the stock, and stops when that
  // deals nothing.
  std::optional<BotMove> NextBotMove(const TableParts& table) const override {
    if (table.hints == nullptr) return std::nullopt;
    const Model::HintElement* chosen = nullptr;
    MoveGain best = MoveGain::None;
    for (const Model::HintElement& hint : table.hints->Hints) {
      const MoveGain gain = GainOf(hint);
      if (gain >= best) continue;
      best = gain;
      chosen = &hint;
      if (gain == MoveGain::SuitRunAndOpens) break;
    }
    if (chosen == nullptr) return std::nullopt;
    return BotMove{chosen->HintCard.Get(), chosen->DestinationDeck.Get(), chosen->ToPosition};
  }

 private:
  static MoveGain GainOf(const Model::HintElement& hint) {
    const Card* card = hint.HintCard.Get();
    const Deck* destination = hint.DestinationDeck.Get();
    const Deck* from = card != nullptr ? card->GetDeck() : nullptr;
    if (from == nullptr || destination == nullptr || from->Type != DeckType::DECK_TYPE_BOTTOM) return MoveGain::None;
    const Card* below = from->GetPreviousFromCard(*card);
    const Card* top = destination->GetTopCard();
    if (below != nullptr && below->CardStatus == 1 && below->Number == card->Number + 1 &&
        below->CardType == card->CardType)
      return MoveGain::None;
    const bool opens = below == nullptr || below->CardStatus == 0;
    if (top != nullptr && top->CardType == card->CardType)
      return opens ? MoveGain::SuitRunAndOpens : MoveGain::SuitRun;
    if (below == nullptr) return MoveGain::None;
    if (below->CardStatus == 0) return top != nullptr ? MoveGain::OpensOntoCard : MoveGain::OpensIntoEmpty;
    return top == nullptr ? MoveGain::FillsEmpty : MoveGain::None;
  }
};

}  // namespace

void RegisterSpiderRunnerVariant() { TableVariants::Register(std::make_unique<SpiderRunnerVariant>()); }

}  // namespace Tessary::Runner
