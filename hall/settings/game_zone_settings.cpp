// The settings entry points of the hall zone: the in-game settings dialog,
// how to play, the legal links and the support e-mail.

#include <string>

#include "framework/event_ids.h"
#include "framework/settings/app_configs.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "framework/uni_event.h"
#include "hall/settings/settings_links.h"
#include "hall/settings/support_email.h"
#include "hall/settings/ui_settings_in_game_panel.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_zone.h"
#include "platform/core/app_version.h"
#include "platform/core/log.h"
#include "platform/core/url_opener.h"
#include "protocol/device/device_tools.h"

namespace Hall {

namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// The desktop client is a device build: the app goes to the background
// before the browser or mail program comes up.
void OpenOutside(EApplicationPauseType pauseType, const std::string& url) {
  UniEvent::Run<int>(GameEventType::OnApplicationPauseType, static_cast<int>(pauseType));
  (void)Platform::UrlOpener::Current().Open(url);
}

}  // namespace

void GameZone::ShowSettingsInGame(bool isGuide, bool hasTime) {
  UniEvent::Run<bool>(GameEventType::GamePause, true);
  if (!ClientFramework::UIManager::HasInstance()) {
    Platform::Log::Warning("[GameZone]", "no panel manager: the in-game settings cannot show");
    return;
  }
  auto* panel = ClientFramework::UIManager::Instance()->ShowUI<UISettingsInGamePanel>(
      ClientFramework::UIType::UISettingsInGame);
  if (panel != nullptr) panel->SetNoviceGuide(isGuide, hasTime);
}

void GameZone::ShowHowPlay(bool isFromHall) { SettingsLinks::Get().ShowHowPlay(isFromHall); }

void GameZone::ClickTermsOfUse() {
  OpenOutside(EApplicationPauseType::OpenUrl, ClientFramework::AppConfigs::TermsOfUse());
}

void GameZone::ClickPrivacyPolicy() {
  OpenOutside(EApplicationPauseType::OpenUrl, ClientFramework::AppConfigs::PrivacyPolicy());
}

std::string GameZone::GameServiceAddress() {
  // Kept once built, and built again when what it names changes (another
  // account signed in), so the mail never names the wrong player.
  static SupportEmailFacts keptFacts;
  static std::string kept;
  SupportEmailFacts facts{ClientFramework::AppConfigs::ServiceEmails(), ClientFramework::AppConfigs::AppName(),
                          std::to_string(UserInfo::Instance().HasSelfData() ? UserInfo::Instance().UserId() : 0),
                          std::string(Platform::AppVersion()), Protocol::DeviceTools::OperatingSystem()};
  const auto same = [](const SupportEmailFacts& a, const SupportEmailFacts& b) {
    return a.serviceEmails == b.serviceEmails && a.appName == b.appName && a.userId == b.userId &&
           a.appVersion == b.appVersion && a.system == b.system;
  };
  if (kept.empty() || !same(facts, keptFacts)) {
    kept = SupportEmailAddress(facts);
    keptFacts = std::move(facts);
  }
  return kept;
}

void GameZone::ClickGameService() { OpenOutside(EApplicationPauseType::ContactUs, GameServiceAddress()); }

}  // namespace Hall
