/*
 * Provides the link behaviour used when no feature has been installed, as one static object that
 * keeps no state. HallFeatureLinks also calls it for event logging and the clubs lock, so a change
 * here reaches the installed features as well.
 */
#include "hall/screen/hall_screen_links.h"

#include "hall/analytics/analytics_sdk.h"
#include "hall/analytics/sdk_manager.h"
#include "hall/login/account/ui_account_panels.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class DefaultLinks final : public IHallScreenLinks {
 public:
  void PlayClickSound() override {}
  void LogEvent(const std::string& name) override {
    // Without an analytics SDK the event is dropped silently.
    if (IAnalyticsSDK* analytics = SDKManager::Analytics()) analytics->LogEvent(name, "");
  }
  // Until the hall menu comes, its button opens the account dialog, the
  // menu's first entry.
  void OpenMenu() override {
    using ClientFramework::UIManager;
    // Without a UI manager the tap does nothing.
    if (UIManager::HasInstance()) (void)UIManager::Instance()->ShowUI<UIAccountNewPanel>(ClientFramework::UIType::UIAccountNew);
  }
  void OpenProfile() override { Platform::Log::Info("HallPanel", "the profile is not in this build"); }
  bool ClubsUnlocked() override { return false; }
};

}  // namespace

IHallScreenLinks& IHallScreenLinks::Fallback() {
  static DefaultLinks links;
  return links;
}

}  // namespace Hall
