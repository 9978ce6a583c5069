#include "variants/tripeaks/tripeaks_deck.h"

#include <bit>
#include <cstdint>

#include "engine/controller/cards/table_card_faces.h"
#include "engine/model/public.h"
#include "platform/core/scene_object.h"
#include "variants/tripeaks/tripeaks_card.h"
#include "variants/tripeaks/tripeaks_card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Ref;

namespace {

// Puts a pile's cards at world points. The cards share a parent and their
// anchors, so the world-to-parent conversion and the anchor offset are
// worked out once per layout instead of once per card; a card that differs
// is placed the long way.
class CardPlacer {
 public:
  explicit CardPlacer(const Card& first) : _parent(first.sceneObject().parent()) {
    const Platform::RectTransform& transform = first.transform();
    if (_parent != nullptr) _toParent = _parent->transform().WorldMatrix().Inverse();
    _anchorMin = transform.anchorMin();
    _anchorMax = transform.anchorMax();
    _pivot = transform.pivot();
    _offset = transform.localPosition().xy() - transform.anchoredPosition();
  }

  void Place(Card& card, Platform::Vector3 world) const {
    Platform::RectTransform& transform = card.transform();
    if (card.sceneObject().parent() != _parent || !transform.anchorMin().SameBits(_anchorMin) ||
        !transform.anchorMax().SameBits(_anchorMax) || !transform.pivot().SameBits(_pivot)) {
      card.SetPosition(world);
      return;
    }
    // Waste cards all go to one point: it is converted once.
    if (!_converted || !(_lastWorld == world)) {
      _converted = true;
      _lastWorld = world;
      _lastLocal = _toParent.TransformPoint(world);
    }
    // Most cards lie where they lay: left alone, their cached world
    // matrices stay valid.
    const Platform::Vector2 anchored = _lastLocal.xy() - _offset;
    if (!transform.anchoredPosition().SameBits(anchored)) transform.SetAnchoredPosition(anchored);
    if (std::bit_cast<std::uint32_t>(transform.localZ()) != std::bit_cast<std::uint32_t>(_lastLocal.z))
      transform.SetLocalZ(_lastLocal.z);
  }

 private:
  const Platform::SceneObject* _parent;
  Platform::Affine _toParent;
  mutable bool _converted = false;
  mutable Platform::Vector3 _lastWorld, _lastLocal;
  Platform::Vector2 _anchorMin, _anchorMax, _pivot, _offset;
};

// Moves the pile's cards to the front of the drawing order, bottom card
// first; nothing moves when they are already the last children of their
// parent in pile order (a pile laid out twice in a row). `objects` is
// scratch space, kept by the caller for its capacity.
void BringToFront(std::span<Card* const> cards, std::vector<Platform::SceneObject*>& objects) {
  Platform::SceneObject* parent = cards.front()->sceneObject().parent();
  const int count = static_cast<int>(cards.size());
  bool inPlace = parent != nullptr && parent->childCount() >= count;
  for (int k = 0; inPlace && k < count; ++k)
    inPlace = &parent->GetChild(parent->childCount() - count + k) == &cards[static_cast<std::size_t>(k)]->sceneObject();
  if (inPlace) return;
  objects.clear();
  bool oneParent = parent != nullptr;
  for (Card* card : cards) {
    Platform::SceneObject& object = card->sceneObject();
    oneParent = oneParent && object.parent() == parent;
    objects.push_back(&object);
  }
  if (oneParent) {
    parent->MoveChildrenToBack(objects);
    return;
  }
  for (Platform::SceneObject* object : objects) object->SetAsLastSibling();
}

}  // namespace

bool IsTripeaksNeighbour(int top, int card) {
  constexpr int kKing = Model::Config::Public::CARD_NUMS_OF_SUIT;
  if (top == kKing) return card == 1 || card == kKing - 1;
  if (top == 1) return card == 2 || card == kKing;
  return card == top + 1 || top == card + 1;
}

