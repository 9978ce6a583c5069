/*
 * Runs a FreeCell table from settings to finished drop. Toggle changes go into temporary settings,
 * which OnNewGameStart makes current before it rebuilds AllDeckArray. That list holds just the
 * piles in play, and both the super-move count and the drop search walk it, so it must match the
 * current number of cells. A deal first fixes the card order, rearranged for the easy difficulty,
 * then empties the stock into the columns. A drop is checked against the pile's own rule and the
 * super-move limit before MoveOnDrop records the undo state and moves the cards.
 */
#include "variants/freecell/freecell_card_logic.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "engine/controller/match/game_manager.h"
#include "engine/model/public.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "variants/freecell/freecell_deck.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {

constexpr std::string_view kTag = "Freecell";

// Ace to six: the cards the easy deal brings forward.
bool IsLowCard(int cardNumber) { return cardNumber % Public::CARD_NUMS_OF_SUIT <= 5; }

}  // namespace

int FreecellCardLogic::CardNums() const { return Public::FREECELL_CARD_NUMS; }

void FreecellCardLogic::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  FreecellDeckArray = ReadComponentList<Deck>(fields, "freecells");
  // The piles look up their spacing and tint colours through this link.
  for (const Ref<Deck>& cell : FreecellDeckArray) cell->CardLogicComponent = this;
  // A layout without the field gets four cells; a value such as 3 is reported as a layout error.
  switch (fields.Int("freecellAmount", static_cast<int>(AmountType::FourFreeCell))) {
    case 1:
      CurrentFreecellAmountType = AmountType::OneFreeCell;
      break;
    case 2:
      CurrentFreecellAmountType = AmountType::TwoFreeCell;
      break;
    case 4:
      CurrentFreecellAmountType = AmountType::FourFreeCell;
      break;
    default:
      fields.Fail("freecellAmount", "a table plays with 1, 2 or 4 free cells");
  }
  const std::string difficulty = fields.String("difficulty", "random");
  if (difficulty == "random") {
    CurrentDifficultyType = DifficultyType::Random;
  } else if (difficulty == "easy") {
    CurrentDifficultyType = DifficultyType::Easy;
  } else {
    fields.Fail("difficulty", "the difficulty is \"random\" or \"easy\"");
  }
  _oneFreecellToggle = fields.ComponentAt<Platform::Toggle>("oneFreecellToggle");
  _twoFreecellToggle = fields.ComponentAt<Platform::Toggle>("twoFreecellToggle");
  _fourFreecellToggle = fields.ComponentAt<Platform::Toggle>("fourFreecellToggle");
  _randomToggle = fields.ComponentAt<Platform::Toggle>("randomToggle");
  _easyToggle = fields.ComponentAt<Platform::Toggle>("easyToggle");
}

void FreecellCardLogic::InitCardLogic() {
  InitFreecellToggles();
  CardLogic::InitCardLogic();
}

// The toggles are set without notifying, so showing a setting does not run the listeners that
// choose one.
void FreecellCardLogic::ShowAmountToggles(AmountType type) {
  if (Platform::Toggle* one = _oneFreecellToggle.Get()) one->SetIsOnWithoutNotify(type == AmountType::OneFreeCell);
  if (Platform::Toggle* two = _twoFreecellToggle.Get()) two->SetIsOnWithoutNotify(type == AmountType::TwoFreeCell);
  if (Platform::Toggle* four = _fourFreecellToggle.Get()) four->SetIsOnWithoutNotify(type == AmountType::FourFreeCell);
}

void FreecellCardLogic::SetAmountTogglesInteractable(bool interactable) {
  for (const Ref<Platform::Toggle>* toggle : {&_oneFreecellToggle, &_twoFreecellToggle, &_fourFreecellToggle})
    if (Platform::Toggle* each = toggle->Get()) each->SetInteractable(interactable);
}

