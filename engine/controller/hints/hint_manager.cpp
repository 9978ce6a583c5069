/*
 * Finds which cards can move and glides a card along a found move, either to show it or to play
 * it. The two update methods collect candidate cards, count the search and have GenerateHints
 * build the move lists. A request passes through Hint; GlideHint picks the move, records its
 * starting state in _glided and _glideStart and animates it, and LandGlide puts the card back or
 * drops it through CardLogic. _isHintProcess is true while a glide is under way and blocks further
 * requests, and CompleteGlide can land that glide early.
 */
#include "engine/controller/hints/hint_manager.h"

#include <algorithm>

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/table_audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Tessary::Controller {

using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {
constexpr std::string_view kTag = "HintManager";
}  // namespace

void HintManager::SetTable(CardLogic& cardLogic, AutoCompleteManager* autoComplete) {
  _cardLogicComponent = cardLogic;
  _autoCompleteComponent = autoComplete;
}

void HintManager::HintAndSetByClick(Card& card) {
  Hint({TapToPlaceTranslateTime, HintType::CardClick, Ref<Card>(card), false});
}

void HintManager::HintAndSet(float time) { Hint({time, HintType::AutoComplete, {}, false}); }

void HintManager::HintButtonAction() { Hint({HintTranslateTime, HintType::Hint, {}, true}); }

void HintManager::Hint(HintData data) {
  // Refused requests sound the error and leave the running glide alone.
  if (Hints.empty() || _isHintProcess || !isActiveAndEnabled()) {
    TableAudio::Get().Play(AudioType::Error);
    return;
  }
  if (data.HintButtonPressed) TableAudio::Get().Play(AudioType::Hint);
  // The routine can still be running after _isHintProcess was cleared, so it is stopped before its
  // handle is replaced.
  if (_hintRoutine.IsRunning()) {
    _hintRoutine.Stop();
    _isHintProcess = false;
  }
  _hintRoutine = StartRoutine(HintTranslate(std::move(data)));
}

void HintManager::UpdateAvailableForDragCards(bool isAutoComplete) {
  IsAvailableForMoveCardArray.clear();
  if (const CardLogic* logic = Logic()) {
    for (const Ref<Card>& each : logic->CardsArray) {
      Card* card = each.Get();
      if (card == nullptr || !card->IsDraggable) continue;
      const Deck* pile = card->GetDeck();
      // In normal play the top card of an ace pile may be taken back, but the cards beneath it may
      // not. During completion the whole pile is skipped, or cards already home would be offered
      // again.
      if (pile != nullptr && pile->Type == DeckType::DECK_TYPE_ACE && (isAutoComplete || pile->GetTopCard() != card))
        continue;
      IsAvailableForMoveCardArray.push_back(each);
    }
  }
  // Completion compares this count before and after a move to learn whether the move took place,
  // so each search must raise it.
  ++_searches;
  GenerateHints(false);
}

void HintManager::UpdateAvailableForAutoCompleteCards() {
  IsAvailableForMoveCardArray.clear();
  if (const CardLogic* logic = Logic()) {
    for (const Ref<Card>& each : logic->CardsArray) {
      const Card* card = each.Get();
      if (card == nullptr || !card->IsDraggable) continue;
      const Deck* pile = card->GetDeck();
      // Cards already on an ace pile need no completion move.
      if (pile != nullptr && pile->Type == DeckType::DECK_TYPE_ACE) continue;
      IsAvailableForMoveCardArray.push_back(each);
    }
  }
  ++_searches;
  GenerateHints(true);
}

Platform::Vector3 HintManager::GetHintSpace(const Card& targetCard) const {
  const Deck* pile = targetCard.GetDeck();
  const CardLogic* logic = Logic();
  if (pile == nullptr || logic == nullptr || pile->Type != DeckType::DECK_TYPE_BOTTOM) return {};
  return {0.0f, logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED), 0.0f};
}

// Gives the spot where the next card on a pile would lie. With the top card of a column at y 100
// and an opened spacing of 30, that is y 70; an empty pile gives its own position.
Platform::Vector3 HintManager::DropPointOn(const Deck& destination) const {
  const Card* top = destination.GetTopCard();
  return top != nullptr ? top->transform().position() - GetHintSpace(*top) : destination.transform().position();
}

