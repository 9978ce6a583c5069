#pragma once
// A Klondike table for tests: the real layout, driven through the runner's
// session, with recording sounds and a deal written as piles.
//
//   KlondikeTable table(Deal().Column(0, {"AD"}).Column(1, {"5C", "2D"}));
//   table.Drag("2D", 0);   // the two of diamonds onto foundation 0
//
// Cards are short strings: rank (A, 2-10, J, Q, K) and suit (S, H, C, D).

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "tests/engine/table_fakes.h"
#include "tests/variants/support/card_names.h"
#include "variants/klondike/klondike_card_logic.h"
#include "variants/klondike/klondike_game_manager.h"
#include "variants/klondike/klondike_hint_manager.h"
#include "variants/klondike/klondike_undo_performer.h"
#include "variants/runner/table_session.h"

namespace Tessary::Controller::Testing {

// Pile numbers of the Klondike table.
inline constexpr int kFoundation0 = 0;
inline constexpr int kColumn0 = 4;
inline constexpr int kWaste = 11;
inline constexpr int kStock = 12;

// A deal written as the piles it makes: column c gets c + 1 cards, the
// stock 24 (bottom first in both). Cards not placed fill the rest in
// ascending order, so any partial description is a whole deal.
class Deal {
 public:
  Deal& Column(int column, std::vector<std::string> bottomFirst);
  // The stock's cards from the bottom; the last is drawn first.
  Deal& Stock(std::vector<std::string> bottomFirst);
  // The stock's top cards in the order they are drawn.
  Deal& StockDrawOrder(std::vector<std::string> firstDrawn);
  // Element i: the card number card object i is dealt.
  std::vector<int> CardNumbers() const;

 private:
  // By card object; -1 where the deal says nothing.
  std::array<int, 52> _objects = Unset();
  static std::array<int, 52> Unset();
};

struct TableOptions {
  std::string rule = "three";
  bool instant = true;
  bool autoComplete = true;
  bool tutorial = false;
  // A table that does not open fails the test unless this is false.
  bool expectOpen = true;
};

class KlondikeTable {
 public:
  explicit KlondikeTable(const Deal& deal, TableOptions options = {});
  explicit KlondikeTable(std::vector<int> deal, TableOptions options = {});
  ~KlondikeTable();
  KlondikeTable(const KlondikeTable&) = delete;
  KlondikeTable& operator=(const KlondikeTable&) = delete;

  Runner::TableSession& session() { return _session; }
  const Platform::Status& opened() const { return _opened; }
  KlondikeCardLogic& logic() const;
  KlondikeGameManager& manager() const;
  KlondikeHintManager& hints() const;
  KlondikeUndoPerformer& undo() const;
  Deck& pile(int deckNum) const;
  // The card object that shows this card now (null when none does).
  Card* card(std::string_view name) const;
  // "AD 5C 2D": the pile's cards bottom first; face-down ones in brackets.
  std::string Pile(int deckNum) const;
  int Score() const;

  // Drags the card (and the run above it) onto a pile through its own drag
  // handling; true when it left its pile.
  bool Drag(std::string_view name, int deckNum);
  // Taps the stock (its top card, or the empty pile).
  void TapStock();
  // Taps the stock until `name` is the waste's top card.
  bool DrawUntilOnWaste(std::string_view name);
  // Taps a card as a person would (tap-to-place for cards on playing piles).
  void Tap(std::string_view name);
  void Undo() { undo().Undo(false); }
  // Frames for that many seconds of match time.
  void Seconds(double seconds) { _session.RunFor(seconds); }

  FakeAudio audio;

 private:
  Runner::TableSession _session;
  Platform::Status _opened = Platform::Status::Ok();
};

}  // namespace Tessary::Controller::Testing
