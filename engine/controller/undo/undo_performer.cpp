/*
 * Takes a table back one snapshot and keeps the undo button in step with what is left. An undo
 * first gathers the cards face down on the stock, then UndoProcess does the variant's rebuild, and
 * only afterwards is the newest snapshot dropped. FindPile, NotedPile and TakeFromStock are the
 * tools for such a rebuild: they find a pile by its number and move cards to it from the stock.
 * The snapshots and the optional undo allowance together decide how the button looks.
 */
#include "engine/controller/undo/undo_performer.h"

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/table_layout_fields.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/text.h"

namespace Tessary::Controller {

using Platform::Ref;

namespace {

// What Deck::PushCard does to a card, for a card whose reference the pile
// gets by other means: held by `pile`, face down, not draggable.
void LayFaceDown(const Ref<Card>& each, Deck& pile) {
  if (Card* card = each.Get()) {
    card->SetDeck(&pile);
    card->IsDraggable = false;
    card->CardStatus = 0;
  }
}

}  // namespace

void UndoPerformer::SetTable(CardLogic& cardLogic, ServiceLink<ITableMatch> match, ServiceLink<IHintManager> hints) {
  _cardLogicComponent = cardLogic;
  _gameMgrComponent = match;
  _hintComponent = hints;
}

void UndoPerformer::SetUndoButton(const UndoButtonView& view) {
  // The old button loses its listeners first, so setting the same button again does not make one
  // press undo twice.
  if (Platform::Button* old = _undoButton.Get()) old->onClick().RemoveAllListeners();
  _undoButton = view.button;
  _undoAvailableCountsText = view.countText;
  _undoButtonImage = view.image;
  _undoButtonEnableSprite = view.enableSprite;
  _undoButtonDisableSprite = view.disableSprite;
  _undoText = view.text;
  _undoTextDisable = view.textDisable;
  if (view.button == nullptr) return;
  // The listener holds a reference that is looked up at each press, so a press after the performer
  // is gone does nothing.
  view.button->onClick().AddListener([self = Ref<UndoPerformer>(this)] {
    if (UndoPerformer* performer = self.Get()) performer->Undo(false);
  });
}

void UndoPerformer::ReadUndoFields(const Platform::LayoutFields& fields) {
  CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic");
  ServiceLink<ITableMatch> match = ReadServiceLink<ITableMatch>(fields, "gameManager");
  // The table is replaced only when both the rules and the match are found; otherwise the one set
  // earlier stays.
  if (logic != nullptr && match.IsSet()) SetTable(*logic, match, ReadServiceLink<IHintManager>(fields, "hintManager"));
  IsCountable = fields.Bool("isCountable", IsCountable);
  DefaultUndoCounts = fields.Int("defaultUndoCounts", DefaultUndoCounts);
  UndoButtonView view;
  view.button = fields.ComponentAt<Platform::Button>("button");
  if (Platform::SceneObject* button = fields.Object("button")) view.image = button->GetComponent<Platform::Image>();
  view.countText = fields.ComponentAt<Platform::Text>("countText");
  view.text = fields.Object("text");
  view.textDisable = fields.Object("textDisable");
  view.enableSprite = fields.Sprite("enableSprite");
  view.disableSprite = fields.Sprite("disableSprite");
  SetUndoButton(view);
}

// With removeOnlyState the newest snapshot is dropped and nothing else on the table changes: no
// cards are moved, no counted undo is spent and no move is reported.
void UndoPerformer::Undo(bool removeOnlyState) {
  // A move still gliding is made first, so this undoes it.
  if (!removeOnlyState)
    if (CardLogic* logic = _cardLogicComponent.Get()) logic->CompleteGlides();
  if (StatesCount() == 0) return;
  if (!removeOnlyState) {
    if (IsCountable) {
      if (AvailableUndoCounts <= 0) return;
      // Spent before the rebuild. With one undo left the count goes from 1 to 0, and the button
      // takes its exhausted look at once.
      --AvailableUndoCounts;
      ShowAvailableCounts();
      if (AvailableUndoCounts == 0) ShowUndoCountsExhausted();
    }
    PrepareRebuild();
    UndoProcess();
    Hints().UpdateAvailableForDragCards(false);
    // An undo is itself reported to the match as a card move.
    _gameMgrComponent->CardMove();
  }
  RemoveNewestState();
  ActivateUndoButton();
}

void UndoPerformer::PrepareRebuild() {
  Hints().SetHintWasUsed(false);
  if (CardLogic* logic = Logic()) logic->IsNeedResetPack = false;
  GatherCardsOnStock();
}

void UndoPerformer::ShowUndoCountsExhausted() {
  if (Platform::Image* image = _undoButtonImage.Get()) image->SetSprite(_undoButtonDisableSprite);
  if (Platform::SceneObject* text = _undoText.Get()) text->SetActive(false);
  if (Platform::SceneObject* text = _undoTextDisable.Get()) text->SetActive(true);
}

// Brings the cards into a known order for TakeFromStock: they lie on the stock in the order of the
// table's CardsArray, so its last card is on top and is handed out first.
void UndoPerformer::GatherCardsOnStock() {
  CardLogic* logic = Logic();
  if (logic == nullptr) return;
  for (const Ref<Deck>& pile : logic->AllDeckArray)
    if (Deck* each = pile.Get()) each->Clear();
  Deck* stock = logic->PackDeck.Get();
  if (stock == nullptr) {
    Platform::Log::Error("UndoPerformer", "the table has no stock to gather its cards on; nothing is rebuilt");
    return;
  }
  // The stock may lie outside the pile list (a table that only deals from it).
  stock->Clear();
  for (const Ref<Card>& each : logic->CardsArray) {
    if (each.IsEmpty()) continue;
    LayFaceDown(each, *stock);
    stock->CardsArray.push_back(each);
  }
}

// Searches the live pile list on each call; null when no pile has the number or no table is set.
Deck* UndoPerformer::FindPile(std::int32_t deckNum) const {
  const CardLogic* logic = Logic();
  if (logic == nullptr) return nullptr;
  for (const Ref<Deck>& pile : logic->AllDeckArray)
    if (Deck* each = pile.Get(); each != nullptr && each->DeckNum == deckNum) return each;
  return nullptr;
}

// Copies the numbers and piles into a flat list for NotedPile. The list does not follow later
// changes, so it has to be noted again when piles are added, removed or renumbered.
void UndoPerformer::NotePileNumbers() {
  _pileNumbers.clear();
  if (const CardLogic* logic = Logic())
    for (const Ref<Deck>& pile : logic->AllDeckArray)
      if (Deck* each = pile.Get()) _pileNumbers.emplace_back(each->DeckNum, each);
}

Deck* UndoPerformer::NotedPile(std::int32_t deckNum) const {
  for (const auto& [number, pile] : _pileNumbers)
    if (number == deckNum) return pile;
  return nullptr;
}

// Returns the index in the pile of the first card it got, so the caller can go on to set up just
// those cards. With a stock of a, b, c, d and a count of 2, an empty pile gets d then c, the stock
// keeps a and b, and the result is 0. If the stock runs short, the pile gets what there is.
std::size_t UndoPerformer::TakeFromStock(Deck& pile, std::size_t count) {
  const CardLogic* logic = Logic();
  Deck* stock = logic != nullptr ? logic->PackDeck.Get() : nullptr;
  const std::size_t first = pile.CardsArray.size();
  if (stock == nullptr) return first;
  std::vector<Ref<Card>>& pool = stock->CardsArray;
  // Cards go over one by one from the stock's top, so the pile gets them in
  // the reverse of their order in the stock.
  const std::size_t taken = std::min(count, pool.size());
  if (taken < count) Platform::Log::Error("UndoPerformer", "the snapshot holds more cards than the table has");
  const std::size_t rest = pool.size() - taken;
  // Pushing onto the array being read would not work, so the stock's own share is turned round in
  // place: a, b, c, d with a count of 2 becomes a, b, d, c, and the result is 2.
  if (&pile == stock) {
    std::reverse(pool.begin() + static_cast<std::ptrdiff_t>(rest), pool.end());
    for (std::size_t i = rest; i < pool.size(); ++i) LayFaceDown(pool[i], pile);
    return rest;
  }
  for (std::size_t i = pool.size(); i > rest; --i) {
    LayFaceDown(pool[i - 1], pile);
    pile.CardsArray.push_back(pool[i - 1]);
  }
  pool.resize(rest);
  return first;
}

std::vector<std::int32_t> UndoPerformer::TableDeckNums() const {
  std::vector<std::int32_t> numbers;
  if (const CardLogic* logic = Logic())
    for (const Ref<Deck>& pile : logic->AllDeckArray)
      if (const Deck* each = pile.Get()) numbers.push_back(each->DeckNum);
  return numbers;
}

// The count and the snapshots are reset before the button is refreshed, because the refresh reads
// both.
void UndoPerformer::ResetUndoStates() {
  AvailableUndoCounts = DefaultUndoCounts;
  ClearStates();
  ActivateUndoButton();
}

// The allowance matters only when undos are counted; otherwise one snapshot is enough.
bool UndoPerformer::IsHasUndoState() const {
  return StatesCount() > 0 && (!IsCountable || AvailableUndoCounts != 0);
}

void UndoPerformer::ActivateUndoButton() {
  const bool available = IsHasUndoState();
  // With counted undos the button stays pressable while snapshots remain,
  // even with none left: pressing it then does nothing.
  if (Platform::Button* button = _undoButton.Get()) button->SetInteractable(IsCountable ? StatesCount() > 0 : available);
  ShowAvailableCounts();
  if (Platform::Text* text = _undoAvailableCountsText.Get()) text->sceneObject().SetActive(IsCountable && available);
}

// Refills the allowance and leaves the snapshots alone. The count is shown even when there is no
// snapshot to undo yet, unlike in ActivateUndoButton.
void UndoPerformer::UpdateUndoCounts() {
  if (!IsCountable) return;
  AvailableUndoCounts = DefaultUndoCounts;
  ShowAvailableCounts();
  if (Platform::Text* text = _undoAvailableCountsText.Get()) text->sceneObject().SetActive(true);
}

void UndoPerformer::ShowAvailableCounts() {
  if (Platform::Text* text = _undoAvailableCountsText.Get()) text->SetText(std::to_string(AvailableUndoCounts));
}

void UndoPerformer::DeleteLastGame() { Platform::PlayerPrefs::DeleteKey(LastGameKey()); }

}  // namespace Tessary::Controller
