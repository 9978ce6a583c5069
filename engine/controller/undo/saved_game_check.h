#pragma once
// Whether a saved game read back from the stored preferences can be put on
// this table. A record that fails any test is refused whole, so a damaged
// or foreign record never yields a table with lost or duplicated cards:
//  - the counters are not negative;
//  - the deal order holds each card number of the variant once;
//  - every snapshot names only piles the table has, each at most once, and
//    holds every card number of the variant exactly once;
//  - every card record is a card of this variant: its suit, rank and colour
//    are those its number gives, its face is 0 or 1 and it names the pile
//    it lies in.
//
// A snapshot is checked as BeginState, then Pile and Card for each pile
// record and its cards, then EndState.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/controller/undo/undo_records.h"
#include "platform/core/result.h"

namespace Tessary::Controller {

// The suit, rank and colour a card number shows in a variant.
struct CardFace {
  std::int32_t CardType = 0;
  std::int32_t Number = 0;
  std::int32_t CardColor = 0;
};

// The shared numbering: suit n / 13, rank n mod 13 + 1, hearts and diamonds red.
CardFace StandardCardFace(int cardNumber);

class SavedGameCheck {
 public:
  using FaceRule = std::function<CardFace(int cardNumber)>;

  // `cardNums` cards on piles numbered `deckNums`.
  SavedGameCheck(int cardNums, std::vector<std::int32_t> deckNums, FaceRule face);

  Platform::Status Counters(std::int32_t availableUndoCounts, std::int32_t score, std::int32_t steps,
                            std::int32_t time) const;
  Platform::Status DealOrder(const std::vector<std::int32_t>& cardsNums) const;

  void BeginState(std::size_t index);
  Platform::Status Pile(std::int32_t deckNum);
  Platform::Status Card(const CardRecord& record);
  Platform::Status EndState() const;

 private:
  Platform::Status Refuse(const std::string& what) const;

  int _cardNums;
  std::vector<std::int32_t> _deckNums;
  FaceRule _face;
  std::size_t _state = 0;
  std::int32_t _pile = 0;
  int _cardsInState = 0;
  std::vector<bool> _pileSeen;
  std::vector<bool> _cardSeen;
};

}  // namespace Tessary::Controller
