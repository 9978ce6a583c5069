/*
 * Opens a real FreeCell session and gives tests direct access to its piles, hints and undo. The
 * constructor turns the test's choices into session options and opens the session; the accessors
 * cast the parts of its table to their FreeCell types. Arranging a position moves cards straight
 * between piles and then refreshes layout, drag state and hints, while Drag and Tap go through the
 * session and the card's own input handling and settle before they return.
 */
#include "tests/variants/freecell/freecell_table.h"

#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "platform/core/pinned_deal.h"
#include "variants/freecell/freecell_runner_variant.h"

namespace Tessary::Controller::Testing {

namespace {

Runner::SessionOptions Options(const FreecellOptions& options) {
  Runner::RegisterFreecellRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  Runner::SessionOptions session;
  session.variant = "freecell";
  // A given deal wins over the seed.
  session.deal = options.deal.empty() ? Platform::PinnedDeal(options.seed, 52) : options.deal;
  session.settings = options.settings;
  session.instant = options.instant;
  return session;
}

}  // namespace

// Fills piles 12 to 15, so it needs a table with four cells: pile() throws for a cell number that
// is not in play.
std::map<int, std::vector<std::string>> NoFreeSpace() {
  return {{kCell0, {"KD"}},       {kCell0 + 1, {"KC"}},   {kCell0 + 2, {"KH"}},         {kCell0 + 3, {"KS"}},
          {kColumn0, {"2S"}},     {kColumn0 + 1, {"2H"}}, {kColumn0 + 2, {"2C"}},       {kColumn0 + 3, {"2D"}},
          {kColumn0 + 4, {"3S"}}, {kColumn0 + 5, {"5S"}}, {kColumn0 + 6, {"5C", "4D"}}, {kColumn0 + 7, {"6H"}}};
}

FreecellTable::FreecellTable(FreecellOptions options) : _session(Options(options)) {
  TableAudio::Install(audio);
  const Platform::Status opened = _session.Open();
  // ASSERT macros cannot be used in a constructor, so a failed opening is recorded as a failure
  // and construction goes on.
  if (!opened) ADD_FAILURE() << "the FreeCell table did not open: " << opened.message();
}

FreecellTable::~FreecellTable() = default;

// The cast is to a reference, so a table of another game throws std::bad_cast here instead of
// giving a null.
FreecellCardLogic& FreecellTable::logic() const { return dynamic_cast<FreecellCardLogic&>(*_session.table().logic); }
FreecellGameManager& FreecellTable::manager() const {
  return dynamic_cast<FreecellGameManager&>(*_session.table().manager);
}
FreecellHintManager& FreecellTable::hints() const {
  return dynamic_cast<FreecellHintManager&>(*_session.table().hints);
}
FreecellUndoPerformer& FreecellTable::undo() const {
  return dynamic_cast<FreecellUndoPerformer&>(*_session.table().undo);
}
Deck& FreecellTable::pile(int deckNum) const { return *logic().AllDeckArray.at(static_cast<std::size_t>(deckNum)); }

Card* FreecellTable::card(std::string_view name) const {
  // Matches on the card's number, not on its place in CardsArray; a name that matches no card
  // gives null, which the callers check.
  const int number = CardId(name);
  for (const Platform::Ref<Card>& each : logic().CardsArray)
    if (each->CardNumber == number) return each.Get();
  return nullptr;
}

std::string FreecellTable::Pile(int deckNum) const {
  std::string text;
  for (const Platform::Ref<Card>& each : pile(deckNum).CardsArray)
    text += (text.empty() ? "" : " ") + CardName(each->CardNumber);
  return text;
}

void FreecellTable::Arrange(const std::map<int, std::vector<std::string>>& piles) { ArrangeWithRestUnder(-1, piles); }

void FreecellTable::ArrangeWithRestUnder(int restPile, const std::map<int, std::vector<std::string>>& piles) {
  FreecellCardLogic& rules = logic();
  Deck& stock = *rules.PackDeck;
  for (const Platform::Ref<Deck>& each : rules.AllDeckArray) each->Clear();
  stock.Clear();
  // Every card starts on the stock, so the steps below can take each one from a known pile.
  for (const Platform::Ref<Card>& each : rules.CardsArray) stock.PushCard(*each, false, 1);
  if (restPile >= 0) {
    std::vector<bool> named(52, false);
    for (const auto& [deckNum, cards] : piles)
      for (const std::string& name : cards) named[static_cast<std::size_t>(CardId(name))] = true;
    // The unnamed cards go down first, so cards named for restPile end up on top of them.
    for (const Platform::Ref<Card>& each : rules.CardsArray) {
      if (named[static_cast<std::size_t>(each->CardNumber)]) continue;
      stock.RemoveCard(*each);
      pile(restPile).PushCard(*each, true, 1);
    }
  }
  for (const auto& [deckNum, cards] : piles) {
    for (const std::string& name : cards) {
      Card* moved = card(name);
      // An unknown name ends the arranging here, before the layout and the search for moves.
      ASSERT_NE(moved, nullptr) << name;
      stock.RemoveCard(*moved);
      pile(deckNum).PushCard(*moved, true, 1);
    }
  }
  // Drag state depends on what lies on a card, so it waits until all piles are final; the search
  // for moves comes last for the same reason.
  for (const Platform::Ref<Deck>& each : rules.AllDeckArray) {
    each->UpdateCardsPosition(false);
    each->UpdateDraggableStatus();
  }
  stock.UpdateCardsPosition(false);
  rules.HintManagerComponent.Use().UpdateAvailableForDragCards(false);
}

bool FreecellTable::Drag(std::string_view name, int deckNum) {
  Card* moved = card(name);
  if (moved == nullptr) return false;
  const bool left = _session.DragTo(*moved, _session.DropPoint(pile(deckNum)));
  // Settling before the return lets a test read the piles at once; the result was taken before it.
  _session.Settle();
  return left;
}

void FreecellTable::Tap(std::string_view name) {
  Platform::PointerEventData event;
  if (Card* tapped = card(name)) tapped->OnPointerClick(event);
  _session.Settle();
}

}  // namespace Tessary::Controller::Testing
