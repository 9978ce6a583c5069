/*
 * Runs the Spider table: the suit setting, the opening deal, drops, stock rows and the lifting of
 * finished suits. The setting exists twice, as the one in force and as the one chosen for the next
 * game; toggles write only the second, and starting a game copies it over the first. Drops and
 * stock clicks share one path: save the undo state, move the cards, lift a completed suit, then
 * run the after-step work once.
 */
#include "variants/spider/spider_card_logic.h"

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "engine/model/public.h"
#include "platform/core/log.h"
#include "variants/spider/spider_card.h"
#include "variants/spider/spider_deck.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {
constexpr std::string_view kTag = "Spider";
}  // namespace

int SpiderCardLogic::CardNums() const { return Public::SPIDER_CARD_NUMS; }

void SpiderCardLogic::ReadLayoutFields(const Platform::LayoutFields& fields) {
  ReadTableFields(fields);
  // The cards take their suits from this object's setting from the start.
  for (const Ref<Card>& card : CardsArray) card->CardLogicComponent = this;
  // A layout that says nothing plays one suit. Any number but 1, 2 or 4 is reported as a field
  // failure and leaves the setting as it was.
  switch (fields.Int("suits", 1)) {
    case 1: CurrentSpiderSuitsType = SuitsType::OneSuit; break;
    case 2: CurrentSpiderSuitsType = SuitsType::TwoSuits; break;
    case 4: CurrentSpiderSuitsType = SuitsType::FourSuits; break;
    default: fields.Fail("suits", "a table plays with 1, 2 or 4 suits");
  }
  // Both copies start equal, so a first game started without touching a toggle keeps the layout's
  // setting.
  _tempSuitsType = CurrentSpiderSuitsType;
  _oneSuitToggle = fields.ComponentAt<Platform::Toggle>("oneSuitToggle");
  _twoSuitsToggle = fields.ComponentAt<Platform::Toggle>("twoSuitsToggle");
  _fourSuitsToggle = fields.ComponentAt<Platform::Toggle>("fourSuitsToggle");
}

void SpiderCardLogic::InitCardLogic() {
  InitSuitsToggles();
  CardLogic::InitCardLogic();
}

void SpiderCardLogic::ShowSuitsToggles(SuitsType type) {
  // Set without notifying, because a notification would come back through the toggle listeners as
  // a choice by the player. A toggle the layout leaves out is skipped.
  if (Platform::Toggle* one = _oneSuitToggle.Get()) one->SetIsOnWithoutNotify(type == SuitsType::OneSuit);
  if (Platform::Toggle* two = _twoSuitsToggle.Get()) two->SetIsOnWithoutNotify(type == SuitsType::TwoSuits);
  if (Platform::Toggle* four = _fourSuitsToggle.Get()) four->SetIsOnWithoutNotify(type == SuitsType::FourSuits);
}

void SpiderCardLogic::InitSuitsToggles() {
  // Drops a choice that no game has started with yet, so the toggles and the pending setting both
  // match the game in force.
  _tempSuitsType = CurrentSpiderSuitsType;
  ShowSuitsToggles(CurrentSpiderSuitsType);
}

void SpiderCardLogic::SubscribeEvents() {
  // A toggle's change picks its setting whichever way it turned: the
  // toggles are a radio group, so only the one switched on reports here.
  _listeners.Listen(_oneSuitToggle, [this] { ChangeSuitsTypeByToggle(SuitsType::OneSuit); });
  _listeners.Listen(_twoSuitsToggle, [this] { ChangeSuitsTypeByToggle(SuitsType::TwoSuits); });
  _listeners.Listen(_fourSuitsToggle, [this] { ChangeSuitsTypeByToggle(SuitsType::FourSuits); });
}

void SpiderCardLogic::UnsubscribeEvents() { _listeners.RemoveAll(); }

void SpiderCardLogic::ChangeSuitsTypeByToggle(SuitsType type) {
  // Choosing the running game's setting again takes back an earlier choice,
  // so the next game deals what the toggles show.
  _tempSuitsType = type;
}

// Writes both copies: with only the current one set, the next OnNewGameStart would put the old
// pending choice back. Cards already numbered keep their faces until they are numbered again.
void SpiderCardLogic::SetSuitsImmediately(SuitsType type) {
  _tempSuitsType = type;
  CurrentSpiderSuitsType = type;
}

void SpiderCardLogic::OnNewGameStart() {
  IsGameStarted = true;
  // The pending choice takes force here. Cards read the current setting when they are numbered, so
  // numbering them before this line would give them the previous game's suits.
  CurrentSpiderSuitsType = _tempSuitsType;
}

Platform::Status SpiderCardLogic::GenerateRandomCardNums() {
  // A deal supplied by the match takes precedence; the base class makes one only when the hall
  // holds none.
  return TableHall::Data().SolitaireData() != nullptr ? TakeMatchDeal("Spider SolitaireData.balls ")
                                                      : CardLogic::GenerateRandomCardNums();
}

