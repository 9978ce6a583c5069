/*
 * Keeps a pile's order in CardsArray and answers questions about it: where a card lies, what runs
 * above it, whether a drop hits. Most operations on a given card start with IndexOf, so an absent
 * card ends in a no-op or an empty result. Membership is recorded twice, in the list and on the
 * card through SetDeck, and the methods differ in which side they update. Editing the list moves
 * nothing on screen; that takes a separate positioning call.
 */
#include "engine/controller/cards/deck.h"

#include <algorithm>
#include <cmath>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_logic.h"

namespace Tessary::Controller {

using Model::Enum::DeckType;
using Platform::Ref;

namespace {

// The outline the drop test uses around point p for a card of w x h whose
// pile pivot is `pivot`.
struct DropOutline {
  float left, right, bottom, top;

  // With w 100, h 150, pivot (0.5, 0.5) and p at the origin, the outline runs from -40 to 40
  // across and -67.5 to 67.5 up.
  DropOutline(Platform::Vector3 p, float w, float h, Platform::Vector2 pivot)
      : left(p.x - w * pivot.x + 0.1f * w),
        right(p.x + w * (1.0f - pivot.x) - 0.1f * w),
        bottom(p.y - h * pivot.y + 0.05f * h),
        top(p.y + h * (1.0f - pivot.y) - 0.05f * h) {}

