#pragma once
// The framework's view of the build configuration: the launcher's build
// settings and the built-in AppSettings record, read once at start.

#include <string>

#include "framework/settings/app_settings.h"
#include "framework/settings/secrets.h"
#include "platform/core/result.h"

namespace ClientFramework {

// Which server set the client talks to.
enum class EUrlMode { Local = 0, Test = 1, Product = 2 };

enum class SelfScreenOrientation { Landscape = 1, Portrait = 2 };

class AppConfigs {
 public:
  static constexpr bool HallWithSmallGame = false;
  static constexpr SelfScreenOrientation ScreenOrientation = SelfScreenOrientation::Portrait;

  // Stores the two build settings and loads app/AppSettings.json and
  // app/secrets.json from the shipped content folder (Platform::Paths). A missing or malformed file is an error naming the
  // file and the field; the previous values stay as they were.
  static Platform::Status Init(bool isInternalTesting, EUrlMode urlMode);

  // Command-line overrides of the addresses read from the settings.
  // `--content URL`: the content-server base, and the only backup place: the
  // backup address file is looked for on that server and may name only its host.
  static void OverrideContentServer(const std::string& hostServer);
  // `--server URL`: the game-server base and the event-report `Domain`.
  static void OverrideGameServer(const std::string& baseUrl);
  // Both flags, either possibly empty (kept from the settings). A game
  // server alone brings its content server along, URL + "content": the
  // reference server serves both on one port.
  static void OverrideServers(const std::string& gameServer, const std::string& contentServer);

  static bool IsInternalTesting() { return _isInternalTesting; }
  static EUrlMode UrlMode() { return _urlMode; }
  static const AppSettings& appSettings() { return _appSettings; }
  static const Secrets& secrets() { return _secrets; }

  static const std::string& CDN_CompanyAccount() { return _appSettings.CDN_CompanyAccount; }
  static const std::string& CDN_AppName() { return _appSettings.CDN_AppName; }
  static const std::string& MORE() { return _appSettings.More; }
  static const std::string& MediationKey() { return _appSettings.MediationKey; }
  static const std::string& InterstitialAdUnitId() { return _appSettings.InterstitialAdUnitId; }
  static const std::string& RewardVideoAdUnitId() { return _appSettings.RewardVideoAdUnitId; }
  static EGame Game() { return _appSettings.AppGame; }
  static const std::string& ServiceEmails() { return _appSettings.ServiceEmails; }
  static const std::string& TermsOfUse() { return _appSettings.TermsOfUse; }
  static const std::string& PrivacyPolicy() { return _appSettings.PrivacyPolicy; }
  static const std::string& Domain() { return _appSettings.Domain; }
  static const std::string& AppId() { return _appSettings.AppId; }
  static const std::string& AppName() { return _appSettings.AppName; }
  static const std::string& UrlPrefix() { return _appSettings.UrlPrefix; }

  // Replaces the records directly; for tests and tools that build their own.
  static void Set(bool isInternalTesting, EUrlMode urlMode, AppSettings settings, Secrets secrets);

 private:
  static inline bool _isInternalTesting = false;
  static inline EUrlMode _urlMode = EUrlMode::Local;
  static inline AppSettings _appSettings;
  static inline Secrets _secrets;
};

}  // namespace ClientFramework
