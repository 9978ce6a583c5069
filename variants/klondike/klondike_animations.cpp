// The Klondike table's animations: the deal and the stock draws. They only
// show what the piles already hold; input during them never waits on them.

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/match/game_manager.h"
#include "engine/controller/cards/table_card_faces.h"
#include "engine/controller/cards/table_hall.h"
#include "engine/controller/cards/world_placer.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/ui/image.h"
#include "variants/klondike/klondike_card.h"
#include "variants/klondike/klondike_card_logic.h"
#include "variants/klondike/klondike_game_manager.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Ref;
using Platform::Vector3;

namespace {

constexpr double kDealGlideSeconds = 0.1;
constexpr double kDealStaggerSeconds = 0.075;
constexpr double kDealTurnSeconds = 0.1;
constexpr double kOneCardDrawSeconds = 0.2;

// Turns a card that shows its back (turned half over) to its face: the
// face appears as the card passes edge-on.
void TurnFaceUp(Card& card) {
  Ref<Card> turning(card);
  Platform::NewSequence()
      .Append(Platform::RotateTo(card.sceneObject(), {0.0f, 90.0f, 0.0f}, kDealTurnSeconds / 2))
      .AppendCallback([turning] {
        if (Card* shown = turning.Get()) shown->UpdateCardImg();
      })
      .Append(Platform::RotateTo(card.sceneObject(), {0.0f, 0.0f, 0.0f}, kDealTurnSeconds / 2))
      .SetTarget(card.sceneObject());
}

}  // namespace

bool KlondikeCardLogic::AnimationsShow() {
  // With tweens completing in the frame they start, a card would land in
  // the frame it leaves: there is nothing to show, so the deal and the
  // draws make no tweens and copies.
  return !Platform::Engine::Current().tweens().completeInstantly();
}

void KlondikeCardLogic::PlayDealAnimation() {
  if (Platform::SceneObject* block = _blockInputs.Get()) block->SetActive(true);
  if (!AnimationsShow()) {
    // The cards already lie where they were dealt; the deal ends where the
    // animated one would, in this frame's tween phase.
    Ref<KlondikeCardLogic> self(this);
    Platform::NewSequence()
        .AppendCallback([self] {
          if (KlondikeCardLogic* logic = self.Get()) logic->OnDealAnimationEnd();
        })
        .SetTarget(*this);
    return;
  }
  WorldPlacer positions;
  std::vector<Vector3> laidOut;
  laidOut.reserve(CardsArray.size());
  for (const Ref<Card>& card : CardsArray) laidOut.push_back(positions.PositionOf(card->sceneObject()));
  const Vector3 stock = PackDeck->transform().position();
  for (const Ref<Card>& each : CardsArray) {
    Card& card = *each;
    positions.Place(card.sceneObject(), stock);
    const Deck* pile = card.GetDeck();
    if (pile != nullptr && pile->Type == DeckType::DECK_TYPE_BOTTOM) {
      card.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      card.SetBackgroundImg("card_back");
    }
  }

  // The dealt cards, from card object 51 down, glide back one after
  // another; the deal ends when the last of them lands.
  std::vector<std::size_t> dealt;
  for (std::size_t i = CardsArray.size(); i-- > 0;) {
    const Deck* pile = CardsArray[i]->GetDeck();
    if (pile == nullptr || pile->Type != DeckType::DECK_TYPE_BOTTOM) break;
    dealt.push_back(i);
  }
  if (dealt.empty()) {
    OnDealAnimationEnd();
    return;
  }
  Ref<KlondikeCardLogic> self(this);
  for (std::size_t k = 0; k < dealt.size(); ++k) {
    Card& card = *CardsArray[dealt[k]];
    Ref<Card> gliding(card);
    const bool last = k + 1 == dealt.size();
    Platform::MoveTo(card.sceneObject(), laidOut[dealt[k]], kDealGlideSeconds)
        .SetDelay(kDealStaggerSeconds * static_cast<double>(k))
        .OnComplete([self, gliding, last] {
          if (Card* landed = gliding.Get()) TurnFaceUp(*landed);
          if (KlondikeCardLogic* logic = self.Get(); logic != nullptr && last) logic->OnDealAnimationEnd();
        });
  }
}

void KlondikeCardLogic::OnDealAnimationEnd() {
  if (Platform::SceneObject* block = _blockInputs.Get()) block->SetActive(false);
  // The deal's search saw the cards on their way from the stock; the move
  // list's points must be where the cards lie now, or the first hint or
  // tap-to-place would aim at the stock.
  Hints().UpdateAvailableForDragCards(false);
  KlondikeGameManager* manager = KlondikeManager();
  if (manager == nullptr) return;
  if (TableHall::Config().NoviceGuide()) {
    manager->ToggleNoviceGuideVisibility(true);
    manager->ShowNoviceGuideNextStep();
  } else {
    manager->ToggleNoviceGuideVisibility(false);
    manager->StartTimer();
  }
}

