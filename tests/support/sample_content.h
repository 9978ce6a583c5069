#pragma once
// A small authored content folder (app settings, secrets, a pack list and
// package folders) for tests that pack, serve and patch.

#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace TestSupport {

// The settings of every sample: the content server is whatever `hostServer`
// says, the app's path parts are "fennic"/"ostrel", More is "Test".
inline std::string SampleAppSettings(const std::string& hostServer = "http://127.0.0.1:9/content",
                                     const std::string& backupFile = "http://127.0.0.1:9/content/Vellmar/game_url.txt",
                                     const std::string& allowList = R"(["127.0.0.1", "localhost", "::1"])") {
  return R"({
  "CDN_CompanyAccount": "fennic", "CDN_AppName": "ostrel", "More": "Test",
  "GamePackageName": "OstrelPackage", "TextureAlphaReduce": 0,
  "MediationKey": "k", "InterstitialAdUnitId": "i", "RewardVideoAdUnitId": "r", "AppGame": 2,
  "ServiceEmails": "", "TermsOfUse": "", "PrivacyPolicy": "", "Domain": "http://127.0.0.1:9/",
  "AppId": "test", "AppName": "Test", "UrlPrefix": "",
  "GameServerUrl": "http://127.0.0.1:9/", "TestServerUrl": "http://127.0.0.1:9/",
  "ReleaseContentServer": ")" + hostServer + R"(", "LocalContentServer": ")" + hostServer + R"(",
  "FallbackBackupFileUrl": ")" + backupFile + R"(",
  "BackupHostAllowList": )" + allowList + R"(
})";
}

inline const char* SampleSecrets() {
  return R"({"PublicKey": "0123456789abcdef", "Iv": "fedcba9876543210", "UploadUserName": "u",
             "UploadUserToken": "0123456789abcdef", "AccountDeleteCode": ""})";
}

// Writes app/, packages/packages.json and one folder per package below
// `folder`. `packages` maps a package name to its files (path -> bytes).
inline void WriteSampleContent(const TempFolder& folder,
                               const std::map<std::string, std::map<std::string, std::string>>& packages,
                               unsigned fileOffset = 32, const std::string& appSettings = SampleAppSettings()) {
  folder.Write("app/AppSettings.json", appSettings);
  folder.Write("app/secrets.json", SampleSecrets());
  std::string list = "{ \"FileOffset\": " + std::to_string(fileOffset) + ", \"Packages\": [";
  bool first = true;
  for (const auto& [name, files] : packages) {
    list += (first ? "" : ",") + std::string("{\"Name\": \"") + name + "\", \"Folder\": \"" + name + "\"}";
    first = false;
    for (const auto& [file, bytes] : files) folder.Write("packages/" + name + "/" + file, bytes);
  }
  folder.Write("packages/packages.json", list + "] }");
}

}  // namespace TestSupport
