#pragma once
// Puts settings in force the way boot does (AppConfigs, then the endpoint
// table), and the development message key and vector the tests share.

#include <string>

#include "framework/settings/app_configs.h"
#include "protocol/endpoints/fennic_url.h"

namespace ProtocolTesting {

inline constexpr const char* kKey = "fennic-dev-key16";
inline constexpr const char* kIv = "fennic-dev-iv-16";

inline ClientFramework::Secrets DevSecrets() {
  ClientFramework::Secrets secrets;
  secrets.PublicKey = kKey;
  secrets.Iv = kIv;
  return secrets;
}

// Settings whose game server (every URL mode's) is `base`.
inline ClientFramework::AppSettings ServerAt(const std::string& base) {
  ClientFramework::AppSettings settings;
  settings.Domain = base;
  settings.GameServerUrl = base;
  settings.TestServerUrl = base;
  return settings;
}

inline void UseSettings(ClientFramework::EUrlMode mode, ClientFramework::AppSettings settings,
                        ClientFramework::Secrets secrets = DevSecrets()) {
  ClientFramework::AppConfigs::Set(false, mode, std::move(settings), std::move(secrets));
  Protocol::FennicUrl::Reload();
}

// Back to nothing configured.
inline void ClearSettings() { UseSettings(ClientFramework::EUrlMode::Local, {}, {}); }

}  // namespace ProtocolTesting