TripeaksCardLogic* TripeaksDeck::Logic() const { return dynamic_cast<TripeaksCardLogic*>(CardLogicComponent.Get()); }


std::span<Card* const> TripeaksDeck::ResolveCards() {
  _cards.clear();
  for (const Ref<Card>& card : CardsArray) _cards.push_back(card.Get());
  return _cards;
}

void TripeaksDeck::UpdateCardsPosition(bool) {
  if (!HasCards()) return;
  const CardLogic* logic = CardLogicComponent.Get();
  const std::span<Card* const> cards = ResolveCards();
  const int count = CardsCount();
  BringToFront(cards, _drawingOrder);
  if (Type == DeckType::DECK_TYPE_TRIPEAKS) {
    const TripeaksCardLogic* rules = Logic();
    const float scale = rules != nullptr ? rules->LayoutPositionScale() : 1.0f;
    for (Card* card : cards) {
      if (TripeaksCard* slotted = AsTripeaksCard(card))
        slotted->transform().SetAnchoredPosition(Platform::Vector2(slotted->Info->AnchoredPos.X,
                                                                   slotted->Info->AnchoredPos.Y) * scale);
    }
  } else if (Type == DeckType::DECK_TYPE_WASTE || Type == DeckType::DECK_TYPE_PACK) {
    const bool waste = Type == DeckType::DECK_TYPE_WASTE;
    const Platform::Vector3 pile = transform().position();
    const float gap = waste || logic == nullptr
                          ? 0.0f
                          : logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_PACK_HORIZONTAL_RIGHT);
    const CardPlacer placer(*cards.front());
    const ICardShirtManager& faces = CardShirt::Get();
    for (int k = 0; k < count; ++k) {
      Card& card = *cards[static_cast<std::size_t>(k)];
      // Waste cards lie on one another; stock cards fan out to the right
      // of the top card, which sits on the pile.
      placer.Place(card, pile + Platform::Vector3(gap * static_cast<float>(count - 1 - k), 0.0f, 0.0f));
      card.CardStatus = waste ? 1 : 0;
      card.UpdateCardImg(faces);
    }
  }
  MarkDraggable(cards);
  ShowCards(cards);
}

void TripeaksDeck::UpdateCardsActiveStatus() { ShowCards(ResolveCards()); }

void TripeaksDeck::ShowCards(std::span<Card* const> cards) {
  if (Type != DeckType::DECK_TYPE_WASTE) {
    for (Card* each : cards) each->sceneObject().SetActive(true);
    return;
  }
  const int count = static_cast<int>(cards.size());
  for (int k = 0; k < count; ++k) cards[static_cast<std::size_t>(k)]->sceneObject().SetActive(k >= count - 2);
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
    if (TripeaksCard* card = AsTripeaksCard(each.Get())) card->Info = std::make_shared<CardPositionInfo>();
    if (Card* card = each.Get()) card->RestoreBackView();
  }
  CardsArray.clear();
}

void TripeaksDeck::UpdateDraggableStatus() { MarkDraggable(ResolveCards()); }

void TripeaksDeck::MarkDraggable(std::span<Card* const> cards) {
  if (Type != DeckType::DECK_TYPE_TRIPEAKS) {
    for (Card* each : cards) each->IsDraggable = false;
    return;
  }
  const TripeaksCardLogic* logic = Logic();
  const ICardShirtManager& faces = CardShirt::Get();
  for (Card* each : cards) {
    TripeaksCard* card = AsTripeaksCard(each);
    if (card == nullptr) continue;
    const bool blocked = card->OverlapsByAny() &&
                         (logic == nullptr || !TripeaksCardExtensions::OverlapsAlreadyInWaste(*card, logic->IdsInWaste));
    card->CardStatus = blocked ? 0 : 1;
    card->IsDraggable = !blocked;
    card->UpdateCardImg(faces);
  }
}

}  // namespace Tessary::Controller