// Returns the first move listed for the card, or -1 when it has none; a card with several moves
// always takes the earliest.
int HintManager::TappedHintIndex(const std::vector<HintElement>& list, const Card& card) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const HintElement& hint) { return hint.HintCard.id() == card.id(); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool HintManager::IsHasHintForCard(const Card& card) const {
  return std::any_of(Hints.begin(), Hints.end(), [&](const HintElement& hint) { return hint.HintCard.id() == card.id(); });
}

void HintManager::ActivateAutoCompleteHintButton(bool isActive) {
  AutoCompleteManager* autoComplete = _autoCompleteComponent.Get();
  if (autoComplete == nullptr) return;
  if (isActive)
    autoComplete->ActivateAutoCompleteAvailability();
  else
    autoComplete->DeactivateAutoCompleteAvailability();
}

void HintManager::CompleteGlide() {
  if (!_isHintProcess) return;
  // Stopped before landing, so the routine cannot resume and move the card again after it has been
  // dropped.
  _hintRoutine.Stop();
  LandGlide(true);
}

// Tells whether the glided card's pile is as it was when the glide began. If the card started at
// index 4 of 6 and another card joins its pile, the count of 7 fails the test and LandGlide drops
// nothing.
bool HintManager::StillWhereTheGlideBegan(const Card& card) const {
  const Deck* pile = card.GetDeck();
  return pile != nullptr && pile == _glideStart.pile.Get() && pile->IndexOf(card) == _glideStart.index &&
         pile->CardsCount() == _glideStart.count && card.CardNumber == _glideStart.cardNumber && card.IsDraggable;
}

void HintManager::LandGlide(bool interrupted) {
  Card* card = _glided.HintCard.Get();
  if (card == nullptr) {
    _isHintProcess = false;
    return;
  }
  // A shown hint changes nothing on the table: the pile is laid out again and the card gets back
  // its position and drawing order. With three moves, presses step through indices 0, 1, 2 and
  // then 0 again.
  if (_glideType == HintType::Hint) {
    if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
    card->SetPosition(_glided.FromPosition);
    card->sceneObject().SetSiblingIndex(CurrentHintSiblingIndex);
    // Cut short, the cycle starts again at the first move; shown to its end,
    // the next press shows the next one.
    if (interrupted || Hints.empty())
      CurrentHintIndex = 0;
    else
      CurrentHintIndex = CurrentHintIndex + 1 >= static_cast<int>(Hints.size()) ? 0 : CurrentHintIndex + 1;
    _isHintProcess = false;
    return;
  }
  // The search's point, moved as far as its destination has moved since the
  // glide began (the screen or the orientation may have changed under it).
  const Deck* destination = _glided.DestinationDeck.Get();
  // If the drop point was x 200 when the glide began and is x 260 now, the 60 is added to the
  // searched target, so the card lands on the pile's present place.
  const Platform::Vector3 to =
      destination != nullptr ? _glided.ToPosition + (DropPointOn(*destination) - _glideStart.aimedAt) : _glided.ToPosition;
  card->SetPosition(to);
  if (Deck* pile = card->GetDeck()) pile->SetPositionFromCard(*card, to.x, to.y);
  // Clear first: the drop's step searches again, and completion may ask
  // for its next glide from there.
  _isHintProcess = false;
  if (!StillWhereTheGlideBegan(*card)) {
    // Whatever moved the card's pile under the glide, its cards are not the
    // ones the move was found for.
    Platform::Log::Warning(kTag, "The glide of card ", card->CardNumber,
                           " dropped nothing: its pile changed while it glided.");
  } else if (CardLogic* logic = Logic()) {
    // A drop finishes within the call: it never waits for a frame.
    (void)StartRoutine(logic->OnDragEnd(_glided.HintCard));
  }
  // A drop the destination refused leaves the card where its pile lays it.
  if (Card* dropped = _glided.HintCard.Get())
    if (Deck* pile = dropped->GetDeck()) pile->UpdateCardsPosition(false);
}

// Cancels a glide without dropping the card, whatever its type, unlike CompleteGlide, which plays
// the move.
void HintManager::ResetHint() {
  if (_hintRoutine.IsRunning()) _hintRoutine.Stop();
  _isHintProcess = false;
  if (!_isHintWasUsed) return;
  Card* card = _glided.HintCard.Get();
  if (card == nullptr) return;
  // The pile is laid out first, because doing it afterwards could overwrite the position restored
  // next.
  if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
  card->SetPosition(_glided.FromPosition);
  card->sceneObject().SetSiblingIndex(CurrentHintSiblingIndex);
}

Platform::Routine HintManager::GlideHint(HintData data) {
  _isHintProcess = true;
  const bool completing = data.Type == HintType::AutoComplete;
  const std::vector<HintElement>& list = completing ? AutoCompleteHints : Hints;
  // Completion takes the first listed move each time, as the lists are rebuilt by the search after
  // every drop.
  if (completing) CurrentHintIndex = 0;
  if (const Card* tapped = data.Card.Get()) {
    const int found = TappedHintIndex(list, *tapped);
    if (found < 0) {
      TableAudio::Get().Play(AudioType::Error);
      Platform::Log::Warning(kTag, "After double tap! This Card: ", data.Card->CardNumber,
                             " is not available for complete to ace pack.");
      _isHintProcess = false;
      CurrentHintIndex = 0;
      co_return;
    }
    CurrentHintIndex = found;
  }
  // The index is kept between presses while searches rebuild the lists, so it may point past the
  // end of a shorter one.
  if (CurrentHintIndex < 0 || CurrentHintIndex >= static_cast<int>(list.size())) {
    _isHintProcess = false;
    co_return;
  }
  // A copy: a step during the glide (a stock tap) rebuilds the lists.
  const HintElement hint = list[static_cast<std::size_t>(CurrentHintIndex)];
  Card* card = hint.HintCard.Get();
  if (card == nullptr) {
    _isHintProcess = false;
    co_return;
  }
  // Lays the pile out at rest before the glide, clearing any offset an earlier glide left behind.
  if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
  // Read before SetCardsToTop changes the drawing order, since this is the index a shown hint
  // restores.
  CurrentHintSiblingIndex = card->sceneObject().GetSiblingIndex();
  if (Deck* pile = card->GetDeck()) {
    const Deck* destination = hint.DestinationDeck.Get();
    _glideStart = {Ref<Deck>(*pile), pile->IndexOf(*card), pile->CardsCount(), card->CardNumber,
                   destination != nullptr ? DropPointOn(*destination) : hint.ToPosition};
    pile->SetCardsToTop(*card);
  } else {
    // A card without a pile has no start to compare with, so StillWhereTheGlideBegan fails and
    // nothing is dropped.
    _glideStart = {};
  }
  // Kept in members because CompleteGlide and ResetHint need the move after the routine, with its
  // local copy, has been stopped.
  _glided = hint;
  _glideType = data.Type;

  // A time of zero or less counts as instant, which also keeps it out of the division below.
  const bool instant = Platform::Engine::Current().tweens().completeInstantly() || data.HintTime <= 0.0f;
  float t = 0.0f;
  while (t < 1.0f) {
    // With a glide of 0.2 seconds and frames of 0.06, t runs 0.3, 0.6, 0.9, 1.2; the clamp makes
    // the last step end exactly on the target.
    t = instant ? 1.0f : t + Platform::Time::deltaTime() / data.HintTime;
    card->SetPosition(Platform::Vector3::Lerp(hint.FromPosition, hint.ToPosition, std::clamp(t, 0.0f, 1.0f)));
    if (!instant) {
      Platform::NextFrame frame;
      co_await frame;
    }
    // The card may have been destroyed during the wait, so the pointer is fetched again before
    // use.
    card = hint.HintCard.Get();
    if (card == nullptr) {
      _isHintProcess = false;
      co_return;
    }
    // The pile is looked up each frame too, since the card may have changed piles, and is given
    // the card's new position.
    if (Deck* pile = card->GetDeck()) {
      const Platform::Vector3 at = card->transform().position();
      pile->SetPositionFromCard(*card, at.x, at.y);
    }
  }

  LandGlide(false);
}

}  // namespace Tessary::Controller
