#pragma once
// Fixed names the framework and the launcher share: stored-preference keys of
// the content-server addresses, the boot entry, the patching panel's id and
// the two packages the launcher itself loads.

#include <string>
#include <string_view>

#include "framework/settings/app_configs.h"

namespace ClientFramework {

struct ClientFrameworkConfig {
  static constexpr std::string_view BankupsTxtKey = "bankupstxt";
  static constexpr std::string_view BundleUrlKey = "bundleurl";
  static constexpr std::string_view ServerUrlKey = "serverurl";
  static constexpr std::string_view GameEntry = "GameEntry";
  static constexpr int UIPanel_Patching = 1;

  static std::string Package_Pre() { return "PrePackage_" + AppConfigs::MORE(); }
  static std::string Package_Hall() { return "HallPackage_" + AppConfigs::MORE(); }

  // Names of the diagnostic switches (Platform::Log::Switch), all off.
  static constexpr std::string_view DEBUG = "DEBUG";
  static constexpr std::string_view DEBUG_PATCH = "DEBUG_PATCH";
  static constexpr std::string_view DEBUG_HTTP = "DEBUG_HTTP";
  static constexpr std::string_view DEBUG_AD = "DEBUG_AD";
  static constexpr std::string_view DEBUG_FENNIC = "DEBUG_FENNIC";
  static constexpr std::string_view DEBUG_SDK = "DEBUG_SDK";
  static constexpr std::string_view DEBUG_WEBVIEW = "DEBUG_WEBVIEW";
  static constexpr std::string_view DEBUG_GPS = "DEBUG_GPS";
  static constexpr std::string_view DEBUG_ATTRIBUTION = "DEBUG_ATTRIBUTION";
  static constexpr std::string_view DEBUG_SOCIAL = "DEBUG_SOCIAL";
  static constexpr std::string_view DEBUG_ANALYTICS = "DEBUG_ANALYTICS";
};

}  // namespace ClientFramework
