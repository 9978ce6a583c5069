/*
 * Runs the patcher end to end over real files: test content is packed as a shipped copy or for a
 * local server, the client is started, a package is requested, and frames are stepped until the
 * request ends. The order is Pack, StartServer where one is needed, Configure, StartClient, then
 * Patch with PatchAndWait. Results are read from the callbacks recorded per request, from the text
 * of loaded assets and from the cache folder on disk. Tests of a restart call StopClient, then
 * Configure and StartClient over the same data folder, so what was cached is still there.
 */
#include "framework/packages/patch_helper.h"

#include <sys/stat.h>

#include "framework/settings/client_framework_config.h"
#include "tests/framework/packages/patch_fixture.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

// Maps a package name to its files, and those to their text. Both and the tests build larger sets
// on top of this one.
const Files kPre = {{"PrePackage_Test", {{"GameEntry.json", "{\"entry\": 1}"}}}};

// Three files, so a complete download leaves three cache entries. The argument reaches
// Languages.json alone: going from "texts v1" to "texts v2" changes one file and leaves two
// identical.
Files HallFiles(const std::string& languages = "texts v1") {
  return {{"HallPackage_Test", {{"Languages.json", languages}, {"layouts/Hall.json", "hall layout"},
                                {"sprites/Icons.json", std::string(5000, 'i')}}}};
}

// Joins by package name. insert skips a key that is present already, so for a package in both sets
// the files of a win and those of b are dropped, not merged.
Files Both(const Files& a, const Files& b) {
  Files all = a;
  all.insert(b.begin(), b.end());
  return all;
}

// Identifies the file on disk rather than its content, which lets a test tell a kept file from one
// fetched again with equal bytes. Gives 0 if the file cannot be read.
ino_t InodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The error code overload turns a folder that does not exist into an empty list instead of an
// exception, so a package that never cached anything counts as zero files. The order of the result
// is unspecified, so callers compare counts or look files up by name.
std::vector<fs::path> CachedFiles(const fs::path& data, const std::string& package) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(data / "packages" / package / "files", error)) files.push_back(entry.path());
  return files;
}

using PatchHelperTest = PatchFixture;

TEST_F(PatchHelperTest, FreshInstallFromTheHostThenLoadedAtOnce) {
  Pack(kPre, "1", true);                    // only the pre package ships
  Pack(Both(kPre, HallFiles()), "1", false);  // the server has both
  StartServer();
  Configure();
  StartClient();

  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_EQ(hall->starts, 1);
  ASSERT_FALSE(hall->progress.empty());
  EXPECT_FLOAT_EQ(hall->progress.back(), 1.0f);
  // The three files add up to 5019 bytes (8 + 11 + 5000), which at one decimal is 0.0 MB on both
  // sides.
  EXPECT_EQ(hall->texts.back(), "0.0MB/0.0MB");
  EXPECT_EQ(CachedFiles(data.path(), "HallPackage_Test").size(), 3u);
  EXPECT_TRUE(patcher->IsPackageLoaded("HallPackage_Test"));
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v1");
  EXPECT_EQ(Load("Hall", "HallPackage_Test"), "hall layout");

  // Loaded already: start and completion at once, never progress.
  auto again = Patch("HallPackage_Test");
  // The test steps no frame between this Patch and the checks, so both callbacks must have arrived
  // by the time Patch returned.
  EXPECT_EQ(again->starts, 1);
  EXPECT_EQ(again->completions, 1);
  EXPECT_TRUE(again->success);
  EXPECT_TRUE(again->progress.empty());

  // The pre package always comes from the shipped copy: nothing cached.
  auto pre = Patch(ClientFrameworkConfig::Package_Pre());
  ASSERT_TRUE(PatchAndWait(pre));
  EXPECT_TRUE(pre->success);
  EXPECT_TRUE(pre->progress.empty());
  EXPECT_TRUE(CachedFiles(data.path(), "PrePackage_Test").empty());
  EXPECT_EQ(Load("GameEntry", "PrePackage_Test"), "{\"entry\": 1}");
}

