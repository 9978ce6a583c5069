#pragma once
// A FreeCell table for tests: the real layout, driven through the runner's
// session, with recording sounds. A position is written as piles:
//
//   FreecellTable table;
//   table.Arrange({{kColumn0, {"8S", "7H"}}, {kColumn0 + 1, {"9D"}}});
//   table.Drag("8S", kColumn0 + 1);   // the run 8S 7H onto the nine
//
// Arrange leaves every pile it does not name empty and parks the other
// cards, out of play, on the stock; an undo, which rebuilds the piles from
// every card object, needs ArrangeWithRestUnder instead.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "tests/engine/table_fakes.h"
#include "tests/variants/support/card_names.h"
#include "variants/freecell/freecell_card_logic.h"
#include "variants/freecell/freecell_game_manager.h"
#include "variants/freecell/freecell_hint_manager.h"
#include "variants/freecell/freecell_undo_performer.h"
#include "variants/runner/table_session.h"

namespace Tessary::Controller::Testing {

// Pile numbers of a FreeCell table: foundations, columns, then the cells in play.
inline constexpr int kFoundation0 = 0;
inline constexpr int kColumn0 = 4;
inline constexpr int kCell0 = 12;

struct FreecellOptions {
  // Empty: the seeded deal of `seed`.
  std::vector<int> deal;
  std::uint64_t seed = 1;
  Runner::TableSettings settings;
  bool instant = true;
};

// Every cell taken and no column empty; column 6 ends 5C 4D (a run of two),
// column 7 holds 6H and column 5 holds 5S.
std::map<int, std::vector<std::string>> NoFreeSpace();

class FreecellTable {
 public:
  explicit FreecellTable(FreecellOptions options = {});
  ~FreecellTable();
  FreecellTable(const FreecellTable&) = delete;
  FreecellTable& operator=(const FreecellTable&) = delete;

  Runner::TableSession& session() { return _session; }
  FreecellCardLogic& logic() const;
  FreecellGameManager& manager() const;
  FreecellHintManager& hints() const;
  FreecellUndoPerformer& undo() const;
  Deck& pile(int deckNum) const;
  Card* card(std::string_view name) const;
  // "8S 7H": the pile's cards bottom first.
  std::string Pile(int deckNum) const;
  int Score() const { return manager().ScoreCount(); }

  // The named piles get these cards (bottom first), every other pile in
  // play is emptied; then the table lays out and searches its moves.
  void Arrange(const std::map<int, std::vector<std::string>>& piles);
  // The same, with every card the piles do not name laid under the cards
  // of `restPile`: all 52 cards stay in play, as an undo needs.
  void ArrangeWithRestUnder(int restPile, const std::map<int, std::vector<std::string>>& piles);
  // Drags the card (and the run above it) onto a pile through its own drag
  // handling; true when it left its pile.
  bool Drag(std::string_view name, int deckNum);
  void Tap(std::string_view name);
  void Undo() { undo().Undo(false); }

  FakeAudio audio;

 private:
  Runner::TableSession _session;
};

}  // namespace Tessary::Controller::Testing
