#pragma once
// Cards written as short strings in the variants' tests: "AS" -> 0,
// "KS" -> 12, "AH" -> 13, "10D" -> 48; -1 for anything else.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Tessary::Controller::Testing {

inline int CardNumberOfName(std::string_view card) {
  if (card.empty()) return -1;
  const std::string_view suits = "SHCD";
  const std::string_view ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const std::string_view rank = card.substr(0, card.size() - 1);
  const auto suit = suits.find(card.back());
  const auto found = std::find(std::begin(ranks), std::end(ranks), rank);
  if (suit == std::string_view::npos || found == std::end(ranks)) return -1;
  return static_cast<int>(suit) * 13 + static_cast<int>(found - std::begin(ranks));
}

}  // namespace Tessary::Controller::Testing
