#include "framework/settings/app_settings.h"

#include <limits>
#include <utility>

#include "framework/settings/settings_file.h"
#include "platform/core/net/socket.h"

namespace ClientFramework {

std::vector<std::string> DefaultBackupHostAllowList() { return {"127.0.0.1", "localhost", "::1"}; }

namespace {

// A path part or base address that would change the shape of a URL built
// from it.
bool IsPlainPathPart(const std::string& text) {
  // "." and ".." hold no forbidden character, but as path parts they mean the current and the
  // parent folder, so they are refused by name.
  if (text.empty() || text == "." || text == "..") return false;
  for (char c : text) {
    // '%' is refused because an escape such as %2F stands for a slash. The cast keeps bytes above
    // 127, as in UTF-8 names, from being negative where char is signed, which would make them
    // count as below a space.
    if (c == '/' || c == '\\' || c == '?' || c == '#' || c == '%' || static_cast<unsigned char>(c) <= ' ') return false;
  }
  return true;
}

bool IsHttpBase(const std::string& text) {
  // rfind with position 0 can match only at the very start, which makes this a case-sensitive
  // prefix test.
  return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

Platform::Result<AppSettings> LoadAppSettings(const std::string& path) {
  auto file = SettingsFile::Load(path);
  if (!file) return file.status();
  const SettingsFile& in = *file;

  AppSettings settings;
  FieldCollector fields;
  fields.Take(in.String("CDN_CompanyAccount"), settings.CDN_CompanyAccount);
  fields.Take(in.String("CDN_AppName"), settings.CDN_AppName);
  fields.Take(in.String("More"), settings.More);
  fields.Take(in.String("GamePackageName"), settings.GamePackageName);
  std::int64_t alphaReduce = 0;
  fields.Take(in.Int("TextureAlphaReduce"), alphaReduce);
  fields.Take(in.String("MediationKey"), settings.MediationKey);
  fields.Take(in.String("InterstitialAdUnitId"), settings.InterstitialAdUnitId);
  fields.Take(in.String("RewardVideoAdUnitId"), settings.RewardVideoAdUnitId);
  std::int64_t game = 0;
  fields.Take(in.Int("AppGame"), game);
  fields.Take(in.String("ServiceEmails"), settings.ServiceEmails);
  fields.Take(in.String("TermsOfUse"), settings.TermsOfUse);
  fields.Take(in.String("PrivacyPolicy"), settings.PrivacyPolicy);
  fields.Take(in.String("Domain"), settings.Domain);
  fields.Take(in.String("AppId"), settings.AppId);
  fields.Take(in.String("AppName"), settings.AppName);
  fields.Take(in.String("UrlPrefix"), settings.UrlPrefix);
  fields.Take(in.String("GameServerUrl"), settings.GameServerUrl);
  fields.Take(in.String("TestServerUrl"), settings.TestServerUrl);
  fields.Take(in.String("ReleaseContentServer"), settings.ReleaseContentServer);
  fields.Take(in.String("LocalContentServer"), settings.LocalContentServer);
  fields.Take(in.String("FallbackBackupFileUrl"), settings.FallbackBackupFileUrl);
  fields.Take(in.StringList("BackupHostAllowList", DefaultBackupHostAllowList()), settings.BackupHostAllowList);
  std::int64_t socketPort = settings.SocketPort;
  fields.Take(in.String("SocketHost", settings.SocketHost), settings.SocketHost);
  fields.Take(in.Int("SocketPort", socketPort), socketPort);
  std::int64_t maxDownload = 0;
  fields.Take(in.Int("MaxDownloadFileBytes", static_cast<std::int64_t>(AppSettings::kDefaultMaxDownloadFileBytes)),
              maxDownload);
  fields.Take(in.StringList("ContentRedirectHosts", {}), settings.ContentRedirectHosts);
  fields.Take(in.StringList("ImageHosts", {}), settings.ImageHosts);
  if (!fields.ok()) return fields.Status();
  if (maxDownload <= 0)
    return Platform::Result<AppSettings>::Fail(in.FieldError("MaxDownloadFileBytes", "must be above 0"));
  settings.MaxDownloadFileBytes = static_cast<std::uint64_t>(maxDownload);

  if (alphaReduce < std::numeric_limits<int>::min() || alphaReduce > std::numeric_limits<int>::max()) {
    return Platform::Result<AppSettings>::Fail(in.FieldError("TextureAlphaReduce", "out of range"));
  }
  settings.TextureAlphaReduce = static_cast<int>(alphaReduce);
  if (socketPort < 1 || socketPort > 65535) {
    return Platform::Result<AppSettings>::Fail(in.FieldError("SocketPort", "must be in 1..65535"));
  }
  settings.SocketPort = static_cast<int>(socketPort);
  if (auto endpoint = Platform::ParseIpv4Endpoint(settings.SocketHost, settings.SocketPort); !endpoint) {
    return Platform::Result<AppSettings>::Fail(in.FieldError("SocketHost", endpoint.error()));
  }
  if (game != static_cast<int>(EGame::Ostrel)) {
    return Platform::Result<AppSettings>::Fail(in.FieldError("AppGame", "must be 2 (Ostrel)"));
  }
  settings.AppGame = EGame::Ostrel;
  // These three become parts of package names and content addresses.
  const std::pair<const char*, const std::string*> pathParts[] = {
      {"CDN_CompanyAccount", &settings.CDN_CompanyAccount},
      {"CDN_AppName", &settings.CDN_AppName},
      {"More", &settings.More}};
  for (const auto& [field, value] : pathParts) {
    if (!IsPlainPathPart(*value)) {
      return Platform::Result<AppSettings>::Fail(in.FieldError(field, "must be a plain name without '/', '%' or spaces"));
    }
  }
  const std::pair<const char*, const std::string*> addresses[] = {
      {"GameServerUrl", &settings.GameServerUrl},
      {"TestServerUrl", &settings.TestServerUrl},
      {"ReleaseContentServer", &settings.ReleaseContentServer},
      {"LocalContentServer", &settings.LocalContentServer},
      {"FallbackBackupFileUrl", &settings.FallbackBackupFileUrl}};
  for (const auto& [field, value] : addresses) {
    if (!IsHttpBase(*value)) {
      return Platform::Result<AppSettings>::Fail(in.FieldError(field, "must be an http:// or https:// address"));
    }
  }
  return settings;
}

}  // namespace ClientFramework
