#include "variants/tripeaks/tripeaks_deck.h"

#include "engine/model/public.h"
#include "platform/core/scene_object.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Ref;

bool IsTripeaksNeighbour(int top, int card) {
  constexpr int kKing = Model::Config::Public::CARD_NUMS_OF_SUIT;
  if (top == kKing) return card == 1 || card == kKing - 1;
  if (top == 1) return card == 2 || card == kKing;
  return card == top + 1 || top == card + 1;
}

TripeaksCardLogic* TripeaksDeck::Logic() const { return dynamic_cast<TripeaksCardLogic*>(CardLogicComponent.Get()); }

void TripeaksDeck::PlaceInLayout(TripeaksCard& card) const {
  Platform::Vector2 at{card.Info->AnchoredPos.X, card.Info->AnchoredPos.Y};
  if (const TripeaksCardLogic* logic = Logic()) at = at * logic->LayoutPositionScale();
  card.transform().SetAnchoredPosition(at);
}

void TripeaksDeck::UpdateCardsPosition(bool) {
  if (!HasCards()) return;
  const CardLogic* logic = CardLogicComponent.Get();
  const int count = CardsCount();
  const Platform::Vector3 pile = transform().position();
  const float gap = logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT) : 0.0f;
  for (int k = 0; k < count; ++k) {
    Card& card = *CardsArray[static_cast<std::size_t>(k)];
    card.sceneObject().SetAsLastSibling();
    switch (Type) {
      case DeckType::DECK_TYPE_TRIPEAKS:
        if (auto* slotted = dynamic_cast<TripeaksCard*>(&card)) PlaceInLayout(*slotted);
        break;
      case DeckType::DECK_TYPE_WASTE:
        card.SetPosition(pile);
        card.CardStatus = 1;
        card.UpdateCardImg();
        break;
      case DeckType::DECK_TYPE_PACK:
        // The top card sits on the pile; the lower ones fan out to the right.
        card.SetPosition(pile + Platform::Vector3(gap * static_cast<float>(count - 1 - k), 0.0f, 0.0f));
        card.RestoreBackView();
        break;
      default: break;
    }
  }
  UpdateDraggableStatus();
  UpdateCardsActiveStatus();
}

void TripeaksDeck::UpdateCardsActiveStatus() {
  if (Type != DeckType::DECK_TYPE_WASTE) {
    for (const Ref<Card>& each : CardsArray) each->sceneObject().SetActive(true);
    return;
  }
  const int count = CardsCount();
  for (int k = 0; k < count; ++k) CardsArray[static_cast<std::size_t>(k)]->sceneObject().SetActive(k >= count - 2);
}

void TripeaksDeck::SetPositionFromCard(Card& card, float x, float y) {
  if (IndexOf(card) >= 0) card.SetPosition({x, y, 0.0f});
}

void TripeaksDeck::SetCardsToTop(Card& card) {
  if (IndexOf(card) >= 0) card.sceneObject().SetAsLastSibling();
}

bool TripeaksDeck::AcceptCard(Card& card) {
  if (Type != DeckType::DECK_TYPE_WASTE) return false;
  const Card* top = GetTopCard();
  return top == nullptr || IsTripeaksNeighbour(top->Number, card.Number);
}

void TripeaksDeck::RestoreInitialState() {
  for (const Ref<Card>& each : CardsArray) {
    if (auto* card = dynamic_cast<TripeaksCard*>(each.Get())) card->Info = std::make_shared<CardPositionInfo>();
    if (Card* card = each.Get()) card->RestoreBackView();
  }
  CardsArray.clear();
}

void TripeaksDeck::UpdateDraggableStatus() {
  if (Type != DeckType::DECK_TYPE_TRIPEAKS) {
    for (const Ref<Card>& each : CardsArray) each->IsDraggable = false;
    return;
  }
  const TripeaksCardLogic* logic = Logic();
  for (const Ref<Card>& each : CardsArray) {
    auto* card = dynamic_cast<TripeaksCard*>(each.Get());
    if (card == nullptr) continue;
    const bool blocked = card->OverlapsByAny() &&
                         (logic == nullptr || !TripeaksCardExtensions::OverlapsAlreadyInWaste(*card, logic->IdsInWaste));
    card->CardStatus = blocked ? 0 : 1;
    card->IsDraggable = !blocked;
    card->UpdateCardImg();
  }
}

}  // namespace Tessary::Controller
