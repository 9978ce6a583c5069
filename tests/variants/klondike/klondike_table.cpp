/*
 * Builds Klondike deals from a few named cards and plays them on a real table session for the
 * tests. A Deal holds a card number for each of the 52 card objects, with -1 where the test does
 * not care, and CardNumbers() fills those gaps before the session opens. KlondikeTable then finds
 * cards by name and piles by number, and sends drags and taps through the session. Its moves
 * settle the session before they return, so a test can check piles and score straight afterwards.
 */
#include "tests/variants/klondike/klondike_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/paths.h"
#include "variants/klondike/klondike_runner_variant.h"

namespace Tessary::Controller::Testing {

namespace {

// The card object of the k-th card from the bottom of column c.
int ColumnObject(int column, int k) { return 51 - column * (column + 1) / 2 - k; }

// Called from the initialiser of _session, so the variant is registered and the content path set
// before the session is constructed.
Runner::SessionOptions Options(std::vector<int> deal, const TableOptions& options) {
  Runner::RegisterKlondikeRunnerVariant();
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  Runner::SessionOptions session;
  session.variant = "klondike";
  session.rule = options.rule;
  session.deal = std::move(deal);
  session.instant = options.instant;
  session.tutorial = options.tutorial;
  return session;
}

}  // namespace

std::array<int, 52> Deal::Unset() {
  std::array<int, 52> objects;
  objects.fill(-1);
  return objects;
}

// Columns use objects 51 down to 24: column 1 holds 50 and 49, bottom first, and column 6 ends at
// 51 - 21 - 6 = 24. Names beyond the column's height are dropped, and a shorter list leaves the
// upper cards unset.
Deal& Deal::Column(int column, std::vector<std::string> bottomFirst) {
  for (std::size_t k = 0; k < bottomFirst.size() && static_cast<int>(k) <= column; ++k)
    _objects[static_cast<std::size_t>(ColumnObject(column, static_cast<int>(k)))] = CardId(bottomFirst[k]);
  return *this;
}

Deal& Deal::Stock(std::vector<std::string> bottomFirst) {
  for (std::size_t k = 0; k < bottomFirst.size() && k < 24; ++k) _objects[k] = CardId(bottomFirst[k]);
  return *this;
}

// Object 23 is the top of the stock, so the first name goes there, the second to 22 and so on
// down.
Deal& Deal::StockDrawOrder(std::vector<std::string> firstDrawn) {
  for (std::size_t k = 0; k < firstDrawn.size() && k < 24; ++k) _objects[23 - k] = CardId(firstDrawn[k]);
  return *this;
}

// A repeated or impossible card records a test failure, but the list is still returned.
std::vector<int> Deal::CardNumbers() const {
  std::vector<int> deal(_objects.begin(), _objects.end());
  std::vector<bool> used(52, false);
  for (int number : _objects) {
    if (number < 0) continue;
    if (number >= 52 || used[static_cast<std::size_t>(number)])
      ADD_FAILURE() << "the test deal names " << CardName(number) << " twice or a card that does not exist";
    else
      used[static_cast<std::size_t>(number)] = true;
  }
  // Gaps take the unused numbers in rising order from object 0. With only QH (24) named, in column
  // 0, objects 0 to 23 keep their own numbers and object 24 gets 25. Each named card uses up at
  // most one number, so the search cannot run past 51.
  int next = 0;
  for (int& number : deal) {
    if (number >= 0) continue;
    while (used[static_cast<std::size_t>(next)]) ++next;
    number = next;
    used[static_cast<std::size_t>(next)] = true;
  }
  return deal;
}

KlondikeTable::KlondikeTable(const Deal& deal, TableOptions options) : KlondikeTable(deal.CardNumbers(), options) {}

KlondikeTable::KlondikeTable(std::vector<int> deal, TableOptions options)
    : _session(Options(std::move(deal), options)) {
  TableAudio::Install(audio);
  _session.hall().AutoComplete = options.autoComplete;
  _opened = _session.Open();
  // Tests of a refused deal pass expectOpen = false and read the status from opened().
  if (!_opened && options.expectOpen) ADD_FAILURE() << "the Klondike table did not open: " << _opened.message();
}

KlondikeTable::~KlondikeTable() = default;

// Casting to a reference throws std::bad_cast if the session's table holds another type.
KlondikeCardLogic& KlondikeTable::logic() const { return dynamic_cast<KlondikeCardLogic&>(*_session.table().logic); }
KlondikeGameManager& KlondikeTable::manager() const {
  return dynamic_cast<KlondikeGameManager&>(*_session.table().manager);
}
KlondikeHintManager& KlondikeTable::hints() const { return dynamic_cast<KlondikeHintManager&>(*_session.table().hints); }
KlondikeUndoPerformer& KlondikeTable::undo() const {
  return dynamic_cast<KlondikeUndoPerformer&>(*_session.table().undo);
}
Deck& KlondikeTable::pile(int deckNum) const { return *logic().AllDeckArray.at(static_cast<std::size_t>(deckNum)); }
int KlondikeTable::Score() const { return manager().ScoreCount(); }

// Matches the number a card shows, not its place in the array, which depends on the deal.
Card* KlondikeTable::card(std::string_view name) const {
  const int number = CardId(name);
  for (const Platform::Ref<Card>& each : logic().CardsArray)
    if (each->CardNumber == number) return each.Get();
  return nullptr;
}

// Bottom card first, with brackets around any card whose status is not 1; an empty pile gives an
// empty string.
std::string KlondikeTable::Pile(int deckNum) const {
  std::string text;
  for (const Platform::Ref<Card>& each : pile(deckNum).CardsArray) {
    if (!text.empty()) text += ' ';
    const std::string name = CardName(each->CardNumber);
    text += each->CardStatus == 1 ? name : "[" + name + "]";
  }
  return text;
}

// False means either that no card has this name or that the drag did not take.
bool KlondikeTable::Drag(std::string_view name, int deckNum) {
  Card* moved = card(name);
  if (moved == nullptr) return false;
  const bool left = _session.DragTo(*moved, _session.DropPoint(pile(deckNum)));
  _session.Settle();
  return left;
}

// The top card takes the click while the stock has cards; the pile itself takes it once empty,
// which is how a recycle is reached.
void KlondikeTable::TapStock() {
  Deck& stock = *logic().PackDeck;
  Platform::PointerEventData event;
  if (Card* top = stock.GetTopCard())
    top->OnPointerClick(event);
  else
    stock.OnPointerClick(event);
  _session.Settle();
}

// Only the top of the waste counts, so with three-card draws a card that stays covered gives
// false. The limit of 60 taps covers two one-card passes of 24 draws and a recycle each.
bool KlondikeTable::DrawUntilOnWaste(std::string_view name) {
  const int number = CardId(name);
  for (int taps = 0; taps < 60; ++taps) {
    const Card* top = pile(kWaste).GetTopCard();
    if (top != nullptr && top->CardNumber == number) return true;
    TapStock();
  }
  return false;
}

void KlondikeTable::Tap(std::string_view name) {
  Platform::PointerEventData event;
  if (Card* tapped = card(name)) tapped->OnPointerClick(event);
  _session.Settle();
}

}  // namespace Tessary::Controller::Testing
