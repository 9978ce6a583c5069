#pragma once
// What makes a deal order (element i: the card number card object i shows)
// one the table can play: exactly `count` numbers, each of 0 .. count - 1
// once. Deals from outside and saved games are both checked with it.

#include <vector>

#include "platform/core/result.h"

namespace Tessary::Controller {

// Ok, or a failure whose message says what is wrong ("card number 7 at
// positions 7 and 40").
Platform::Status CheckDealOrder(const std::vector<int>& numbers, int count);

}  // namespace Tessary::Controller
