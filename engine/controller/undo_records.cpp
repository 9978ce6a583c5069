/*
 * Converts cards between live scene objects and plain records. Capture copies a card's fields and
 * has Read fetch its drawing-order index and parent-relative position; Restore copies the fields
 * back and passes the position to Place and, if asked, the index to Order. Read and Place share
 * one cached anchor offset, recomputed when parent, anchors or pivot change.
 */
#include "engine/controller/undo_records.h"

#include "engine/controller/card.h"
#include "platform/core/scene_object.h"

namespace Tessary::Controller {

using Platform::SceneObject;

void CardPlacement::Read(const SceneObject& object, std::int32_t& siblingIndex, CardPosition& position) {
  const SceneObject* parent = object.parent();
  // The cards of a pile usually follow one another in the drawing order.
  const int next = _lastIndex + 1;
  // Tries the child after the last one read: after index 4, child 5 is compared by address, and
  // only a miss calls GetSiblingIndex. On a fresh object _orderParent is null, so the first card
  // misses.
  if (parent != nullptr && parent == _orderParent && next < parent->childCount() && &parent->GetChild(next) == &object)
    _lastIndex = next;
  else
    _lastIndex = object.GetSiblingIndex();
  _orderParent = parent;
  siblingIndex = _lastIndex;

  const Platform::RectTransform& transform = object.transform();
  position = CardPosition(
      Platform::Vector3(transform.anchoredPosition() + AnchorOffsetOf(object, parent), transform.localZ()));
}

void CardPlacement::Place(SceneObject& object, CardPosition position) {
  Platform::RectTransform& transform = object.transform();
  // Undoes the addition in Read: with an offset of 10, an anchored X of 25 is recorded as 35 and
  // set back as 35 - 10 = 25.
  transform.SetAnchoredPosition(Platform::Vector2(position.X, position.Y) - AnchorOffsetOf(object, object.parent()));
  transform.SetLocalZ(position.Z);
}

void CardPlacement::Order(SceneObject& object, std::int32_t siblingIndex) {
  const SceneObject* parent = object.parent();
  const bool inPlace = parent != nullptr && siblingIndex >= 0 && siblingIndex < parent->childCount() &&
                       &parent->GetChild(siblingIndex) == &object;
  if (!inPlace) object.SetSiblingIndex(siblingIndex);
}

Platform::Vector2 CardPlacement::AnchorOffsetOf(const SceneObject& object, const SceneObject* parent) {
  const Platform::RectTransform& transform = object.transform();
  const AnchorKey key{parent, transform.anchorMin(), transform.anchorMax(), transform.pivot()};
  // The flag forces the first computation, when a default key could match by chance.
  if (!_hasOffset || !key.SameAs(_anchors)) {
    _anchors = key;
    _offset = transform.localPosition().xy() - transform.anchoredPosition();
    _hasOffset = true;
  }
  return _offset;
}

void CardRecord::Capture(const Card& card, std::int32_t deckNum, CardPlacement& placement) {
  CardType = card.CardType;
  CardNumber = card.CardNumber;
  Number = card.Number;
  CardStatus = card.CardStatus;
  CardColor = card.CardColor;
  IsDraggable = card.IsDraggable;
  IndexZ = card.IndexZ;
  DeckNum = deckNum;
  placement.Read(card.sceneObject(), SiblingIndex, Pos);
}

void CardRecord::Restore(Card& card, CardPlacement& placement, RecordedOrder order) const {
  card.CardType = CardType;
  card.CardNumber = CardNumber;
  card.Number = Number;
  card.CardStatus = CardStatus;
  card.CardColor = CardColor;
  card.IsDraggable = IsDraggable;
  card.IndexZ = IndexZ;
  placement.Place(card.sceneObject(), Pos);
  if (order == RecordedOrder::Restore) CardPlacement::Order(card.sceneObject(), SiblingIndex);
}

}  // namespace Tessary::Controller
