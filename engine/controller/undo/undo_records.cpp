/*
 * Writes recorded cards back onto scene objects and fills the anchor offset cache. Restore copies
 * a record's fields into a card, then uses Place for the position and, if asked, Order for the
 * drawing order. Place gets its offset through AnchorOffsetOf, which calls RememberOffset only
 * when the cached one does not apply.
 */
#include "engine/controller/undo/undo_records.h"

#include "engine/controller/cards/card.h"
#include "platform/core/scene_object.h"

namespace Tessary::Controller {

using Platform::SceneObject;

void CardPlacement::Place(SceneObject& object, CardPosition position) {
  Platform::RectTransform& transform = object.transform();
  transform.SetAnchoredPosition(Platform::Vector2(position.X, position.Y) - AnchorOffsetOf(object, object.parent()));
  transform.SetLocalZ(position.Z);
}

void CardPlacement::Order(SceneObject& object, std::int32_t siblingIndex) {
  const SceneObject* parent = object.parent();
  // The range test comes first so that GetChild is asked only for an existing child.
  const bool inPlace = parent != nullptr && siblingIndex >= 0 && siblingIndex < parent->childCount() &&
                       &parent->GetChild(siblingIndex) == &object;
  if (!inPlace) object.SetSiblingIndex(siblingIndex);
}

void CardPlacement::RememberOffset(const SceneObject& object, const SceneObject* parent) {
  const Platform::RectTransform& transform = object.transform();
  // Key and offset are replaced together, since the offset holds for this key alone.
  _anchors = AnchorKey{parent, transform.anchorMin(), transform.anchorMax(), transform.pivot()};
  _offset = transform.localPosition().xy() - transform.anchoredPosition();
  _hasOffset = true;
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
