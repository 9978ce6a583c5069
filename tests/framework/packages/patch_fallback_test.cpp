// The patcher when the content server does not answer or answers with
// hostile data: the backup address file, its allow-list, the offline
// fallback, and manifests naming paths outside the cache.

#include "framework/packages/patch_helper.h"

#include "framework/settings/client_framework_config.h"
#include "tests/framework/packages/patch_fixture.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

const Files kContent = {{"PrePackage_Test", {{"GameEntry.json", "{}"}}},
                        {"HallPackage_Test", {{"Languages.json", "texts"}}}};
constexpr const char* kDeadServer = "http://127.0.0.1:1/content";

using PatchFallbackTest = PatchFixture;

TEST_F(PatchFallbackTest, AnUnreachableServerSwitchesToTheBackupServer) {
  Pack(kContent, "1", true);
  StartServer();
  Configure(kDeadServer, server->BaseUrl() + "/content/Vellmar/game_url.txt");
  StartClient();
  EXPECT_TRUE(PatchHostServerUrl::IsBackups);
  EXPECT_EQ(patcher->PlayMode(), EPlayMode::HostPlayMode);
  EXPECT_EQ(Platform::PlayerPrefs::GetString(ClientFrameworkConfig::BundleUrlKey), server->BaseUrl() + "/content");
  EXPECT_EQ(Platform::PlayerPrefs::GetString(ClientFrameworkConfig::ServerUrlKey), server->BaseUrl() + "/");
  EXPECT_EQ(PatchHostServerUrl::BackupAddressFileUrl(), server->BaseUrl() + "/content/Vellmar/game_url.txt");
  EXPECT_EQ(patcher->LastestVersion("HallPackage_Test"), "1");
  // Host mode from the backup server: the shipped files need no download,
  // and a downloader with nothing to do reports no progress.
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_TRUE(hall->progress.empty());
  EXPECT_EQ(AssetPackages::TryGetPackage("HallPackage_Test")->PlayMode(), EPlayMode::HostPlayMode);
}

TEST_F(PatchFallbackTest, NoServerAtAllStartsFromTheShippedCopy) {
  Pack(kContent, "1", true);
  Configure(kDeadServer, std::string(kDeadServer) + "/Vellmar/game_url.txt");
  StartClient();
  EXPECT_EQ(versionInfos, 1);
  EXPECT_EQ(patcher->PlayMode(), EPlayMode::OfflinePlayMode);
  EXPECT_FALSE(PatchHostServerUrl::IsBackups);
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts");
}

