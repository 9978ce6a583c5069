/*
 * Checks a deal order in one pass and stops at the first fault found.
 */
#include "engine/controller/cards/deal_order.h"

#include <string>

namespace Tessary::Controller {

Platform::Status CheckDealOrder(const std::vector<int>& numbers, int count) {
  using Platform::Status;
  if (static_cast<int>(numbers.size()) != count)
    return Status::Fail(std::to_string(numbers.size()) + " card numbers, expected " + std::to_string(count));
  // Holds the position where each number was first seen, -1 meaning not yet.
  std::vector<int> seenAt(static_cast<std::size_t>(count), -1);
  for (int i = 0; i < count; ++i) {
    const int number = numbers[static_cast<std::size_t>(i)];
    if (number < 0 || number >= count)
      return Status::Fail("card number " + std::to_string(number) + " at position " + std::to_string(i) +
                          " is out of range");
    int& first = seenAt[static_cast<std::size_t>(number)];
    // With the size equal to count, no repeats and no number out of range, none can be absent, so
    // no separate search is needed.
    if (first >= 0)
      return Status::Fail("card number " + std::to_string(number) + " at positions " + std::to_string(first) +
                          " and " + std::to_string(i));
    first = i;
  }
  return Status::Ok();
}

}  // namespace Tessary::Controller