void SpiderCardLogic::InitDeckCards() {
  Deck& stock = *PackDeck;
  for (int c = 0; c < static_cast<int>(BottomDeckArray.size()); ++c) {
    Deck& column = *BottomDeckArray[static_cast<std::size_t>(c)];
    // Columns are filled one after another, not in rounds, so the order of the stock decides the
    // whole layout: if column 0 takes six cards, column 1 starts with the seventh.
    for (int dealt = 0; dealt < DealtCards(c); ++dealt) {
      Card* card = stock.Pop();
      if (card == nullptr) {
        Platform::Log::Error(kTag, "the stock ran out while dealing column ", c);
        // Leaves only this column's loop; later columns still run, and get their positions and
        // drag state updated even when they receive nothing.
        break;
      }
      column.PushCard(*card, true, 1);
    }
    column.UpdateDraggableStatus();
    column.UpdateCardsPosition(true);
  }
  stock.UpdateCardsPosition(true);
  stock.UpdateDraggableStatus();
}

Platform::Routine SpiderCardLogic::OnDragEnd(Ref<Card> card) {
  Card* dragged = card.Get();
  const Deck* from = dragged != nullptr ? dragged->GetDeck() : nullptr;
  if (from == nullptr) co_return;
  bool refused = false;
  bool otherPileMet = false;
  // The first column or foundation that both overlaps the card and accepts it wins, so the order
  // of AllDeckArray settles a drop that touches several piles. A refusal is only remembered, since
  // a later pile may still accept.
  for (const Ref<Deck>& each : AllDeckArray) {
    auto* pile = dynamic_cast<SpiderDeck*>(each.Get());
    if (pile == nullptr) continue;
    if (pile->Type != DeckType::DECK_TYPE_BOTTOM && pile->Type != DeckType::DECK_TYPE_ACE) {
      // Noted without an overlap test: where the table has such a pile, a failed drop sounds the
      // error even if it touched nothing, unless the card came from the stock.
      otherPileMet = true;
      continue;
    }
    if (!pile->OverlapWithCard(*dragged)) continue;
    if (!pile->AcceptCard(*dragged)) {
      refused = true;
      continue;
    }
    MoveOnDrop(*dragged, *pile);
    co_return;
  }
  if (refused || (otherPileMet && from->Type != DeckType::DECK_TYPE_PACK)) AudioCtrl->Play(AudioType::Error);
}

void SpiderCardLogic::MoveOnDrop(Card& card, SpiderDeck& target) {
  // The card must lie in a pile. That pile is looked up before the move, because it still has to
  // be laid out again after the card has left it.
  Deck& source = *card.GetDeck();
  // Saved before any card moves, so the state holds the table as it was. TryCompleteDeck saves
  // none of its own and relies on this one to cover the lifted suit too.
  WriteUndoState(false);
  target.PushCardArray(source.PopFromCard(card), true, 1);
  target.UpdateCardsPosition(false);
  source.UpdateCardsPosition(false);
  source.UpdateDraggableStatus();
  TryCompleteDeck(target);
  // The win test runs here, after a lifted suit's payment and before the
  // move's own.
  ActionAfterEachStep();
  // Paid for every accepted drop, on top of what a completed suit has already earned.
  if (ITableMatch* manager = GameManagerComponent.Get()) manager->AddScoreValue(Public::SCORE_MOVE_TO);
  AudioCtrl->Play(AudioType::Move);
}

void SpiderCardLogic::TryCompleteDeck(SpiderDeck& srcDeck) {
  const std::vector<Card*> completed = srcDeck.GetCompletedDeck();
  if (completed.empty()) return;
  Deck* foundation = nullptr;
  for (const Ref<Deck>& each : AceDeckArray) {
    if (each->HasCards()) continue;
    foundation = each.Get();
    break;
  }
  if (foundation != nullptr) {
    // The list runs from the ace (the column's top card) to the king.
    srcDeck.PopFromCard(*completed.back());
    for (Card* card : completed) foundation->PushCard(*card, false, 1);
    foundation->UpdateCardsPosition(false);
  } else {
    Platform::Log::Warning(kTag, "a completed suit found no empty foundation and stays on its column");
  }
  if (ITableMatch* manager = GameManagerComponent.Get()) manager->AddScoreValue(Public::SCORE_MOVE_TO_ACE);
  AudioCtrl->Play(AudioType::MoveToAce);
  srcDeck.UpdateCardsPosition(false);
  srcDeck.UpdateDraggableStatus();
}

void SpiderCardLogic::OnClickPack() {
  Deck* stock = PackDeck.Get();
  bool columnEmpty = false;
  for (const Ref<Deck>& column : BottomDeckArray) columnEmpty = columnEmpty || !column->HasCards();
  // A row is refused while any column is empty. This is tested only before dealing, so a suit
  // lifted midway may clear a column without stopping the rest of the row.
  if (stock == nullptr || !stock->HasCards() || columnEmpty) {
    AudioCtrl->Play(AudioType::Error);
    return;
  }
  // One saved state covers the whole row, including any suits it completes.
  WriteUndoState(false);
  for (const Ref<Deck>& each : BottomDeckArray) {
    Card* card = stock->Pop();
    // A stock with fewer cards than there are columns deals a short row: 4 cards reach the first 4
    // columns.
    if (card == nullptr) break;
    Deck& column = *each;
    column.PushCard(*card, true, 1);
    column.UpdateCardsPosition(false);
    column.UpdateDraggableStatus();
    // Checked as each card lands, so one row can complete suits in several columns. Those suits
    // are all that scores here; the deal itself adds no points.
    if (auto* spiderColumn = dynamic_cast<SpiderDeck*>(&column)) TryCompleteDeck(*spiderColumn);
    AudioCtrl->Play(AudioType::Move);
  }
  stock->UpdateCardsPosition(false);
  ActionAfterEachStep();
  AudioCtrl->Play(AudioType::Move);
}

}  // namespace Tessary::Controller
