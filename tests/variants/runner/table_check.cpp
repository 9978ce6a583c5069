/*
 * Builds repeatable tables for the runner tests and reports what is wrong with one as text, so a
 * test can compare with an empty string and print the faults when it fails. TableFaults walks the
 * gathered piles, checks each card's identity and owner, passes each pile on for its facing and
 * foundation order, and then compares the totals with the variant's card count. Its resting check
 * lays the piles out again, so it may move cards and should be asked for only once the glides are
 * over. PilesText leaves positions out and can therefore compare tables that are drawn
 * differently.
 */
#include "tests/variants/runner/table_check.h"

#include <set>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/undo/saved_game_check.h"
#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "tests/engine/table_picture.h"
#include "variants/klondike/klondike_runner_variant.h"
#include "variants/tripeaks/tripeaks_runner_variant.h"

namespace Tessary::Runner::Testing {

using Controller::Card;
using Controller::Deck;
using Model::Enum::DeckType;

namespace {

// The table's piles, the stock included when it lies outside the list.
std::vector<const Deck*> Piles(const Controller::CardLogic& logic) {
  std::vector<const Deck*> piles;
  for (const auto& pile : logic.AllDeckArray)
    if (pile) piles.push_back(pile.Get());
  // The stock is added only if the list lacks it. Listed twice, its cards would each be reported
  // as a second copy.
  if (const Deck* stock = logic.PackDeck.Get(); stock != nullptr && std::find(piles.begin(), piles.end(), stock) == piles.end())
    piles.push_back(stock);
  return piles;
}

std::string Where(const Deck& pile, std::size_t index) {
  return "pile " + std::to_string(pile.DeckNum) + " card " + std::to_string(index) + ": ";
}

// Walks one pile from the bottom up and appends to faults. In a column lying down, up, down, the
// last card earns two lines: it is face down above a face-up card, and it is a face-down top card.
void CheckFaces(const Deck& pile, std::string& faults) {
  const std::size_t count = pile.CardsArray.size();
  bool faceUpSeen = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Card& card = *pile.CardsArray[i];
    const bool up = card.CardStatus == 1;
    switch (pile.Type) {
      case DeckType::DECK_TYPE_PACK:
        if (up) faults += Where(pile, i) + "face up in the stock\n";
        break;
      case DeckType::DECK_TYPE_BOTTOM:
        if (!up && faceUpSeen) faults += Where(pile, i) + "face down above a face-up card\n";
        if (!up && i + 1 == count) faults += Where(pile, i) + "a column's top card face down\n";
        break;
      case DeckType::DECK_TYPE_TRIPEAKS: break;  // covered layout cards lie face down
      default:
        if (!up) faults += Where(pile, i) + "face down on a pile that shows its cards\n";
    }
    // Updated after the switch, so a card is judged only against those beneath it.
    faceUpSeen = faceUpSeen || up;
  }
  // Only foundations have an order to check; an empty one passes, as the loop below never runs.
  if (pile.Type != DeckType::DECK_TYPE_ACE) return;
  for (std::size_t i = 0; i < count; ++i) {
    const Card& card = *pile.CardsArray[i];
    // The rank follows from the position: index 0 must be an ace (1), index 4 a five. The suit is
    // compared with the bottom card's.
    if (card.Number != static_cast<int>(i) + 1 || card.CardType != pile.CardsArray[0]->CardType)
      faults += Where(pile, i) + "out of suit or rank order on a foundation\n";
  }
}

}  // namespace

SessionOptions SeededTable(std::string_view variant, int seed, bool settle) {
  // Both variants are registered whichever one is asked for, so the name can be looked up when the
  // session opens.
  RegisterKlondikeRunnerVariant();
  RegisterTripeaksRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  SessionOptions options;
  options.variant = std::string(variant);
  options.deal = Platform::PinnedDeal(static_cast<std::uint64_t>(seed), 52);
  options.gameId = seed;
  options.settle = settle;
  return options;
}

bool AtRest(TableSession& session) {
  const TableParts& table = session.table();
  // A table without hints or auto-complete counts as idle in that respect.
  return session.engine().tweens().ActiveCount() == 0 && (table.hints == nullptr || !table.hints->IsHintProcess()) &&
         (table.autoComplete == nullptr || !table.autoComplete->IsAutoCompleteActive());
}

std::string TableFaults(TableSession& session, bool atRest) {
  const Controller::CardLogic& logic = *session.table().logic;
  const int cards = session.variant().CardNums();
  std::string faults;
  std::set<int> numbers;
  // Kept apart from the numbers: two objects may show the same number, and one object may lie on
  // two piles. The second case is reported under both checks.
  std::set<const Card*> objects;
  int held = 0;
  for (const Deck* pile : Piles(logic)) {
    for (std::size_t i = 0; i < pile->CardsArray.size(); ++i) {
      const Card& card = *pile->CardsArray[i];
      ++held;
      if (!numbers.insert(card.CardNumber).second) faults += Where(*pile, i) + "a second " + std::to_string(card.CardNumber) + "\n";
      if (!objects.insert(&card).second) faults += Where(*pile, i) + "a card object on two piles\n";
      if (card.GetDeck() != pile) faults += Where(*pile, i) + "names another pile as its own\n";
      // The face is worked out afresh from the number, so a card whose stored suit, rank or colour
      // has drifted is caught.
      const Controller::CardFace face = Controller::StandardCardFace(card.CardNumber);
      if (face.CardType != card.CardType || face.Number != card.Number || face.CardColor != card.CardColor)
        faults += Where(*pile, i) + "shows another card than its number\n";
    }
    CheckFaces(*pile, faults);
  }
  // The set is ordered, so 52 different numbers running from 0 to 51 leave no gap. The count is
  // compared first, which keeps begin and rbegin from being read when no card was found.
  if (held != cards || static_cast<int>(numbers.size()) != cards || *numbers.begin() != 0 || *numbers.rbegin() != cards - 1)
    faults += std::to_string(held) + " cards on the piles, not the variant's " + std::to_string(cards) + "\n";
  // Each card on a pile was counted above, so a different total here means the logic owns cards
  // that no pile holds, or the reverse.
  if (static_cast<int>(logic.CardsArray.size()) != held) faults += "card objects lie outside the piles\n";
  if (atRest) {
    // A table at rest is laid out: laying each pile out again moves nothing.
    const std::string drawn = Controller::Testing::TablePicture(logic);
    // The picture must be taken before this loop, which really repositions the cards. The cast is
    // needed because the piles are gathered as const.
    for (const Deck* pile : Piles(logic)) const_cast<Deck*>(pile)->UpdateCardsPosition(false);
    if (std::string laid = Controller::Testing::TablePicture(logic); laid != drawn)
      faults += "cards off their piles' places:\n  " + drawn + "\nlaid out:\n  " + laid + "\n";
  }
  return faults;
}

std::string PilesText(const TableSession& session) {
  std::string text;
  for (const Deck* pile : Piles(*session.table().logic)) {
    text += std::to_string(pile->DeckNum) + ":";
    // A pile numbered 3 with card 12 face down under card 40 face up reads "3: 12d 40u |", and an
    // empty one "3: |".
    for (const auto& card : pile->CardsArray) text += " " + std::to_string(card->CardNumber) + (card->CardStatus == 1 ? "u" : "d");
    text += " |";
  }
  return text;
}

}  // namespace Tessary::Runner::Testing
