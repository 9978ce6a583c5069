#pragma once
// Tenths of a diamond won on the device, kept in the game-data record
// ("diamondDecimal", 0-9) until they make whole diamonds.

#include <string>

namespace Hall {

class DataManager;

class DiamondDecimalData {
 public:
  static constexpr int Max = 10;

  // small = stored tenths + value; every 10 of it is one whole diamond in
  // `big`; the rest (0-9) is stored. Neither saves nor credits: the caller
  // credits `big` diamonds. A negative value is refused (logged, nothing
  // changes, big 0), as tenths are never spent.
  static void Add(int value, int& big, int& small);
  static void Add(DataManager& data, int value, int& big, int& small);

  // The stored tenths as a fraction text: 5 -> "0.5", empty for none.
  static std::string DataString();
  static std::string DataString(const DataManager& data);
};

}  // namespace Hall