  // Touching counts as a hit, so without this check two outlines of zero size at the same point
  // would meet.
  bool Degenerate() const { return std::fabs(right - left) < 0.0001f || std::fabs(top - bottom) < 0.0001f; }
};

// How many cards, counted from the top, a pile of this kind shows.
int VisibleCardsOf(DeckType type, int count) {
  switch (type) {
    case DeckType::DECK_TYPE_ACE:
    case DeckType::DECK_TYPE_WASTE: return std::min(count, 4);
    case DeckType::DECK_TYPE_PACK: return std::min(count, 2);
    default: return count;
  }
}

}  // namespace

void Deck::OnPointerClick(Platform::PointerEventData&) {
  CardLogic* logic = CardLogicComponent.Get();
  if (Type != DeckType::DECK_TYPE_PACK || logic == nullptr) return;
  logic->CompleteGlides();
  logic->OnClickPack();
}

void Deck::UpdateCardsActiveStatus() {
  const int count = CardsCount();
  // A waste of 6 cards gives 6 - 4 = 2: indexes 0 and 1 are hidden, 2 to 5 shown. The count shown
  // never exceeds the pile's, so this cannot go negative.
  const int firstShown = count - VisibleCardsOf(Type, count);
  for (int i = 0; i < count; ++i)
    if (Card* card = CardsArray[static_cast<std::size_t>(i)].Get()) card->sceneObject().SetActive(i >= firstShown);
}

void Deck::SetPositionFromCard(Card& card, float x, float y) {
  const int index = IndexOf(card);
  if (index < 0) return;
  const CardLogic* logic = CardLogicComponent.Get();
  // Without rules the gap is 0 and the whole run lands on one point. With y 200 and a gap of 30
  // the cards sit at 200, 170, 140.
  const float gap = logic != nullptr ? logic->GetSpaceFromDictionary(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED) : 0.0f;
  for (int k = 0; index + k < CardsCount(); ++k)
    if (Card* each = CardsArray[static_cast<std::size_t>(index + k)].Get())
      each->SetPosition({x, y - static_cast<float>(k) * gap, 0.0f});
}

void Deck::SetCardsToTop(Card& card) {
  const int index = IndexOf(card);
  if (index < 0) return;
  // Goes upward from the lowest card: each call puts its card in front of the one before, so the
  // run keeps its order.
  for (int i = index; i < CardsCount(); ++i)
    if (Card* each = CardsArray[static_cast<std::size_t>(i)].Get()) each->sceneObject().SetAsLastSibling();
}

bool Deck::OverlapWithCard(Card& card) {
  // A card never hits the pile it already lies in.
  if (IndexOf(card) >= 0) return false;
  const Card* top = GetTopCard();
  return CardOutlinesMeet(top != nullptr ? top->transform().position() : transform().position(),
                          card.transform().position());
}

bool Deck::CardOutlinesMeet(Platform::Vector3 first, Platform::Vector3 second) const {
  const CardLogic* logic = CardLogicComponent.Get();
  if (logic == nullptr) return false;
  // The card size is in canvas units and positions are in world units
  // (screen pixels): the canvas scale factor converts, so a drop lands on
  // the same pile at any window size.
  const float scale = logic->DeckSizeComponent->GetOrientationScaleFactor();
  const float width = logic->DeckWidth() * scale;
  const float height = logic->DeckHeight() * scale;
  const Platform::Vector2 pivot = transform().pivot();
  // Both outlines have the same size and pivot, so only the distance counts: for a 100 x 150 card,
  // up to 80 across and 135 up.
  const DropOutline a(first, width, height, pivot);
  const DropOutline b(second, width, height, pivot);
  if (a.Degenerate() || b.Degenerate()) return false;
  // Touching edges count as overlapping.
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

void Deck::RestoreInitialState() {
  for (const Ref<Card>& each : CardsArray) {
    if (Card* card = each.Get()) {
      card->CardStatus = 0;
      card->UpdateCardImg();
    }
  }
  CardsArray.clear();
}

// The former pile's list is not touched. Take the card out there before this call, not after,
// because Pop and RemoveCard would clear the reference set here.
void Deck::PushCard(Card& card, bool isDraggable, int cardStatus) {
  card.SetDeck(this);
  card.IsDraggable = isDraggable;
  card.CardStatus = cardStatus;
  CardsArray.emplace_back(card);
}

void Deck::PushCardArray(const std::vector<Ref<Card>>& cards, bool isDraggable, int cardStatus) {
  for (const Ref<Card>& each : cards)
    if (Card* card = each.Get()) PushCard(*card, isDraggable, cardStatus);
}

Card* Deck::Pop() {
  if (CardsArray.empty()) return nullptr;
  // A card object that is gone still leaves the list and yields null, so null alone does not prove
  // the pile was empty.
  Card* top = CardsArray.back().Get();
  CardsArray.pop_back();
  if (top != nullptr) top->SetDeck(nullptr);
  return top;
}

// Unlike Pop, this leaves the cards' pile reference as it was until they are pushed again. From A,
// B, C, D, taking from C returns C, D and leaves A, B.
std::vector<Ref<Card>> Deck::PopFromCard(const Card& card) {
  const int index = IndexOf(card);
  if (index < 0) return {};
  const auto from = CardsArray.begin() + index;
  std::vector<Ref<Card>> run(from, CardsArray.end());
  CardsArray.erase(from, CardsArray.end());
  return run;
}

void Deck::RemoveCard(Card& card) {
  const int index = IndexOf(card);
  if (index < 0) return;
  CardsArray.erase(CardsArray.begin() + index);
  card.SetDeck(nullptr);
}

// Cards that lie in another pile are skipped and keep their reference. The argument must not be
// this pile's own CardsArray, which shrinks during the loop.
void Deck::RemoveFromArray(const std::vector<Ref<Card>>& cards) {
  for (const Ref<Card>& each : cards)
    if (Card* card = each.Get()) RemoveCard(*card);
}

void Deck::Clear() {
  for (const Ref<Card>& each : CardsArray)
    if (Card* card = each.Get()) card->SetDeck(nullptr);
  CardsArray.clear();
}

int Deck::CardsAmountFromCard(const Card& card) const {
  const int index = IndexOf(card);
  return index < 0 ? 0 : CardsCount() - index;
}

Card* Deck::GetTopCard() const { return CardsArray.empty() ? nullptr : CardsArray.back().Get(); }

Card* Deck::GetPreviousFromCard(const Card& card) const {
  const int index = IndexOf(card);
  return index <= 0 ? nullptr : CardsArray[static_cast<std::size_t>(index - 1)].Get();
}

int Deck::IndexOf(const Card& card) const {
  // Compares ids rather than resolving each reference, in a linear search from the bottom.
  for (std::size_t i = 0; i < CardsArray.size(); ++i)
    if (CardsArray[i].id() == card.id()) return static_cast<int>(i);
  return -1;
}

}  // namespace Tessary::Controller