void FreecellCardLogic::InitFreecellToggles() {
  // Choices that no new game has taken up yet are dropped here.
  _tempAmount = CurrentFreecellAmountType;
  _tempDifficulty = CurrentDifficultyType;
  ShowAmountToggles(CurrentFreecellAmountType);
  if (Platform::Toggle* random = _randomToggle.Get())
    random->SetIsOnWithoutNotify(CurrentDifficultyType == DifficultyType::Random);
  if (Platform::Toggle* easy = _easyToggle.Get())
    easy->SetIsOnWithoutNotify(CurrentDifficultyType == DifficultyType::Easy);
  SetAmountTogglesInteractable(CurrentDifficultyType == DifficultyType::Random);
}

void FreecellCardLogic::SubscribeEvents() {
  // A toggle's change picks its setting whichever way it turned: the
  // toggles are a radio group, so only the one switched on reports here.
  auto listen = [this](const Ref<Platform::Toggle>& toggle, auto action) {
    // Each listener id is stored beside its toggle, because removal needs both.
    if (Platform::Toggle* each = toggle.Get())
      _listeners.emplace_back(toggle, each->onValueChanged().AddListener([this, action](bool) { action(*this); }));
  };
  listen(_oneFreecellToggle,
         [](FreecellCardLogic& self) { self.ChangeFreecellAmountTypeByToggle(AmountType::OneFreeCell); });
  listen(_twoFreecellToggle,
         [](FreecellCardLogic& self) { self.ChangeFreecellAmountTypeByToggle(AmountType::TwoFreeCell); });
  listen(_fourFreecellToggle,
         [](FreecellCardLogic& self) { self.ChangeFreecellAmountTypeByToggle(AmountType::FourFreeCell); });
  listen(_randomToggle,
         [](FreecellCardLogic& self) { self.ChangeFreecellDifficultyTypeByToggle(DifficultyType::Random); });
  listen(_easyToggle, [](FreecellCardLogic& self) { self.ChangeFreecellDifficultyTypeByToggle(DifficultyType::Easy); });
}

void FreecellCardLogic::UnsubscribeEvents() {
  for (auto& [toggle, id] : _listeners)
    if (Platform::Toggle* each = toggle.Get()) each->onValueChanged().RemoveListener(id);
  // Emptied so that a later SubscribeEvents starts from no listeners and ids are not removed
  // twice.
  _listeners.clear();
}

void FreecellCardLogic::ChangeFreecellAmountTypeByToggle(AmountType type) {
  if (type != CurrentFreecellAmountType) _tempAmount = type;
}

void FreecellCardLogic::ChangeFreecellDifficultyTypeByToggle(DifficultyType type) {
  // Choosing the same difficulty again must not reset the amount.
  if (type == _tempDifficulty) return;
  if (type == DifficultyType::Easy) {
    // The amount has to be stored by hand, since ShowAmountToggles does not notify. Going back to
    // random only unlocks the toggles; the amount stays at four until another is picked.
    _tempAmount = AmountType::FourFreeCell;
    ShowAmountToggles(AmountType::FourFreeCell);
  }
  SetAmountTogglesInteractable(type == DifficultyType::Random);
  _tempDifficulty = type;
}

// Both copies are written, otherwise the next OnNewGameStart would put the older choice back. The
// pile list itself does not change until InitAllDeckArray runs.
void FreecellCardLogic::SetFreecellAmountImmediately(AmountType type) {
  _tempAmount = type;
  CurrentFreecellAmountType = type;
}

void FreecellCardLogic::SetFreecellDifficultyImmediately(DifficultyType type) {
  _tempDifficulty = type;
  CurrentDifficultyType = type;
}

void FreecellCardLogic::OnNewGameStart() {
  // The settings must be current before InitAllDeckArray, which reads the amount to decide which
  // cells are in play.
  CurrentFreecellAmountType = _tempAmount;
  CurrentDifficultyType = _tempDifficulty;
  InitAllDeckArray();
  IsGameStarted = true;
}

