/*
 * Checks how settings and secrets files are loaded, refused and overridden, using the shipped
 * content tree and altered copies in temporary folders. The loader tests pass a path straight to a
 * load function and inspect either the value or the error text. The AppConfigs tests lay out an
 * app folder, point the shared content path at it, call Init and then apply overrides, so the path
 * has to be set before Init and reset at the end. The network test gives NetState a counting
 * reachability source and checks how often it is asked.
 */
#include "framework/settings/app_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/net/net_state.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/client_framework_config.h"
#include "framework/settings/secrets.h"
#include "platform/core/paths.h"
#include "tests/support/temp_folder.h"

namespace ClientFramework {
namespace {

// FENNIC_SOURCE_DIR must be set, since a std::string cannot be built from the null that getenv
// returns for an unset name. The separating slash is added here, so relative starts without one.
std::string RepoContent(const char* relative) {
  return std::string(std::getenv("FENNIC_SOURCE_DIR")) + "/content/" + relative;
}

TEST(AppSettingsTest, TheShippedFilesLoad) {
  auto settings = LoadAppSettings(RepoContent("app/AppSettings.json"));
  // ASSERT and not EXPECT, because the lines below dereference the result, which holds no settings
  // after a failed load.
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->AppGame, EGame::Ostrel);
  EXPECT_FALSE(settings->More.empty());
  // Every address points at the local reference server.
  for (const std::string* address : {&settings->GameServerUrl, &settings->ReleaseContentServer,
                                     &settings->LocalContentServer, &settings->FallbackBackupFileUrl}) {
    // With start position 0, rfind can match only at index 0, which makes this a prefix test: the
    // prefix found further along would give npos, not 0.
    EXPECT_EQ(address->rfind("http://127.0.0.1:8081/", 0), 0u) << *address;
  }
  // The address ends in the word "content", so a final t means that no slash follows it.
  EXPECT_EQ(settings->LocalContentServer.back(), 't') << "HostServer carries no trailing slash";
  auto secrets = LoadSecrets(RepoContent("app/secrets.json"));
  ASSERT_TRUE(secrets) << secrets.error();
  // Compares the length and not the text, so a failing run prints a number instead of the key.
  EXPECT_EQ(secrets->PublicKey.size(), 16u);
}

// Each broken file is refused with an error that names the file and what to fix.
TEST(AppSettingsTest, BrokenFilesNameTheFileAndTheField) {
  TestSupport::TempFolder folder;
  const std::string good = TestSupport::ReadFile(RepoContent("app/AppSettings.json"));
  // Builds one broken variant by swapping the first match of from in a copy, so good stays intact
  // for the next row. ASSERT_NE cannot be used in a lambda that returns a string. If the shipped
  // file does not hold from exactly, spaces included, the expectation fails and replace then
  // throws std::out_of_range for npos, which ends the test.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    std::string text;
    std::string expected;
  };
  // Each expected text is a fragment of the error, and some rows give just the field name, which
  // leaves the rest of the wording free. The port rows sit right outside both ends of the range,
  // at 0 and 65536. The quoted "0" row shows that a string holding digits is not converted to a
  // number.
  const Case cases[] = {
      {"{ not json", "not valid JSON"},
      {"[1, 2]", "top level must be an object"},
      {replaced("\"More\": \"Ostrel\",", ""), "field \"More\": missing"},
      {replaced("\"TextureAlphaReduce\": 0", "\"TextureAlphaReduce\": \"0\""),
       "field \"TextureAlphaReduce\": must be a whole number"},
      {replaced("\"AppGame\": 2", "\"AppGame\": 7"), "field \"AppGame\""},
      {replaced("\"CDN_AppName\": \"ostrel\"", "\"CDN_AppName\": \"../x\""), "field \"CDN_AppName\""},
      {replaced("\"LocalContentServer\": \"http://127.0.0.1:8081/content\"", "\"LocalContentServer\": \"file:///etc\""),
       "field \"LocalContentServer\""},
      {replaced("[\"127.0.0.1\", \"localhost\", \"::1\"]", "[1]"), "field \"BackupHostAllowList\""},
      {replaced("\"SocketPort\": 6666", "\"SocketPort\": 0"), "field \"SocketPort\": must be in 1..65535"},
      {replaced("\"SocketPort\": 6666", "\"SocketPort\": 65536"), "field \"SocketPort\""},
      {replaced("\"SocketHost\": \"127.0.0.1\"", "\"SocketHost\": \"game.example\""),
       "field \"SocketHost\": \"game.example\" is not an IPv4 address"},
  };
  for (const Case& c : cases) {
    // The rows share one file name, so the path looked for in the error is that of the text just
    // written.
    const auto path = folder.Write("AppSettings.json", c.text);
    auto settings = LoadAppSettings(path.string());
    ASSERT_FALSE(settings) << c.expected;
    EXPECT_NE(settings.error().find(path.string()), std::string::npos) << settings.error();
    EXPECT_NE(settings.error().find(c.expected), std::string::npos) << settings.error();
  }
  auto missing = LoadAppSettings((folder / "absent.json").string());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("absent.json"), std::string::npos);
}