// A backup server whose own version file fails ends in the shipped copy,
// not in a loop between the main and the backup server.
TEST_F(PatchFallbackTest, ABackupServerThatFailsTooEndsOffline) {
  Pack(kContent, "1", true);
  TestSupport::TempFolder settings;
  StartServer({"--settings", settings.Write("settings.json", R"({"BackupBundle": "http://127.0.0.1:1/content"})").string()});
  Configure(kDeadServer, server->BaseUrl() + "/content/Vellmar/game_url.txt");
  StartClient();
  EXPECT_TRUE(PatchHostServerUrl::IsBackups);
  EXPECT_EQ(patcher->PlayMode(), EPlayMode::OfflinePlayMode);
  EXPECT_EQ(versionInfos, 1);
}

// A package the version file does not list has no published version: it is
// taken from the shipped copy.
TEST_F(PatchFallbackTest, APackageMissingFromTheVersionFileComesFromTheShippedCopy) {
  Pack(kContent, "1", true);
  Pack({{"PrePackage_Test", {{"GameEntry.json", "{}"}}}}, "2", false);  // the server lists only the pre package
  StartServer();
  Configure();
  StartClient();
  EXPECT_EQ(patcher->LastestVersion("HallPackage_Test"), "");
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_EQ(AssetPackages::TryGetPackage("HallPackage_Test")->PlayMode(), EPlayMode::OfflinePlayMode);
}

// A backup address file naming a host off the allow-list is neither stored
// nor used: the client goes offline instead of following it.
TEST_F(PatchFallbackTest, ABackupFileOutsideTheAllowListIsRefused) {
  Pack(kContent, "1", true);
  TestSupport::TempFolder settings;
  const char* hostile[] = {R"({"BackupBundle": "http://evil.invalid/content"})",
                           R"({"BackupServer": "http://127.0.0.1@evil.invalid/"})",
                           R"({"BackupSelf": "file:///etc/passwd"})"};
  for (const char* text : hostile) {
    StartServer({"--settings", settings.Write("settings.json", text).string()});
    Configure(kDeadServer, server->BaseUrl() + "/content/Vellmar/game_url.txt");
    Platform::ScopedLogCapture capture;
    StartClient();
    EXPECT_EQ(patcher->PlayMode(), EPlayMode::OfflinePlayMode) << text;
    EXPECT_FALSE(PatchHostServerUrl::IsBackups) << text;
    EXPECT_TRUE(capture.Contains("outside the allow-list")) << text;
    EXPECT_FALSE(capture.Contains("evil.invalid")) << "an untrusted address is not echoed";
    for (auto key : {ClientFrameworkConfig::BankupsTxtKey, ClientFrameworkConfig::BundleUrlKey,
                     ClientFrameworkConfig::ServerUrlKey}) {
      EXPECT_FALSE(Platform::PlayerPrefs::HasKey(key)) << text;
    }
    StopClient();
  }
}

TEST_F(PatchFallbackTest, AManifestNamingPathsOutsideTheCacheIsNeverUsed) {
  Pack({{"PrePackage_Test", {{"GameEntry.json", "{}"}}}}, "1", true);
  Pack(kContent, "1", false);
  const fs::path manifest = VersionFolder("HallPackage_Test", "1") / "PackageManifest_HallPackage_Test_1.json";
  std::string text = TestSupport::ReadFile(manifest);
  text.replace(text.find("\"Languages.json\""), 16, "\"../../../../escape.txt\"");
  std::ofstream(manifest, std::ios::binary | std::ios::trunc) << text;
  StartServer();
  Configure();
  StartClient();
  Platform::ScopedLogCapture capture;
  auto hall = Patch("HallPackage_Test");
  // Manifest updates are retried without limit, each after the back-off.
  ASSERT_TRUE(FramesUntil([&] {
    int failures = 0;
    for (const auto& record : capture.Records()) failures += record.text.find("manifest update failed") != std::string::npos;
    return failures >= 3;
  }));
  EXPECT_EQ(hall->completions, 0);
  EXPECT_TRUE(capture.Contains("not a safe name"));
  for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
    EXPECT_NE(entry.path().filename(), "escape.txt") << entry.path();
  }
  // Four levels up from any file of the cache.
  fs::path above = data.path() / "packages/HallPackage_Test/files";
  for (int level = 0; level < 5; ++level, above = above.parent_path()) EXPECT_FALSE(fs::exists(above / "escape.txt"));
}

TEST_F(PatchFallbackTest, AnInternalTestingBuildKeepsAskingTheMainServerWithBackoff) {
  Pack(kContent, "1", true);
  Configure(kDeadServer, std::string(kDeadServer) + "/Vellmar/game_url.txt", /*internalTesting=*/true);
  Platform::ScopedLogCapture capture;
  StartClient(EPlayMode::HostPlayMode, /*run=*/false);
  patcher->Run(true);
  ASSERT_TRUE(FramesUntil([&] {
    int attempts = 0;
    for (const auto& record : capture.Records()) attempts += record.text.find("version_bundle.txt failed") != std::string::npos;
    return attempts >= 6;  // two rounds of three attempts
  }));
  EXPECT_EQ(versionInfos, 0);
  EXPECT_EQ(patcher->PlayMode(), EPlayMode::HostPlayMode);
  EXPECT_FALSE(capture.Contains("game_url.txt"));
}

}  // namespace
}  // namespace ClientFramework
