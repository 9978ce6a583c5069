#include "hall/screen/daily_ad_diamond_system.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/userdata/data_manager.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

void RaiseUpdate() { UniEvent::Run<>(GameEventType::DailyAdDiamondUpdate); }

}  // namespace

DailyAdDiamondSystem& DailyAdDiamondSystem::Instance() {
  static DailyAdDiamondSystem system;
  return system;
}

void DailyAdDiamondSystem::Init() {
  const auto listener = Callback<bool>::Bind<&DailyAdDiamondSystem::HandleGameDay>(this);
  (void)UniEvent::RemoveListener<bool>(GameEventType::GameDay, listener);
  (void)UniEvent::AddListener<bool>(GameEventType::GameDay, listener);
}

bool DailyAdDiamondSystem::IsFree() const { return DataManager::Instance().DailyAdDiamondAdCount() <= 0; }

void DailyAdDiamondSystem::Claimed() {
  DataManager& data = DataManager::Instance();
  data.SetDailyAdDiamondAdCount(data.DailyAdDiamondAdCount() + 1);
  data.SaveData();
  RaiseUpdate();
}

void DailyAdDiamondSystem::HandleGameDay(bool newDay) {
  if (!newDay) return;
  DataManager::Instance().SetDailyAdDiamondAdCount(0);
  RaiseUpdate();
}

}  // namespace Hall