Platform::SceneObject& KlondikeCardLogic::MakeDrawCopy(Card& card, Vector3 from) {
  Platform::SceneObject& object = Platform::SceneObject::Create("DrawCopy", _animationContainer.Get());
  const Platform::RectTransform& shape = card.transform();
  object.transform().SetSizeDelta(shape.sizeDelta());
  object.transform().SetLocalScale(shape.localScale());
  object.transform().SetPosition(from);
  Platform::Image& image = object.AddComponent<Platform::Image>();
  image.SetRaycastTarget(false);
  KlondikeCard& copy = object.AddComponent<KlondikeCard>();
  copy.BackgroundImage = image;
  copy.PreviousFrontSprite = CardShirt::Get().FindCardSpriteByName(card.GetTexture());
  copy.SetBackgroundImg("card_back");
  card.sceneObject().SetActive(false);
  _drawCopies.emplace_back(object);
  return object;
}

void KlondikeCardLogic::PlayThreeRuleDrawCardsAnimation(const std::vector<Ref<Card>>& cards) {
  if (!AnimationsShow()) return;
  const Vector3 stock = PackDeck->transform().position();
  Ref<KlondikeCardLogic> self(this);
  for (std::size_t k = 0; k < cards.size(); ++k) {
    Card* card = cards[k].Get();
    if (card == nullptr) continue;
    const Vector3 target = card->transform().position();
    Platform::SceneObject& copy = MakeDrawCopy(*card, stock);
    const double step = static_cast<double>(k);
    const double delay = (step + 0.1) * 0.1;
    Platform::Tween& move = Platform::MoveTo(copy, target, 0.1 - 0.01 * step).SetDelay(delay);
    // The copy turns face up as it lands.
    const Ref<KlondikeCard> shown(copy.GetComponent<KlondikeCard>());
    const Vector3 scale = copy.transform().localScale();
    Platform::ScaleTo(copy, {scale.x, 1.0f, scale.z}, 0.075 - 0.01 * step).SetDelay(delay).OnComplete([shown] {
      if (KlondikeCard* face = shown.Get())
        if (Platform::Image* image = face->BackgroundImage.Get()) image->SetSprite(face->PreviousFrontSprite);
    });
    if (k + 1 == cards.size()) move.OnComplete([self] {
      if (KlondikeCardLogic* logic = self.Get()) logic->DestroyAnimationCardsAndEnableOriginal();
    });
  }
}

void KlondikeCardLogic::PlayDrawOneCardAnimation() {
  const Deck& waste = *WasteDeck;
  // The fan shifts only from four cards on: then the top three move.
  const int animated = waste.CardsCount() >= 4 ? 3 : 1;
  const int first = std::max(0, waste.CardsCount() - animated);
  PlayOneRuleDrawCardsAnimation({waste.CardsArray.begin() + first, waste.CardsArray.end()});
}

void KlondikeCardLogic::PlayOneRuleDrawCardsAnimation(const std::vector<Ref<Card>>& cards) {
  if (cards.empty() || !AnimationsShow()) return;
  // The new top card comes from the stock; each older one from the slot
  // the card above it holds now (its old fan slot).
  std::vector<Vector3> from(cards.size());
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) from[i] = cards[i + 1]->transform().position();
  from.back() = PackDeck->transform().position();
  Ref<KlondikeCardLogic> self(this);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card& card = *cards[i];
    const Vector3 target = card.transform().position();
    Platform::SceneObject& copy = MakeDrawCopy(card, from[i]);
    if (KlondikeCard* face = copy.GetComponent<KlondikeCard>()) {
      if (Platform::Image* image = face->BackgroundImage.Get()) image->SetSprite(face->PreviousFrontSprite);
    }
    Platform::Tween& move = Platform::MoveTo(copy, target, kOneCardDrawSeconds);
    if (i + 1 == cards.size()) move.OnComplete([self] {
      if (KlondikeCardLogic* logic = self.Get()) logic->DestroyAnimationCardsAndEnableOriginal();
    });
  }
}

void KlondikeCardLogic::CompleteAnimations() {
  CardLogic::CompleteAnimations();
  // The last copy to land destroys them all, so walk a copy of the list.
  const std::vector<Ref<Platform::SceneObject>> copies = _drawCopies;
  Platform::TweenManager& tweens = Platform::Engine::Current().tweens();
  for (const Ref<Platform::SceneObject>& copy : copies)
    if (Platform::SceneObject* object = copy.Get()) tweens.KillTweensOf(*object, true);
}

void KlondikeCardLogic::DestroyAnimationCardsAndEnableOriginal() {
  // The waste's own visibility rule shows what the copies hid.
  if (Deck* waste = WasteDeck.Get()) waste->UpdateCardsActiveStatus();
  for (const Ref<Platform::SceneObject>& copy : _drawCopies)
    if (Platform::SceneObject* object = copy.Get()) Platform::Destroy(object);
  _drawCopies.clear();
}

}  // namespace Tessary::Controller
