#pragma once
// Whether today's free diamonds are still to claim: the count of claims made
// this server day, reset when the day changes. The gifts tab's red dot and
// the free-diamonds entry read IsFree.

#include <cstdint>

namespace Hall {

class DailyAdDiamondSystem {
 public:
  static DailyAdDiamondSystem& Instance();

  // `claimsToday` as the user record holds them for server day `day`.
  void Init(int claimsToday, std::int64_t day);
  bool IsFree() const { return dailyAdDiamondAdCount == 0; }
  // A claim the server paid; raises DailyAdDiamondUpdate.
  void Claimed();
  // A later server day starts with the free claim again (DailyAdDiamondUpdate).
  void DayChanged(std::int64_t day);
  int Count() const { return dailyAdDiamondAdCount; }

 private:
  int dailyAdDiamondAdCount = 0;
  std::int64_t _day = 0;
};

}  // namespace Hall