void FreecellCardLogic::InitAllDeckArray() {
  AllDeckArray.clear();
  for (const Ref<Deck>& pile : AceDeckArray) {
    pile->Type = DeckType::DECK_TYPE_ACE;
    AllDeckArray.push_back(pile);
  }
  for (const Ref<Deck>& pile : BottomDeckArray) {
    pile->Type = DeckType::DECK_TYPE_BOTTOM;
    AllDeckArray.push_back(pile);
  }
  // The enum value serves as the count. With two cells, the first two are shown and listed, while
  // the others are hidden and take no part in drops or in the super-move count.
  const auto inPlay = static_cast<std::size_t>(CurrentFreecellAmountType);
  for (std::size_t i = 0; i < FreecellDeckArray.size(); ++i) {
    Deck& cell = *FreecellDeckArray[i];
    cell.Type = DeckType::DECK_TYPE_FREECELL;
    cell.sceneObject().SetActive(i < inPlay);
    if (i < inPlay) AllDeckArray.push_back(FreecellDeckArray[i]);
  }
  // The stock only holds the cards between shuffle and deal.
  if (PackDeck) PackDeck->Type = DeckType::DECK_TYPE_PACK;
  // A pile's number is its index in the list, so the order above fixes it: after four foundations
  // and eight columns, two cells get 12 and 13. The stock is not in the list and gets no number
  // here.
  for (std::size_t i = 0; i < AllDeckArray.size(); ++i) AllDeckArray[i]->DeckNum = static_cast<std::int32_t>(i);
}

// Works in place with `front` moving up and `back` moving down. Take high, low, high, low with a
// budget of 2: the last card costs one step and swaps with the first, giving low, low, high, high;
// the next low card met uses the remaining step and the work ends. An order of fewer than two
// cards or a budget below 1 changes nothing.
void FreecellCardLogic::BringLowCardsForward(std::vector<int>& order, int budget) {
  const int length = static_cast<int>(order.size());
  int front = 0;
  int back = length - 1;
  if (length - 1 < 1 || budget < 1) return;
  // The front of the order is dealt last, onto the top of the columns: low
  // cards from the back are swapped with the first card that is not low.
  // Each low card met costs one step of the budget, also when it is passed
  // over at the front.
  while (true) {
    if (IsLowCard(order[static_cast<std::size_t>(back)])) {
      --budget;
      // A card just swapped in stays at `front`, so the next low card from the back also pays for
      // passing it. The first swap costs at least one step and each later one at least two, so a
      // budget of 25 gives at most 12 swaps.
      while (front < length && IsLowCard(order[static_cast<std::size_t>(front)])) {
        ++front;
        --budget;
      }
      // The step is paid before the swap, so a budget of 1 moves nothing.
      if (budget < 1 || front >= length) return;
      std::swap(order[static_cast<std::size_t>(front)], order[static_cast<std::size_t>(back)]);
    }
    --back;
    if (back < 1 || budget <= 0) return;
  }
}

Platform::Status FreecellCardLogic::GenerateRandomCardNums() {
  Platform::Status made = TableHall::Data().SolitaireData() != nullptr ? TakeMatchDeal("Freecell SolitaireData.balls ")
                                                                       : CardLogic::GenerateRandomCardNums();
  if (!made) return made;
  // Runs only on a successful deal, and on a match record's deal as well as a random one. The
  // swaps just reorder the cards, so none is lost or doubled.
  if (CurrentDifficultyType == DifficultyType::Easy) BringLowCardsForward(CardNumberArray, DifficultyReplaceAmount);
  return made;
}

void FreecellCardLogic::InitDeckCards() {
  Deck& stock = *PackDeck;
  // Round by round each column that is not full takes the stock's top card,
  // so card object 51 lands lowest in column 0.
  while (stock.HasCards()) {
    // Tells whether this round placed a card. Without it, a table with too few columns would loop
    // forever: seven columns hold 4 x 7 + 3 x 6 = 46 cards, leaving 6 in the stock.
    bool dealt = false;
    for (int c = 0; c < static_cast<int>(BottomDeckArray.size()) && stock.HasCards(); ++c) {
      Deck& column = *BottomDeckArray[static_cast<std::size_t>(c)];
      // Six full rounds place 48 cards; in the seventh only the first four columns still have
      // room, which takes the last 4.
      if (column.CardsCount() >= DealtCards(c)) continue;
      column.PushCard(*stock.Pop(), true, 1);
      column.UpdateDraggableStatus();
      column.UpdateCardsPosition(true);
      dealt = true;
    }
    if (!dealt) {
      Platform::Log::Error(kTag, "the deal needs ", ColumnCount, " columns; ", stock.CardsCount(),
                           " cards found no place");
      break;
    }
  }
  stock.UpdateCardsPosition(true);
  stock.UpdateDraggableStatus();
}