TEST(AppSettingsTest, TheAllowListDefaultsToLoopback) {
  TestSupport::TempFolder folder;
  std::string text = TestSupport::ReadFile(RepoContent("app/AppSettings.json"));
  // Begins with the comma in front of the field, so cutting the fragment leaves valid JSON whether
  // or not another field follows.
  const std::string list = ",\n  \"BackupHostAllowList\": [\"127.0.0.1\", \"localhost\", \"::1\"]";
  // If the fragment is not found, erase gets npos and throws, so the test cannot pass with the
  // list still in the file.
  text.erase(text.find(list), list.size());
  auto settings = LoadAppSettings(folder.Write("AppSettings.json", text).string());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->BackupHostAllowList, DefaultBackupHostAllowList());
}

TEST(AppSettingsTest, TheSocketAddressDefaultsToLoopbackAnd6666) {
  TestSupport::TempFolder folder;
  std::string text = TestSupport::ReadFile(RepoContent("app/AppSettings.json"));
  const std::string fields = ",\n  \"SocketHost\": \"127.0.0.1\",\n  \"SocketPort\": 6666";
  // The shipped values equal the defaults, so the last two expectations prove something only if
  // both fields were really cut out. This makes sure the fragment is there to cut.
  ASSERT_NE(text.find(fields), std::string::npos);
  text.erase(text.find(fields), fields.size());
  auto settings = LoadAppSettings(folder.Write("AppSettings.json", text).string());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->SocketHost, "127.0.0.1");
  EXPECT_EQ(settings->SocketPort, 6666);
}

TEST(SecretsTest, BadValuesAreRefusedWithoutShowingThem) {
  TestSupport::TempFolder folder;
  // Each row has one bad value: a PublicKey of 12 characters where the shipped one has 16, then a
  // refused deletion code beside a key of full length.
  const char* cases[] = {
      R"({"PublicKey": "short-secret", "Iv": "0123456789abcdef", "UploadUserName": "u",
          "UploadUserToken": "0123456789abcdef", "AccountDeleteCode": ""})",
      R"({"PublicKey": "0123456789abcdef", "Iv": "0123456789abcdef", "UploadUserName": "u",
          "UploadUserToken": "0123456789abcdef", "AccountDeleteCode": "NOT-OK!!"})",
  };
  for (const char* text : cases) {
    auto secrets = LoadSecrets(folder.Write("secrets.json", text).string());
    ASSERT_FALSE(secrets);
    // Both searches run for both rows, and npos means that the error does not quote the value.
    EXPECT_EQ(secrets.error().find("short-secret"), std::string::npos);
    EXPECT_EQ(secrets.error().find("NOT-OK"), std::string::npos);
  }
  // Differs from the second refused row in the deletion code alone, so the empty code is what
  // turns refusal into success.
  auto empty = LoadSecrets(folder.Write("secrets.json", R"({"PublicKey": "0123456789abcdef",
      "Iv": "0123456789abcdef", "UploadUserName": "u", "UploadUserToken": "0123456789abcdef",
      "AccountDeleteCode": ""})").string());
  EXPECT_TRUE(empty) << "an empty deletion code turns the trigger off";
}

TEST(AppConfigsTest, InitReadsTheShippedFolderAndKeepsOldValuesOnFailure) {
  TestSupport::TempFolder folder;
  folder.Write("app/AppSettings.json", TestSupport::ReadFile(RepoContent("app/AppSettings.json")));
  folder.Write("app/secrets.json", TestSupport::ReadFile(RepoContent("app/secrets.json")));
  // Init takes no folder argument and reads below this shared path, so the path must be set first.
  Platform::Paths::SetContentPath(folder.path());
  ASSERT_TRUE(AppConfigs::Init(true, EUrlMode::Test).ok());
  EXPECT_TRUE(AppConfigs::IsInternalTesting());
  EXPECT_EQ(AppConfigs::UrlMode(), EUrlMode::Test);
  // The package name is a fixed prefix plus MORE(); with the shipped value "Ostrel" it is
  // "PrePackage_Ostrel".
  EXPECT_EQ(ClientFrameworkConfig::Package_Pre(), "PrePackage_" + AppConfigs::MORE());
  EXPECT_EQ(ClientFrameworkConfig::Package_Hall(), "HallPackage_" + AppConfigs::MORE());

  // Given with a trailing slash and stored without one, the form the shipped file uses for this
  // field.
  AppConfigs::OverrideContentServer("http://127.0.0.1:9/content/");
  EXPECT_EQ(AppConfigs::appSettings().LocalContentServer, "http://127.0.0.1:9/content");
  // The game server's address is the production domain too, with its slash.
  for (const char* url : {"http://127.0.0.1:9", "http://127.0.0.1:9/"}) {
    // The slash is added only where it is missing: the second spelling already ends in one and
    // does not get another.
    AppConfigs::OverrideGameServer(url);
    EXPECT_EQ(AppConfigs::appSettings().GameServerUrl, "http://127.0.0.1:9/") << url;
    EXPECT_EQ(AppConfigs::appSettings().Domain, "http://127.0.0.1:9/") << url;
  }

  // An empty object is valid JSON, so loading gets as far as the fields and reports a missing one.
  // The settings file beside it is still intact.
  folder.Write("app/secrets.json", "{}");
  const auto failed = AppConfigs::Init(false, EUrlMode::Local);
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.message().find("secrets.json: field \"PublicKey\": missing"), std::string::npos);
  // The failed call passed false, so true here is the value kept from the earlier successful Init.
  EXPECT_TRUE(AppConfigs::IsInternalTesting());
  // The content path outlives this test, so it is reset before the temporary folder goes out of
  // scope.
  Platform::Paths::Reset();
}

