/*
 * Lists the Pyramid moves open to the free cards and plays one of them, either as a demonstration
 * or as a real move. GenerateHints rebuilds the list from the cards marked as available and
 * rewinds the index; HintTranslate picks an entry by that index or by the tapped card and animates
 * it over frames. A demonstration puts the card back and advances the index, while a tap hands the
 * card to the rules' own drop handling. The process flag is raised for the length of the
 * animation, and each exit from it lowers the flag again.
 */
#include "variants/pyramid/pyramid_hint_manager.h"

#include <algorithm>

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/cards/math_utils.h"
#include "engine/controller/cards/table_audio.h"
#include "engine/model/public.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"
#include "platform/ui/button.h"
#include "variants/pyramid/pyramid_card_logic.h"
#include "variants/pyramid/pyramid_deck.h"

namespace Tessary::Controller {

using Model::HintAnimationType;
using Model::HintElement;
using Model::Enum::DeckType;
using Platform::Ref;

namespace {
constexpr std::string_view kTag = "PyramidHintManager";
}  // namespace

PyramidCardLogic* PyramidHintManager::Logic() const {
  return dynamic_cast<PyramidCardLogic*>(HintManager::Logic());
}

void PyramidHintManager::ReadLayoutFields(const Platform::LayoutFields& fields) {
  if (CardLogic* logic = fields.ComponentAt<CardLogic>("cardLogic"))
    SetTable(*logic, fields.ComponentAt<AutoCompleteManager>("autoComplete"));
  TapToPlaceTranslateTime = fields.Float("tapToPlaceTime", TapToPlaceTranslateTime);
  HintTranslateTime = fields.Float("hintTime", HintTranslateTime);
  if (Platform::Button* button = fields.ComponentAt<Platform::Button>("hintButton")) {
    // The listener holds a Ref and checks it on each click, so a click that finds no manager does
    // nothing.
    button->onClick().AddListener([self = Ref<PyramidHintManager>(this)] {
      if (PyramidHintManager* hints = self.Get()) hints->HintButtonAction();
    });
  }
}

void PyramidHintManager::GenerateHints(bool) {
  CurrentHintIndex = 0;
  Hints.clear();
  AutoCompleteHints.clear();
  if (const PyramidCardLogic* logic = Logic()) {
    for (const Ref<Card>& each : IsAvailableForMoveCardArray) {
      Card* card = each.Get();
      if (card == nullptr) continue;
      const Platform::Vector3 from = card->transform().position();
      // A king needs no partner, so its hint has no destination pile and starts and ends at the
      // same place; the search for pairs is skipped.
      if (card->Number == Model::Config::Public::CARD_NUMS_OF_SUIT) {
        Hints.push_back({each, {}, from, from, HintAnimationType::Click});
        continue;
      }
      for (const Ref<Deck>& pile : logic->AllDeckArray) {
        Deck* deck = pile.Get();
        if (deck == nullptr) continue;
        if (deck->Type == DeckType::DECK_TYPE_PACK || deck->Type == DeckType::DECK_TYPE_WASTE) {
          // The card may itself be this pile's top card. It cannot match itself, because 13 is
          // odd: 6 with 6 gives 12, 7 with 7 gives 14.
          if (!deck->AcceptCard(*card)) continue;
          const Card* top = deck->GetTopCard();
          const Platform::Vector3 to = top != nullptr ? top->transform().position() : deck->transform().position();
          Hints.push_back({each, pile, from, to, HintAnimationType::Move});
        } else if (deck->Type == DeckType::DECK_TYPE_PYRAMID) {
          // The moving card may come from the stock or the waste as well as the layout: a free 5
          // on the waste gets a hint onto each free 8 in the layout.
          for (const Ref<Card>& otherRef : IsAvailableForMoveCardArray) {
            Card* other = otherRef.Get();
            if (other == nullptr || other == card) continue;
            auto* otherPile = dynamic_cast<PyramidDeck*>(other->GetDeck());
            if (otherPile == nullptr || otherPile->Type != DeckType::DECK_TYPE_PYRAMID) continue;
            if (!otherPile->AcceptCard(*other, *card)) continue;
            Hints.push_back({each, pile, from, other->transform().position(), HintAnimationType::Move});
          }
        }
      }
    }
  }
  ActivateAutoCompleteHintButton(IsHasAutoCompleteHint());
}

Platform::Routine PyramidHintManager::HintTranslate(HintData data) {
  SetHintProcess(true);
  const bool completing = data.Type == HintType::AutoComplete;
  const std::vector<HintElement>& list = completing ? AutoCompleteHints : Hints;
  if (completing) CurrentHintIndex = 0;
  if (const Card* tapped = data.Card.Get()) {
    // A tapped card without a hint gets the error sound and ends here, before anything has moved.
    const int found = TappedHintIndex(list, *tapped);
    if (found < 0) {
      TableAudio::Get().Play(AudioType::Error);
      Platform::Log::Warning(kTag, "After double tap! This Card: ", tapped->CardNumber,
                             " is not available for complete to ace pack.");
      SetHintProcess(false);
      CurrentHintIndex = 0;
      co_return;
    }
    CurrentHintIndex = found;
  }
  // Catches an empty list as well as an index past its end.
  if (CurrentHintIndex < 0 || CurrentHintIndex >= static_cast<int>(list.size())) {
    SetHintProcess(false);
    co_return;
  }
  // A copy: a step during the glide rebuilds the lists.
  const HintElement hint = list[static_cast<std::size_t>(CurrentHintIndex)];
  Card* card = hint.HintCard.Get();
  if (card == nullptr) {
    SetHintProcess(false);
    co_return;
  }
  // The order matters: laying out the pile raises its cards again, so the sibling index is read
  // after that, and before this card is brought to the front.
  if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
  CurrentHintSiblingIndex = card->sceneObject().GetSiblingIndex();
  card->sceneObject().SetAsLastSibling();

  const bool button = data.Type == HintType::Hint;
  const bool click = hint.Type == HintAnimationType::Click;
  // A time of zero or less counts as instant, which also keeps it out of the division below. The
  // loop then runs once with t at 1 and waits for no frame.
  const bool instant = Platform::Engine::Current().tweens().completeInstantly() || data.HintTime <= 0.0f;
  float t = 0.0f;
  while (t < 1.0f) {
    // With a HintTime of 0.5, a frame of 0.02 seconds adds 0.04. The last step can pass 1, so the
    // glide clamps t to stop exactly on the target.
    t = instant ? 1.0f : t + Platform::Time::deltaTime() / data.HintTime;
    // A tapped king is removed where it lies.
    if (!button && click) break;
    const bool pulse = button && click;
    if (pulse) {
      const float scale = MathUtils::EvaluateQuadraticValue(kPulseGrowth, t);
      card->transform().SetLocalScale({scale, scale, scale});
    } else {
      card->SetPosition(Platform::Vector3::Lerp(hint.FromPosition, hint.ToPosition, std::clamp(t, 0.0f, 1.0f)));
    }
    if (!instant) {
      Platform::NextFrame frame;
      co_await frame;
    }
    // The card is fetched again after the wait, since it may have gone in the meantime and the old
    // pointer would dangle.
    card = hint.HintCard.Get();
    if (card == nullptr) {
      SetHintProcess(false);
      co_return;
    }
    if (!pulse)
      if (Deck* pile = card->GetDeck()) {
        const Platform::Vector3 at = card->transform().position();
        pile->SetPositionFromCard(*card, at.x, at.y);
      }
  }
  card->transform().SetLocalScale(Platform::Vector3::One());

  if (button) {
    if (!Hints.empty()) {
      // The layout pass raises the pile's cards, so the card's own place and sibling index are
      // restored after it. The index then wraps: with three hints it goes 0, 1, 2, 0.
      if (Deck* pile = card->GetDeck()) pile->UpdateCardsPosition(false);
      card->SetPosition(hint.FromPosition);
      card->sceneObject().SetSiblingIndex(CurrentHintSiblingIndex);
      CurrentHintIndex = CurrentHintIndex + 1 >= static_cast<int>(Hints.size()) ? 0 : CurrentHintIndex + 1;
    }
  } else {
    // Started on the card, as a drop of the player's would be, and not
    // awaited: the next tap need not wait for this pair's flight.
    card->StartRoutine(DropTapped(hint.HintCard));
  }
  SetHintProcess(false);
}

Platform::Routine PyramidHintManager::DropTapped(Ref<Card> card) {
  CardLogic* logic = HintManager::Logic();
  if (logic == nullptr) co_return;
  co_await logic->OnDragEnd(card);
  // After a removal the card belongs to the trash, so this lays out the trash; after a refusal it
  // lays out the pile the card came from.
  if (Card* dropped = card.Get())
    if (Deck* pile = dropped->GetDeck()) pile->UpdateCardsPosition(false);
}

}  // namespace Tessary::Controller
