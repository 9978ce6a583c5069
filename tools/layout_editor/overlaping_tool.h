#pragma once
// Keeps each slot's OverlapsId: a slot lists every slot of the next lower
// layer whose card outline meets its own, both outlines shrunk as the drop
// test shrinks them (10 % of the card width on each side, 5 % of its height
// at top and bottom). Positions and the card size are read in the cards'
// container's own units, so the lists do not depend on the window's size.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/sprite_set.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

class OverlapingTool {
 public:
  Platform::SpritePtr OverlappedSprite;
  Platform::SpritePtr NotOverlappedSprite;
  // Card picture tints for the two states, so the states show without sprites too.
  Platform::Color OverlappedCardColor{0.72f, 0.76f, 0.84f, 1.0f};
  Platform::Color NotOverlappedCardColor{0.98f, 0.98f, 0.96f, 1.0f};
  Platform::Color OverlappedInfoColor{0.55f, 0.1f, 0.1f, 1.0f};
  Platform::Color NotOverlappedInfoColor{0.1f, 0.1f, 0.1f, 1.0f};
  // One card at its true size.
  Platform::Ref<Platform::SceneObject> CorrectlyDeckRect;
  // The parent of the slot cards: positions and the card size are measured in its space.
  Platform::Ref<Platform::SceneObject> CardsSpace;

  // Measures the card size from the reference rectangle.
  void Initialize();
  Platform::Vector2 DeckSize() const { return {_deckWidth, _deckHeight}; }

  // Adds, never removes: for each card A (highest layer first) and each
  // card B one layer behind A (layer + 1) whose test box meets A's, B's
  // list gains A's id once. Touching edges count as meeting.
  void UpdateOverlapsForCard(const std::vector<Platform::Ref<LayoutCard>>& cards);
  // Takes the id out of every card's list.
  static void RemoveCardOverlapping(const std::vector<Platform::Ref<LayoutCard>>& cards, std::int32_t id);
  // A new empty list.
  static void ClearCardOverlaps(LayoutCard& card);
  void VisualizeOverlappedCards(const std::vector<Platform::Ref<LayoutCard>>& cards) const;

 private:
  struct Placed {
    LayoutCard* card;
    Platform::Vector2 at;
    Platform::Vector2 pivot;
  };
  Platform::Vector2 PositionInSpace(const LayoutCard& card) const;

  float _deckWidth = 0.0f;
  float _deckHeight = 0.0f;
  Platform::Vector3 _corners[4];
  std::vector<Placed> _placed;  // kept for its capacity
};

}  // namespace Tessary::Controller
