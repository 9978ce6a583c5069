#pragma once
// What every Klondike or TriPeaks table must be after any input, however
// quick: the checks the glide and property tests run after each step.

#include <string>
#include <string_view>

#include "variants/runner/table_session.h"

namespace Tessary::Runner::Testing {

// A session on the real layout of `variant` ("klondike", "tripeaks"),
// dealt from the pinned generator's `seed`, glides running at their own
// speed; `settle` as SessionOptions::settle.
SessionOptions SeededTable(std::string_view variant, int seed, bool settle);

// Empty when the table is legal, else every fault found, one a line:
//  - the variant's card numbers each on exactly one pile, every card object
//    on one pile, each showing the suit, rank and colour of its number;
//  - face-down cards only where the rules allow them (the stock, a
//    column's lower cards, a TriPeaks layout) and a column's top face up;
//  - each foundation one suit, ace upwards;
//  - with `atRest`, every card where its pile lays it out.
std::string TableFaults(TableSession& session, bool atRest);

// Each pile's card numbers and faces, bottom first: two tables with the
// same text hold the same cards the same way up, wherever they are drawn.
std::string PilesText(const TableSession& session);

// Nothing glides or moves: no tween, no glide, no completion.
bool AtRest(TableSession& session);

}  // namespace Tessary::Runner::Testing
