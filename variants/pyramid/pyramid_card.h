#pragma once
// A Pyramid card. While it lies in the layout, Info is the current layout's
// own slot record (shared, never copied); anywhere else its Id is 0.

#include <cstdint>
#include <memory>
#include <set>
#include <typeinfo>

#include "engine/controller/cards/card.h"
#include "variants/layouts/card_position_info.h"

namespace Tessary::Controller {

class PyramidCard final : public Card {
 public:
  PyramidCard() : Info(std::make_shared<CardPositionInfo>()) {}

  // The layout slot the card occupies; never null.
  std::shared_ptr<const CardPositionInfo> Info;

  // Some slot lies on top of this card's slot.
  bool OverlapsByAny() const { return Info->OverlapsId && !Info->OverlapsId->empty(); }

  // Numbering, face down.
  void InitWithNumber(int cardNum) override;
  // Asks the hint search to play the card (a king goes to the trash, any
  // other card to its partner); no shake.
  void OnTapToPlace() override;
  // A stock card with a hint is played like a layout card; any other stock
  // tap draws.
  void OnTapToPack(Platform::PointerEventData& event) override;

  // "background", "childRect" (Card::ReadCardFields).
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadCardFields(fields); }
};

// The card as a Pyramid card, or null; cheaper than a dynamic_cast, which
// the piles would otherwise make for every card of every layout.
inline PyramidCard* AsPyramidCard(Card* card) {
  return card != nullptr && typeid(*card) == typeid(PyramidCard) ? static_cast<PyramidCard*>(card) : nullptr;
}
inline const PyramidCard* AsPyramidCard(const Card* card) { return AsPyramidCard(const_cast<Card*>(card)); }

struct PyramidCardExtensions {
  // Every slot covering the card has gone to the trash (true for an empty list).
  static bool OverlapsAlreadyInTrash(const PyramidCard& card, const std::set<std::int32_t>& idsInTrash);
};

}  // namespace Tessary::Controller
