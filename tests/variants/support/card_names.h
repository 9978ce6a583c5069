#pragma once
// Cards as tests write them: rank (A, 2-10, J, Q, K) then suit (S, H, C, D),
// so "10H" is card number 22 (suit 1, rank 10).

#include <string>
#include <string_view>

namespace Tessary::Controller::Testing {

// The card number of "QH", "10S" and the like; -1 for anything else.
int CardId(std::string_view name);
// "QH" for card number 24; "?" outside 0-51.
std::string CardName(int number);

}  // namespace Tessary::Controller::Testing
