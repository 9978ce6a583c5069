#pragma once
// The undo stack's snapshots and the saved game's record: plain records
// that are written to and read from JSON with their keys in declared order.
//
// A snapshot holds one pile record per pile (in the table's pile order),
// each with one card record per card, bottom first. The layout variants'
// card records add the card's slot id: they derive from CardRecord and use
// the same pile, snapshot and save-record shapes over their own card
// record (DeckRecordOf<TripeaksCardRecord> and so on).

#include <cstdint>
#include <vector>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/card_position.h"
#include "platform/core/json/json_fields.h"
#include "platform/core/scene_object.h"

namespace Tessary::Controller {

// The drawing order and the anchor offsets of the cards of one snapshot or
// one rebuild. Cards share a parent and their anchors, so what costs a walk
// up the scene per card is worked out once and reused while it still holds.
class CardPlacement {
 public:
  // The object's drawing-order index and its position relative to its parent.
  void Read(const Platform::SceneObject& object, std::int32_t& siblingIndex, CardPosition& position);
  // Puts the object at that position relative to its parent.
  void Place(Platform::SceneObject& object, CardPosition position);
  // Puts the object at that drawing-order index.
  static void Order(Platform::SceneObject& object, std::int32_t siblingIndex);

 private:
  // Local position minus anchored position, for this object's anchors and
  // pivot in `parent`.
  Platform::Vector2 AnchorOffsetOf(const Platform::SceneObject& object, const Platform::SceneObject* parent);
  // Works the offset out for anchors other than the last ones.
  void RememberOffset(const Platform::SceneObject& object, const Platform::SceneObject* parent);

  const Platform::SceneObject* _orderParent = nullptr;
  int _lastIndex = -1;
  struct AnchorKey {
    const Platform::SceneObject* parent = nullptr;
    Platform::Vector2 anchorMin, anchorMax, pivot;
    bool SameAs(const AnchorKey& o) const {
      return parent == o.parent && anchorMin.SameBits(o.anchorMin) && anchorMax.SameBits(o.anchorMax) &&
             pivot.SameBits(o.pivot);
    }
  };
  AnchorKey _anchors;
  Platform::Vector2 _offset;
  bool _hasOffset = false;
};

// Whether a restore puts the card back at its recorded drawing-order index
// or leaves the order to the pile's layout (Deck::LayoutBringsCardsToFront).
enum class RecordedOrder { Restore, LeaveToLayout };

// One card as it was.
struct CardRecord {
  std::int32_t CardType = 0;
  std::int32_t CardNumber = 0;
  std::int32_t Number = 0;
  std::int32_t CardStatus = 0;  // 0 face down, 1 face up
  std::int32_t CardColor = 0;   // 0 black, 1 red
  bool IsDraggable = false;
  std::int32_t IndexZ = 0;
  // The card's drawing-order index when the snapshot was taken.
  std::int32_t SiblingIndex = 0;
  // The pile that held the card.
  std::int32_t DeckNum = 0;
  // Relative to the card's parent.
  CardPosition Pos;

  FENNIC_JSON_FIELDS(CardType, CardNumber, Number, CardStatus, CardColor, IsDraggable, IndexZ, SiblingIndex, DeckNum,
                     Pos)

  // Copies the card as it lies now on pile `deckNum`.
  void Capture(const Card& card, std::int32_t deckNum, CardPlacement& placement);
  // Gives a card object this record's card: numbering, face, draggability,
  // IndexZ, position and, unless told to leave it, drawing order. The pile
  // reference is the caller's.
  void Restore(Card& card, CardPlacement& placement, RecordedOrder order) const;
};

// One pile: its cards bottom first.
template <class CardRecordType>
struct DeckRecordOf {
  using CardRecordT = CardRecordType;
  std::vector<CardRecordType> CardsRecord;
  std::int32_t DeckNum = 0;

  FENNIC_JSON_FIELDS(CardsRecord, DeckNum)
};

// One snapshot: every pile, in the table's pile order.
template <class DeckRecordType>
struct UndoStatesOf {
  using DeckRecordT = DeckRecordType;
  // Written when the app went to the background; dropped again on return.
  bool IsTemp = false;
  std::vector<DeckRecordType> DecksRecord;

  FENNIC_JSON_FIELDS(IsTemp, DecksRecord)
};

// The save record of a table. Variants derive from it and add their fields
// after these (FENNIC_JSON_FIELDS_WITH_BASE).
template <class UndoStatesType>
struct UndoDataOf {
  using UndoStatesT = UndoStatesType;
  bool IsCountable = false;
  std::int32_t AvailableUndoCounts = 0;
  std::int32_t Score = 0;
  std::int32_t Steps = 0;
  // Seconds left on the clock.
  std::int32_t Time = 0;
  // The undo stack, oldest first.
  std::vector<UndoStatesType> States;
  // The deal order: element i is the card number card object i was dealt.
  std::vector<std::int32_t> CardsNums;

  FENNIC_JSON_FIELDS(IsCountable, AvailableUndoCounts, Score, Steps, Time, States, CardsNums)
};

using DeckRecord = DeckRecordOf<CardRecord>;
using UndoStates = UndoStatesOf<DeckRecord>;
using UndoData = UndoDataOf<UndoStates>;

// ---- inline: a snapshot reads every card of the table at each step ---------

inline void CardPlacement::Read(const Platform::SceneObject& object, std::int32_t& siblingIndex,
                                CardPosition& position) {
  const Platform::SceneObject* parent = object.parent();
  // The cards of a pile usually follow one another in the drawing order.
  const int next = _lastIndex + 1;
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

inline Platform::Vector2 CardPlacement::AnchorOffsetOf(const Platform::SceneObject& object,
                                                       const Platform::SceneObject* parent) {
  const Platform::RectTransform& transform = object.transform();
  const AnchorKey key{parent, transform.anchorMin(), transform.anchorMax(), transform.pivot()};
  if (!_hasOffset || !key.SameAs(_anchors)) RememberOffset(object, parent);
  return _offset;
}

inline void CardRecord::Capture(const Card& card, std::int32_t deckNum, CardPlacement& placement) {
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

}  // namespace Tessary::Controller
