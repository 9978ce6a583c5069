#include "engine/controller/hints/hint_tap_memory.h"

#include <algorithm>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"

namespace Tessary::Controller {

using Model::HintElement;
using Platform::Ref;

int HintTapMemory::TappedHintIndex(const std::vector<HintElement>& list, const Card& card) {
  if (_lastHintCard.first && _lastHintCard.first.id() != card.id()) _lastHintCard = {};
  const std::vector<Ref<Deck>>& leftPiles = _lastHintCard.second;
  auto ofCard = [&](const HintElement& hint) { return hint.HintCard.id() == card.id(); };
  auto notBack = [&](const HintElement& hint) {
    return ofCard(hint) && std::none_of(leftPiles.begin(), leftPiles.end(),
                                        [&](const Ref<Deck>& left) { return left == hint.DestinationDeck; });
  };
  auto found = std::find_if(list.begin(), list.end(), notBack);
  const bool startOver = found == list.end();
  if (startOver) found = std::find_if(list.begin(), list.end(), ofCard);
  if (found == list.end()) return -1;

  const Ref<Deck> from(card.GetDeck());
  if (startOver) {
    _lastHintCard = {};
  } else if (!_lastHintCard.first) {
    _lastHintCard = {found->HintCard, {from}};
  } else if (std::find(leftPiles.begin(), leftPiles.end(), from) == leftPiles.end()) {
    _lastHintCard.second.push_back(from);
  }
  return static_cast<int>(found - list.begin());
}

}  // namespace Tessary::Controller
