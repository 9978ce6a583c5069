#pragma once
// The hall's copy of the build configuration, taken once from the
// framework's when the hall's boot object starts, so hall code reads one
// place whatever the framework does later.

#include <string>

#include "framework/settings/app_configs.h"

namespace Hall {

class AppConfigs {
 public:
  static constexpr ClientFramework::SelfScreenOrientation ScreenOrientation =
      ClientFramework::SelfScreenOrientation::Portrait;

  static void CopyFromFramework();

  static inline ClientFramework::EGame Game = ClientFramework::EGame::Ostrel;
  static inline bool IsInternalTesting = false;
  static inline ClientFramework::EUrlMode UrlMode = ClientFramework::EUrlMode::Local;
  static inline std::string MediationKey;
  static inline std::string InterstitialAdUnitId;
  static inline std::string RewardVideoAdUnitId;
  static inline std::string ServiceEmails;
  static inline std::string TermsOfUse;
  static inline std::string PrivacyPolicy;
  static inline std::string Domain;
  static inline std::string AppId;
  static inline std::string AppName;
  static inline std::string UrlPrefix;
};

}  // namespace Hall
