#include "hall/screen/daily_ad_diamond_system.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"

namespace Hall {
namespace {

void RaiseUpdate() { ClientFramework::UniEvent::Run<>(ClientFramework::GameEventType::DailyAdDiamondUpdate); }

}  // namespace

DailyAdDiamondSystem& DailyAdDiamondSystem::Instance() {
  static DailyAdDiamondSystem system;
  return system;
}

void DailyAdDiamondSystem::Init(int claimsToday, std::int64_t day) {
  dailyAdDiamondAdCount = claimsToday < 0 ? 0 : claimsToday;
  _day = day;
}

void DailyAdDiamondSystem::Claimed() {
  ++dailyAdDiamondAdCount;
  RaiseUpdate();
}

void DailyAdDiamondSystem::DayChanged(std::int64_t day) {
  if (day <= _day) return;
  _day = day;
  dailyAdDiamondAdCount = 0;
  RaiseUpdate();
}

}  // namespace Hall
