#pragma once
// A Spider table for tests: the real layout, driven through the runner's
// session, with recording sounds. A position is written as piles, a face-
// down card in brackets:
//
//   SpiderTable table({.settings = {.suits = 4}});
//   table.Arrange({{kColumn0, {"[KD]", "8S"}}, {kColumn0 + 1, {"7H"}}});
//   table.Drag("7H", kColumn0);   // the seven onto the eight
//
// The two packs hold every face twice or more, so each name takes a card
// object showing that face under the table's suits that no earlier name
// took. Arrange leaves every pile it does not name empty and takes the
// other cards out of play; an undo, which rebuilds the piles from every
// card object, needs ArrangeWithRestUnder instead.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "tests/engine/table_fakes.h"
#include "tests/variants/support/card_names.h"
#include "variants/runner/table_session.h"
#include "variants/spider/spider_card_logic.h"
#include "variants/spider/spider_deck.h"
#include "variants/spider/spider_game_manager.h"
#include "variants/spider/spider_hint_manager.h"
#include "variants/spider/spider_undo_performer.h"

namespace Tessary::Controller::Testing {

// Pile numbers of a Spider table: foundations, columns, then the stock.
inline constexpr int kFoundation0 = 0;
inline constexpr int kColumn0 = 8;
inline constexpr int kStock = 18;

struct SpiderOptions {
  // Empty: the seeded deal of `seed`.
  std::vector<int> deal;
  std::uint64_t seed = 1;
  Runner::TableSettings settings;
  bool instant = true;
};

// "7S 6S ... AS" style runs: the faces from `high` down to `low` of one suit.
std::vector<std::string> SuitRun(int high, int low, char suit);

class SpiderTable {
 public:
  explicit SpiderTable(SpiderOptions options = {});
  ~SpiderTable();
  SpiderTable(const SpiderTable&) = delete;
  SpiderTable& operator=(const SpiderTable&) = delete;

  Runner::TableSession& session() { return _session; }
  SpiderCardLogic& logic() const;
  SpiderGameManager& manager() const;
  SpiderHintManager& hints() const;
  SpiderUndoPerformer& undo() const;
  SpiderDeck& pile(int deckNum) const;
  // The face-up card in play showing that face, the highest in pile order
  // first; else any card in play showing it; null when none does.
  Card* card(std::string_view name) const;
  // "[KD] 8S 7H": the pile's cards bottom first.
  std::string Pile(int deckNum) const;
  int Score() const { return manager().ScoreCount(); }
  int Steps() const { return manager().StepCount(); }

  // The named piles get these cards (bottom first), every other pile is
  // emptied and the cards not named leave play; then the table lays out
  // and searches its moves.
  void Arrange(const std::map<int, std::vector<std::string>>& piles);
  // The same, with every card the piles do not name laid face down under
  // the cards of `restPile`: all 104 cards stay in play, as an undo needs.
  void ArrangeWithRestUnder(int restPile, const std::map<int, std::vector<std::string>>& piles);
  // Drags the card (and the run above it) onto a pile through its own drag
  // handling; true when it left its pile.
  bool Drag(std::string_view name, int deckNum);
  void Tap(std::string_view name);
  // A tap on the stock's top card (or on the empty stock).
  void TapStock();
  void Undo() { undo().Undo(false); }

  FakeAudio audio;

 private:
  void Lay(int restPile, const std::map<int, std::vector<std::string>>& piles);

  Runner::TableSession _session;
};

}  // namespace Tessary::Controller::Testing