TEST(AppConfigsTest, TheServerFlagsReplaceEveryAddressTheyStandFor) {
  TestSupport::TempFolder folder;
  folder.Write("app/AppSettings.json", TestSupport::ReadFile(RepoContent("app/AppSettings.json")));
  folder.Write("app/secrets.json", TestSupport::ReadFile(RepoContent("app/secrets.json")));
  Platform::Paths::SetContentPath(folder.path());
  // The first two members are the override arguments, where empty means not given; the others are
  // the values expected afterwards. hostServer is compared with both the release and the local
  // content server.
  struct Case {
    std::string server, content;
    std::string gameServer, domain, hostServer, backupFile;
    std::vector<std::string> backupHosts;
  };
  const std::string settingsServer = "http://127.0.0.1:8081/";
  // The backup file address is the content server's address plus a fixed tail, and the allow list
  // shrinks to that server's host without port or path. In the row with port 7000, the trailing
  // slash is dropped and "localhost" is the one host left.
  const Case cases[] = {
      // Nothing given: the settings stand.
      {"", "", settingsServer, settingsServer, "http://127.0.0.1:8081/content",
       "http://127.0.0.1:8081/content/Vellmar/game_url.txt", {"127.0.0.1", "localhost", "::1"}},
      // The game server alone: its content server and the event reports follow it.
      {"http://127.0.0.2:9000/", "", "http://127.0.0.2:9000/", "http://127.0.0.2:9000/", "http://127.0.0.2:9000/content",
       "http://127.0.0.2:9000/content/Vellmar/game_url.txt", {"127.0.0.2"}},
      // Endpoint paths follow the game server's address, so it ends in "/".
      {"http://127.0.0.2:9000", "", "http://127.0.0.2:9000/", "http://127.0.0.2:9000/", "http://127.0.0.2:9000/content",
       "http://127.0.0.2:9000/content/Vellmar/game_url.txt", {"127.0.0.2"}},
      // The content server alone: it is also the only backup place.
      {"", "http://localhost:7000/cdn/", settingsServer, settingsServer, "http://localhost:7000/cdn",
       "http://localhost:7000/cdn/Vellmar/game_url.txt", {"localhost"}},
      // Both: each stands for its own.
      {"http://127.0.0.3:1/", "http://127.0.0.4:2/c", "http://127.0.0.3:1/", "http://127.0.0.3:1/", "http://127.0.0.4:2/c",
       "http://127.0.0.4:2/c/Vellmar/game_url.txt", {"127.0.0.4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server + " | " + c.content);
    // Loads the files afresh for each row, because overrides change the loaded settings. Without
    // it, the content-only row would still see the game server set by the row before it.
    ASSERT_TRUE(AppConfigs::Init(false, EUrlMode::Local).ok());
    AppConfigs::OverrideServers(c.server, c.content);
    const AppSettings& settings = AppConfigs::appSettings();
    EXPECT_EQ(settings.GameServerUrl, c.gameServer);
    EXPECT_EQ(AppConfigs::Domain(), c.domain);
    EXPECT_EQ(settings.ReleaseContentServer, c.hostServer);
    EXPECT_EQ(settings.LocalContentServer, c.hostServer);
    EXPECT_EQ(settings.FallbackBackupFileUrl, c.backupFile);
    EXPECT_EQ(settings.BackupHostAllowList, c.backupHosts);
  }
  Platform::Paths::Reset();
}

TEST(NetStateTest, ReadsReachabilityOnEveryFourthCallOrWhenForced) {
  int reads = 0;
  // The lambda refers to the local counter, so it has to be taken out again before the test
  // returns.
  NetState::SetReachability([&reads] {
    ++reads;
    return NetType::Wifi;
  });
  // nowFrame is static and may hold a count from earlier calls. From 0, eight unforced calls give
  // two reads, one in four.
  NetState::nowFrame = 0;
  for (int call = 0; call < 8; ++call) NetState::Update(false);
  EXPECT_EQ(reads, 2);
  NetState::Update(true);
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(NetState::netEnable, NetEnable::Normal);
  EXPECT_EQ(NetState::netType, NetType::Wifi);
  // An empty function replaces the lambda, whose reference to reads would otherwise dangle.
  NetState::SetReachability({});
}

}  // namespace
}  // namespace ClientFramework
