#pragma once
// A TriPeaks card. While it lies in the layout, Info is the current
// layout's own slot record (shared, never copied); anywhere else its Id is 0.

#include <cstdint>
#include <memory>
#include <set>
#include <typeinfo>

#include "engine/controller/cards/card.h"
#include "variants/layouts/card_position_info.h"

namespace Tessary::Controller {

class TripeaksCard final : public Card {
 public:
  TripeaksCard() : Info(std::make_shared<CardPositionInfo>()) {}

  // The layout slot the card occupies; never null.
  std::shared_ptr<const CardPositionInfo> Info;

  bool InLayout() const { return Info->Id > 0; }
  // Some slot lies on top of this card's slot.
  bool OverlapsByAny() const { return Info->OverlapsId && !Info->OverlapsId->empty(); }
  bool OverlapsById(std::int32_t id) const;

  // Numbering, face down.
  void InitWithNumber(int cardNum) override;
  // An open card without a move shakes; every tap then asks for the
  // tap-to-place glide, which plays the card or sounds the error.
  void OnTapToPlace() override;

  // "background", "childRect" (Card::ReadCardFields).
  void ReadLayoutFields(const Platform::LayoutFields& fields) { ReadCardFields(fields); }

};

// The card as a TriPeaks card, or null; cheaper than a dynamic_cast, which
// the piles would otherwise make for every card of every layout.
inline TripeaksCard* AsTripeaksCard(Card* card) {
  return card != nullptr && typeid(*card) == typeid(TripeaksCard) ? static_cast<TripeaksCard*>(card) : nullptr;
}
inline const TripeaksCard* AsTripeaksCard(const Card* card) { return AsTripeaksCard(const_cast<Card*>(card)); }

struct TripeaksCardExtensions {
  // Every slot covering the card has gone to the waste (true for an empty list).
  static bool OverlapsAlreadyInWaste(const TripeaksCard& card, const std::set<std::int32_t>& idsInWaste);
};

}  // namespace Tessary::Controller
