/*
 * Copies the framework's settings into the hall's static fields; code that reads them before this
 * runs sees the header's defaults, such as EUrlMode::Local and empty texts, and ScreenOrientation
 * is a constant that is not copied.
 */
#include "hall/boot/hall_app_configs.h"

namespace Hall {

void AppConfigs::CopyFromFramework() {
  using Framework = ClientFramework::AppConfigs;
  Game = Framework::Game();
  IsInternalTesting = Framework::IsInternalTesting();
  UrlMode = Framework::UrlMode();
  MediationKey = Framework::MediationKey();
  InterstitialAdUnitId = Framework::InterstitialAdUnitId();
  RewardVideoAdUnitId = Framework::RewardVideoAdUnitId();
  ServiceEmails = Framework::ServiceEmails();
  TermsOfUse = Framework::TermsOfUse();
  PrivacyPolicy = Framework::PrivacyPolicy();
  Domain = Framework::Domain();
  AppId = Framework::AppId();
  AppName = Framework::AppName();
  UrlPrefix = Framework::UrlPrefix();
}

}  // namespace Hall