int FreecellCardLogic::GetSuperMovesAmount() const {
  int emptyCells = 0;
  int emptyColumns = 0;
  for (const Ref<Deck>& pile : AllDeckArray) {
    if (pile->HasCards()) continue;
    if (pile->Type == DeckType::DECK_TYPE_FREECELL) ++emptyCells;
    if (pile->Type == DeckType::DECK_TYPE_BOTTOM) ++emptyColumns;
  }
  // Three empty cells and one empty column give (1 + 3) << 1 = 8; no free space at all gives 1, a
  // single card.
  return (1 + emptyCells) << emptyColumns;
}

int FreecellCardLogic::GetSuperMovesAmount(const Deck& target) const {
  const int all = GetSuperMovesAmount();
  // An empty target column was itself counted, so the total is even and the halving exact: the 8
  // above becomes 4.
  return target.Type == DeckType::DECK_TYPE_BOTTOM && !target.HasCards() ? all / 2 : all;
}

// The first overlapping pile in AllDeckArray order that accepts the card takes it. A refusal does
// not end the search, because the card may overlap a neighbour that fits. The error sound plays
// only when some pile refused and none accepted; a drop that touches no pile is silent.
Platform::Routine FreecellCardLogic::OnDragEnd(Ref<Card> card) {
  Card* dragged = card.Get();
  Deck* from = dragged != nullptr ? dragged->GetDeck() : nullptr;
  if (from == nullptr) co_return;
  bool refused = false;
  for (const Ref<Deck>& each : AllDeckArray) {
    Deck& pile = *each;
    const DeckType type = pile.Type;
    if (type != DeckType::DECK_TYPE_BOTTOM && type != DeckType::DECK_TYPE_ACE && type != DeckType::DECK_TYPE_FREECELL)
      continue;
    if (!pile.OverlapWithCard(*dragged)) continue;
    // The super-move limit applies to columns alone: with one empty cell and no empty column it is
    // 2, so a run of three is refused. A free cell takes just the top card of a pile, tested here
    // because AcceptCard only checks that the cell is empty.
    const bool fits =
        (type != DeckType::DECK_TYPE_BOTTOM || from->CardsAmountFromCard(*dragged) <= GetSuperMovesAmount(pile)) &&
        pile.AcceptCard(*dragged) && (type != DeckType::DECK_TYPE_FREECELL || from->GetTopCard() == dragged);
    if (!fits) {
      refused = true;
      continue;
    }
    MoveOnDrop(*dragged, pile);
    co_return;
  }
  if (refused) AudioCtrl->Play(AudioType::Error);
}

void FreecellCardLogic::MoveOnDrop(Card& card, Deck& target) {
  // Looked up before the move, while the card still belongs to this pile.
  Deck& source = *card.GetDeck();
  // Must come before the cards move, so that the undo state describes the table as it was before
  // the drop.
  WriteUndoState(false);
  target.PushCardArray(source.PopFromCard(card), true, 1);
  target.UpdateCardsPosition(false);
  source.UpdateCardsPosition(false);
  source.UpdateDraggableStatus();
  target.UpdateDraggableStatus();
  // Called once both piles are laid out and their draggable flags are up to date, so it sees the
  // finished move.
  ActionAfterEachStep();
  if (target.Type == DeckType::DECK_TYPE_ACE) {
    if (ITableMatch* manager = GameManagerComponent.Get()) manager->AddScoreValue(Public::SCORE_MOVE_TO_ACE);
    AudioCtrl->PlayMoveToAceLogic();
    // Leaves here so that a foundation move does not also play the ordinary move sound.
    return;
  }
  AudioCtrl->Play(AudioType::Move);
}

}  // namespace Tessary::Controller