TEST_F(PatchHelperTest, AnUpdateDownloadsOnlyTheChangedFiles) {
  Pack(kPre, "1", true);
  Pack(Both(kPre, HallFiles("texts v1")), "1", false);
  StartServer();
  Configure();
  StartClient();
  ASSERT_TRUE(PatchAndWait(Patch("HallPackage_Test")));
  std::map<std::string, ino_t> before;
  // Records name and inode before the update; the same pair is looked up again afterwards.
  for (const auto& file : CachedFiles(data.path(), "HallPackage_Test")) before[file.filename()] = InodeOf(file);
  StopClient();

  // The server keeps running while version 2 is packed. The client alone is restarted, so it meets
  // the new version with the files of version 1 in its cache.
  Pack(Both(kPre, HallFiles("texts v2")), "2", false);
  Configure();
  StartClient();
  EXPECT_EQ(patcher->LastestVersion("HallPackage_Test"), "2");
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  ASSERT_TRUE(hall->success);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v2");
  const auto after = CachedFiles(data.path(), "HallPackage_Test");
  ASSERT_EQ(after.size(), 3u) << "the replaced file is cleared from the cache";
  int kept = 0;
  // Adds 1 for a file with the same name and the same inode as before. The count test comes first
  // so that the lookup by [] does not insert an entry for a new name. Languages.json adds 0, the
  // other two add 1 each.
  for (const auto& file : after) kept += before.count(file.filename()) && before[file.filename()] == InodeOf(file);
  EXPECT_EQ(kept, 2) << "unchanged files are not fetched again";
}

TEST_F(PatchHelperTest, AVersionEndingInFourZerosComesFromTheShippedCopy) {
  // Version 10000 is the one packed as shipped. The server is running, yet nothing may be
  // downloaded from it: no progress is reported and no cache folder appears.
  Pack(Both(kPre, HallFiles()), "10000", true);
  StartServer();
  Configure();
  StartClient();
  EXPECT_EQ(patcher->LastestVersion("HallPackage_Test"), "10000");
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_TRUE(hall->progress.empty());
  EXPECT_FALSE(fs::exists(data / "packages/HallPackage_Test"));
  // StartClient was called without a play mode, so offline mode here was chosen for this package
  // because of its version.
  EXPECT_EQ(AssetPackages::TryGetPackage("HallPackage_Test")->PlayMode(), EPlayMode::OfflinePlayMode);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v1");
}

TEST_F(PatchHelperTest, TwoRequestsForAQueuedPackageMergeIntoOneRun) {
  Pack(kPre, "1", true);
  Pack(Both(kPre, HallFiles()), "1", false);
  StartServer();
  Configure();
  StartClient();
  auto first = Patch("HallPackage_Test");
  // No frame is stepped between the two requests, so the first has not left the queue when the
  // second arrives. Waiting for the second is enough, as one run completes both.
  auto second = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(second));
  EXPECT_TRUE(first->success && second->success);
  EXPECT_EQ(first->completions, 1);
  EXPECT_EQ(second->starts, 1);
  EXPECT_EQ(initialised, 1);
}

TEST_F(PatchHelperTest, HttpsGetGivesUpAtOnceOn404AndAfterThreeAttemptsOtherwise) {
  Pack(kPre, "1", true);
  StartServer();
  Configure();
  StartClient(EPlayMode::OfflinePlayMode);
  struct Case {
    std::string url;
    int errorCount;
  };
  // Two kinds of failure. The running server answers 404 for the first address, which ends the
  // request with the error count still 0. The second address is not the test server's, and its
  // failures are counted up to the maximum before the request gives up.
  const Case cases[] = {{server->BaseUrl() + "/content/no/such/file.txt", 0},
                        {"http://127.0.0.1:1/content/x.txt", PatchHelper::HttpsErrorCountMax}};
  for (const Case& c : cases) {
    bool failed = false;
    // The callback writes to a local of this loop pass, so the pass waits for it before the next
    // address is tried.
    patcher->HttpsGet(true, c.url, [](const std::string&) {}, [&failed] { failed = true; });
    ASSERT_TRUE(FramesUntil([&] { return failed; })) << c.url;
    EXPECT_EQ(patcher->httpsErrorCount, c.errorCount) << c.url;
  }
}

