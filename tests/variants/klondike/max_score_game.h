#pragma once
// A complete one-card-draw game that reaches the Klondike score bound:
// every card earns its column payment before it goes up, three undos each
// replay a foundation payment, and no time passes. The deal builds four
// descending chains (spades-hearts twice, clubs-diamonds twice) in the
// columns from the stock's high cards and the columns' low ones.

#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {

Deal MaxScoreDeal();

// Plays the deal on `table` (one-card draw, auto-complete off) up to the
// last card; returns false (with a test failure) when a move is refused.
bool PlayAllButTheLastCard(KlondikeTable& table);
// The last foundation move: the win.
bool PlayTheLastCard(KlondikeTable& table);

}  // namespace Tessary::Controller::Testing
