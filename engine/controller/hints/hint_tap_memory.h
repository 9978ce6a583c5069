#pragma once
// The tap-to-place memory of the variants whose taps could send a card
// back and forth: it remembers the card of the last tap and the piles taps
// have moved it away from, so a tapped card is not sent back where it came
// from while it has another way to go.

#include <utility>
#include <vector>

#include "engine/model/hint_element.h"
#include "platform/core/object.h"

namespace Tessary::Controller {

class Card;
class Deck;

class HintTapMemory {
 public:
  // The index in `list` of the first move of `card` to a pile it has not
  // been moved away from; when every move leads back, its first move, and
  // the memory starts over; -1 when the card has no move. Notes the pile
  // the card leaves.
  int TappedHintIndex(const std::vector<Model::HintElement>& list, const Card& card);

 private:
  std::pair<Platform::Ref<Card>, std::vector<Platform::Ref<Deck>>> _lastHintCard;
};

}  // namespace Tessary::Controller