TEST_F(PatchHelperTest, ACorruptedFileIsRetriedThenThePackageFails) {
  Pack(kPre, "1", true);
  Pack(Both(kPre, HallFiles()), "1", false);
  // Same length, other bytes: only the CRC tells.
  const fs::path served_file = VersionFolder("HallPackage_Test", "1") / "Languages.json";
  std::string bytes = TestSupport::ReadFile(served_file);
  // Flips one bit of the last byte, for example '1' (0x31) becomes 0x11. The length stays as
  // listed, so a size check would let the file through.
  bytes.back() ^= 0x20;
  // The temporary stream is closed at the end of this statement, so the damaged bytes are on disk
  // before the server starts.
  std::ofstream(served_file, std::ios::binary | std::ios::trunc) << bytes;
  StartServer();
  Configure();
  StartClient();
  Platform::ScopedLogCapture capture;
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_FALSE(hall->success);
  EXPECT_FALSE(patcher->IsPackageLoaded("HallPackage_Test"));
  EXPECT_TRUE(capture.Contains("Languages.json attempt 3 of 3 failed"));
  EXPECT_TRUE(capture.Contains("CRC-32 differs"));
  for (const auto& file : CachedFiles(data.path(), "HallPackage_Test")) {
    // A failed download must not leave its temporary file behind in the cache folder.
    EXPECT_EQ(file.filename().string().find(".fetch"), std::string::npos);
  }
  // Good files still in flight when the package fails are cancelled, so how
  // many of them landed depends on timing; the damaged one never lands.
  EXPECT_LE(CachedFiles(data.path(), "HallPackage_Test").size(), 2u) << "only good files are kept";
}

TEST_F(PatchHelperTest, AnInterruptedDownloadResumesWithTheFilesItHas) {
  Files big = kPre;
  for (int i = 0; i < 40; ++i) {
    // The leading index makes the 40 contents differ. At 256 KiB each they total about 10 MiB,
    // enough to stop the client part way.
    big["HallPackage_Test"]["f" + std::to_string(i) + ".bin"] = std::to_string(i) + std::string(256 * 1024, 'z');
  }
  Pack(kPre, "1", true);
  Pack(big, "1", false);
  StartServer();
  Configure();
  StartClient();
  auto first = Patch("HallPackage_Test");
  // Stops at a quarter of the download. With 40 files of nearly equal size that is about 10 files,
  // the lower bound checked further down.
  ASSERT_TRUE(FramesUntil([&] { return !first->progress.empty() && first->progress.back() >= 0.25f; }));
  ASSERT_LT(first->progress.back(), 1.0f);
  StopClient();  // the app is closed in the middle of the download
  std::map<std::string, ino_t> had;
  for (const auto& file : CachedFiles(data.path(), "HallPackage_Test")) {
    EXPECT_EQ(file.extension(), "") << "no half-written file under a cache name: " << file;
    had[file.filename()] = InodeOf(file);
  }
  ASSERT_GE(had.size(), 10u);
  ASSERT_LT(had.size(), 40u);

  Configure();
  StartClient();
  auto second = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(second));
  ASSERT_TRUE(second->success);
  const auto all = CachedFiles(data.path(), "HallPackage_Test");
  EXPECT_EQ(all.size(), 40u);
  int kept = 0;
  for (const auto& file : all) kept += had.count(file.filename()) && had[file.filename()] == InodeOf(file);
  // Each file cached before the restart must still be the same one on disk, so the second run
  // fetched just the rest.
  EXPECT_EQ(kept, static_cast<int>(had.size()));
  EXPECT_EQ(Load("f3", "HallPackage_Test"), "3" + std::string(256 * 1024, 'z'));
}

