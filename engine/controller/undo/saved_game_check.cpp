/*
 * Tests a saved game piece by piece and reports the first thing that does not fit as a failed
 * status with a readable reason. The counters and the deal order are tested on their own. A
 * snapshot is tested as a running tally: BeginState clears the marks, Pile and Card tick off what
 * they meet, and EndState compares the count, so these calls depend on their order.
 */
#include "engine/controller/undo/saved_game_check.h"

#include <algorithm>
#include <string>

#include "engine/controller/cards/deal_order.h"
#include "engine/model/public.h"

namespace Tessary::Controller {

using Model::Config::Public;
using Platform::Status;

namespace {

std::string Text(std::int32_t value) { return std::to_string(value); }

}  // namespace

// Card 25 gives suit 25 / 13 = 1, rank 25 % 13 + 1 = 13 and colour 1; card 27 gives suit 2, rank 2
// and colour 0.
CardFace StandardCardFace(int cardNumber) {
  const std::int32_t suit = cardNumber / Public::CARD_NUMS_OF_SUIT;
  return {suit, cardNumber % Public::CARD_NUMS_OF_SUIT + 1, (suit == 1 || suit == 3) ? 1 : 0};
}

SavedGameCheck::SavedGameCheck(int cardNums, std::vector<std::int32_t> deckNums, FaceRule face)
    : _cardNums(cardNums), _deckNums(std::move(deckNums)), _face(std::move(face)) {}

Status SavedGameCheck::Counters(std::int32_t availableUndoCounts, std::int32_t score, std::int32_t steps,
                                std::int32_t time) const {
  const struct {
    const char* name;
    std::int32_t value;
  } counters[] = {{"AvailableUndoCounts", availableUndoCounts}, {"Score", score}, {"Steps", steps}, {"Time", time}};
  for (const auto& counter : counters)
    if (counter.value < 0) return Status::Fail(std::string(counter.name) + " is " + Text(counter.value));
  return Status::Ok();
}

Status SavedGameCheck::DealOrder(const std::vector<std::int32_t>& cardsNums) const {
  Status checked = CheckDealOrder(cardsNums, _cardNums);
  if (!checked) return Status::Fail("CardsNums: " + checked.message());
  return checked;
}

// Without this reset the second snapshot's first pile would be refused as named twice. A negative
// card count is taken as zero, since as a size it would become enormous.
void SavedGameCheck::BeginState(std::size_t index) {
  _state = index;
  _cardsInState = 0;
  _pileSeen.assign(_deckNums.size(), false);
  _cardSeen.assign(static_cast<std::size_t>(std::max(_cardNums, 0)), false);
}

Status SavedGameCheck::Pile(std::int32_t deckNum) {
  _pile = deckNum;
  const auto found = std::find(_deckNums.begin(), _deckNums.end(), deckNum);
  if (found == _deckNums.end()) return Refuse("names pile " + Text(deckNum) + ", which this table does not have");
  // _pileSeen runs parallel to _deckNums, so the position of the number found there is also the
  // position of its mark.
  const auto seen = _pileSeen.begin() + (found - _deckNums.begin());
  if (*seen) return Refuse("names pile " + Text(deckNum) + " twice");
  *seen = true;
  return Status::Ok();
}

Status SavedGameCheck::Card(const CardRecord& record) {
  const std::int32_t number = record.CardNumber;
  const std::string where = "pile " + Text(_pile) + ": card " + Text(number);
  // Must come before the mark is looked up and the face rule is asked, because the number is used
  // as an index into _cardSeen.
  if (number < 0 || number >= _cardNums) return Refuse(where + " is not a card of this variant");
  const auto seen = _cardSeen.begin() + number;
  if (*seen) return Refuse(where + " appears twice");
  *seen = true;
  ++_cardsInState;
  const CardFace face = _face(number);
  if (record.CardType != face.CardType || record.Number != face.Number || record.CardColor != face.CardColor)
    return Refuse(where + " shows suit " + Text(record.CardType) + " rank " + Text(record.Number) + " colour " +
                  Text(record.CardColor) + ", its number means suit " + Text(face.CardType) + " rank " +
                  Text(face.Number) + " colour " + Text(face.CardColor));
  if (record.CardStatus != 0 && record.CardStatus != 1)
    return Refuse(where + " has face " + Text(record.CardStatus));
  if (record.DeckNum != _pile) return Refuse(where + " says it lies on pile " + Text(record.DeckNum));
  return Status::Ok();
}

Status SavedGameCheck::EndState() const {
  // Card has already refused foreign and repeated numbers, so an equal count proves that no card
  // is missing.
  if (_cardsInState != _cardNums)
    return Refuse("holds " + std::to_string(_cardsInState) + " cards, the table plays " + std::to_string(_cardNums));
  return Status::Ok();
}

Status SavedGameCheck::Refuse(const std::string& what) const {
  return Status::Fail("state " + std::to_string(_state) + " " + what);
}

}  // namespace Tessary::Controller
