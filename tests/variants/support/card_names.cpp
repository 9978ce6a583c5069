/*
 * Converts between card names and the numbers 0 to 51, 13 to a suit. Both directions index the
 * same two tables, so their order fixes the numbering.
 */
#include "tests/variants/support/card_names.h"

#include <algorithm>
#include <array>

namespace Tessary::Controller::Testing {

namespace {

constexpr std::string_view kSuits = "SHCD";
constexpr std::array<std::string_view, 13> kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

}  // namespace

int CardId(std::string_view name) {
  if (name.size() < 2) return -1;
  const std::size_t suit = kSuits.find(name.back());
  // The suit is the last character and the rank is all before it, which lets "10C" work: 2 * 13 +
  // 9 = 35.
  const std::string_view rank = name.substr(0, name.size() - 1);
  const auto found = std::find(kRanks.begin(), kRanks.end(), rank);
  if (suit == std::string_view::npos || found == kRanks.end()) return -1;
  return static_cast<int>(suit) * 13 + static_cast<int>(found - kRanks.begin());
}

std::string CardName(int number) {
  if (number < 0 || number >= 52) return "?";
  return std::string(kRanks[static_cast<std::size_t>(number % 13)]) + kSuits[static_cast<std::size_t>(number / 13)];
}

}  // namespace Tessary::Controller::Testing