TEST_F(PatchHelperTest, ADamagedShippedCopyIsNeverALoadedPackage) {
  Pack(Both(kPre, HallFiles()), "1", true);
  // One extra byte makes the length wrong as well as the content. In offline mode there is no
  // server to replace the file from, so the package has to fail.
  std::ofstream(shipped / "yoo/HallPackage_Test/Languages.json", std::ios::binary | std::ios::app) << "x";
  Configure("http://127.0.0.1:1/content");
  StartClient(EPlayMode::OfflinePlayMode);
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_FALSE(hall->success);
  // Requested after the failure to show that a failed package does not block the next one.
  auto pre = Patch(ClientFrameworkConfig::Package_Pre());
  ASSERT_TRUE(PatchAndWait(pre));
  EXPECT_TRUE(pre->success);
}

TEST_F(PatchHelperTest, InHostModeADamagedShippedFileIsFetchedInstead) {
  Pack(Both(kPre, HallFiles()), "1", true);  // shipped and served alike
  // Same length, other bytes: the built-in list still names it, only its CRC tells.
  const fs::path damaged = shipped / "yoo/HallPackage_Test/Languages.json";
  std::string bytes = TestSupport::ReadFile(damaged);
  bytes.back() ^= 0x20;
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
  StartServer();
  Configure();
  StartClient();
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_TRUE(hall->success);
  EXPECT_EQ(CachedFiles(data.path(), "HallPackage_Test").size(), 1u) << "only the damaged file is fetched";
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v1");
  // Hall.json was not cached, so it is read from the shipped copy while Languages comes from the
  // cache: one package serves both.
  EXPECT_EQ(Load("Hall", "HallPackage_Test"), "hall layout");
}

TEST_F(PatchHelperTest, ADelayedUnloadReleases180SecondsAfterTheLastRequest) {
  Pack(Both(kPre, HallFiles()), "1", true);
  Configure("http://127.0.0.1:1/content");
  StartClient(EPlayMode::OfflinePlayMode);
  ASSERT_TRUE(PatchAndWait(Patch("HallPackage_Test")));
  ASSERT_TRUE(patcher->IsPackageLoaded("HallPackage_Test"));

  // Steps simulated time at 60 frames a second, so 100 seconds are 6000 frames.
  auto framesFor = [this](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  };
  patcher->UnloadPackage("HallPackage_Test", false);
  framesFor(100);
  // Repeats the request 100 seconds into the first wait. If the first deadline still held, the
  // release would come about 80 seconds from here, well below the 178 checked below. The margin of
  // two seconds either way leaves room for coarse ticks.
  patcher->UnloadPackage("HallPackage_Test", false);
  const Platform::Micros second = Platform::Time::NowMicros();
  ASSERT_TRUE(FramesUntil([&] { return !patcher->IsPackageLoaded("HallPackage_Test"); }));
  const double waited = Platform::MicrosToSeconds(Platform::Time::NowMicros() - second);
  EXPECT_GE(waited, 178.0);
  EXPECT_LE(waited, 182.0);
  EXPECT_EQ(AssetPackages::TryGetPackage("HallPackage_Test"), nullptr);

  // A new request cancels a pending release.
  ASSERT_TRUE(PatchAndWait(Patch("HallPackage_Test")));
  patcher->UnloadPackage("HallPackage_Test", false);
  ASSERT_TRUE(PatchAndWait(Patch("HallPackage_Test")));
  EXPECT_EQ(patcher->DelayUnloadPackageCount(), 0);
  // 200 seconds is longer than the 180 of a delayed release, so one left pending would have
  // unloaded the package by now.
  framesFor(200);
  EXPECT_TRUE(patcher->IsPackageLoaded("HallPackage_Test"));
}

}  // namespace
}  // namespace ClientFramework
