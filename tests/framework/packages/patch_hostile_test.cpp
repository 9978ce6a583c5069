// The patcher against a hostile content server the test runs: manifests
// that parse but lie, files larger than any device should fetch, redirects
// to other origins, and partial downloads left by a run that was cut off.
// Each case ends with the package usable from the newest good version the
// device has, and with nothing of the bad version kept.

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "framework/packages/patch_helper.h"
#include "platform/core/log.h"
#include "tests/framework/packages/patch_fixture.h"
#include "tests/platform/core/net/loopback_server.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

const Files kPre = {{"PrePackage_Test", {{"GameEntry.json", "{\"entry\": 1}"}}}};

Files Packages(const std::string& languages, const std::string& icons = std::string(5000, 'i')) {
  Files files = kPre;
  files["HallPackage_Test"] = {{"Languages.json", languages}, {"sprites/Icons.json", icons}};
  return files;
}

// Serves the test's content-server folder under /content/, as fennic-server
// does, except where told to redirect (and under /content/moved/, where a
// redirect to the same origin lands); counts what was asked for.
class HostileContentServer {
 public:
  explicit HostileContentServer(fs::path folder) : _folder(std::move(folder)) {
    _loopback.server().Get(R"(/content/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      std::string path = request.matches[1];
      std::lock_guard lock(_mutex);
      // "moved/X" is X where a redirect on this server sends it.
      if (path.rfind("moved/", 0) == 0) path.erase(0, 6);
      ++_asked[path];
      const auto redirect = _redirects.find(path);
      if (redirect != _redirects.end() && request.matches[1] == path) {
        response.set_redirect(redirect->second);
        return;
      }
      const fs::path file = _folder / path;
      std::error_code error;
      if (path.find("..") != std::string::npos || !fs::is_regular_file(file, error)) {
        response.status = 404;
        return;
      }
      response.set_content(TestSupport::ReadFile(file), "application/octet-stream");
    });
  }
  bool Start() { return _loopback.Start(); }
  std::string ContentUrl() const { return _loopback.Url("/content"); }
  int port() const { return _loopback.port(); }

  void Redirect(const std::string& path, const std::string& location) {
    std::lock_guard lock(_mutex);
    _redirects[path] = location;
  }
  int Asked(const std::string& path) {
    std::lock_guard lock(_mutex);
    return _asked[path];
  }

 private:
  fs::path _folder;
  Platform::Testing::LoopbackServer _loopback;
  std::mutex _mutex;
  std::map<std::string, std::string> _redirects;
  std::map<std::string, int> _asked;
};

class PatchHostileTest : public PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    hostile = std::make_unique<HostileContentServer>(served.path());
    ASSERT_TRUE(hostile->Start());
  }
  void TearDown() override {
    PatchFixture::TearDown();
    hostile.reset();
  }

  // The client's settings against the hostile server, changed by `edit`.
  void ConfigureHostile(const std::function<void(AppSettings&)>& edit = {}) {
    Configure(hostile->ContentUrl());
    AppSettings settings = AppConfigs::appSettings();
    if (edit) edit(settings);
    AppConfigs::Set(false, EUrlMode::Local, settings, AppConfigs::secrets());
  }
  // A run of the client that patches the hall package once.
  std::shared_ptr<PatchResult> Run(const std::function<void(AppSettings&)>& edit = {}) {
    StopClient();
    ConfigureHostile(edit);
    StartClient();
    auto hall = Patch("HallPackage_Test");
    EXPECT_TRUE(PatchAndWait(hall));
    return hall;
  }

  fs::path ManifestFile(const std::string& version) const {
    return VersionFolder("HallPackage_Test", version) / ("PackageManifest_HallPackage_Test_" + version + ".json");
  }
  std::string ServedPath(const std::string& version, const std::string& file) const {
    return "fennic/ostrel/PC/1.0.0/HallPackage_Test/" + version + "/" + file;
  }
  // Rewrites one file entry of a published manifest.
  void Lie(const std::string& version, const std::string& fileName, const std::function<void(nlohmann::json&)>& edit) {
    auto manifest = nlohmann::json::parse(TestSupport::ReadFile(ManifestFile(version)));
    for (auto& file : manifest["Files"])
      if (file["FileName"] == fileName) edit(file);
    std::ofstream(ManifestFile(version), std::ios::trunc) << manifest.dump(1);
  }
  bool ManifestCached(const std::string& version) const {
    return fs::exists(data / ("packages/HallPackage_Test/manifests/" + version + ".json"));
  }

  std::unique_ptr<HostileContentServer> hostile;
};

TEST_F(PatchHostileTest, AManifestThatLiesIsNeverKeptTheShippedVersionServesMeanwhile) {
  Pack(Packages("texts v1"), "1", true);
  Pack(Packages("texts v2"), "2", false);
  const std::string honest = TestSupport::ReadFile(ManifestFile("2"));
  struct Case {
    const char* lie;
    std::function<void(nlohmann::json&)> edit;
  };
  const Case cases[] = {
      {"a wrong CRC", [](nlohmann::json& file) { file["FileCRC32"] = file["FileCRC32"].get<std::uint32_t>() ^ 1u; }},
      {"a wrong size", [](nlohmann::json& file) { file["FileSize"] = file["FileSize"].get<std::uint64_t>() + 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lie);
    std::ofstream(ManifestFile("2"), std::ios::trunc) << honest;
    Lie("2", "Languages.json", c.edit);
    Platform::ScopedLogCapture log;
    auto hall = Run();
    EXPECT_TRUE(hall->success) << log.Joined();
    EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v1");
    EXPECT_TRUE(log.Contains("HallPackage_Test: version 2 did not load; using version 1 (shipped)")) << log.Joined();
    EXPECT_FALSE(ManifestCached("2"));
    EXPECT_FALSE(fs::exists(data / "packages/HallPackage_Test/PackageManifest_HallPackage_Test.version"));
  }

  // The publisher mends the manifest: the next start fetches it again and takes version 2.
  std::ofstream(ManifestFile("2"), std::ios::trunc) << honest;
  auto mended = Run();
  EXPECT_TRUE(mended->success);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v2");
  EXPECT_TRUE(ManifestCached("2"));
  EXPECT_EQ(TestSupport::ReadFile(data / "packages/HallPackage_Test/PackageManifest_HallPackage_Test.version"), "2");
}

TEST_F(PatchHostileTest, ABrokenUpdateFallsBackToTheNewestGoodVersionTheCachedOneBeforeTheShipped) {
  Pack(Packages("texts v1"), "1", true);
  Pack(Packages("texts v2"), "2", false);
  ASSERT_TRUE(Run()->success);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v2");

  // Version 3's file does not match its (honest-looking) manifest.
  Pack(Packages("texts v3"), "3", false);
  const fs::path file = VersionFolder("HallPackage_Test", "3") / "Languages.json";
  std::string bytes = TestSupport::ReadFile(file);
  bytes.back() ^= 0x20;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  Platform::ScopedLogCapture log;
  auto hall = Run();
  EXPECT_TRUE(hall->success);
  EXPECT_EQ(Load("Languages", "HallPackage_Test"), "texts v2");
  EXPECT_TRUE(log.Contains("version 3 did not load; using version 2 (cached)")) << log.Joined();
  EXPECT_FALSE(ManifestCached("3"));
  EXPECT_TRUE(ManifestCached("2")) << "the good version's manifest stays";

  // With neither a cached nor a shipped copy whole, the package fails as before.
  fs::remove_all(data / "packages/HallPackage_Test/files");
  fs::remove_all(shipped / "yoo/HallPackage_Test");
  BuildinFiles::Reset();
  auto nothing = Run();
  EXPECT_FALSE(nothing->success);
}

TEST_F(PatchHostileTest, AFileLargerThanTheDownloadLimitIsNeverAskedFor) {
  Pack(Packages("texts v1"), "1", true);
  Pack(Packages("texts v2", std::string(4096, 'j')), "2", false);
  struct Case {
    std::uint64_t limit;
    bool takesVersion2;
  };
  for (const Case& c : {Case{1000, false}, Case{4096 + 32, true}}) {
    SCOPED_TRACE(c.limit);
    Platform::ScopedLogCapture log;
    auto hall = Run([&](AppSettings& settings) { settings.MaxDownloadFileBytes = c.limit; });
    EXPECT_TRUE(hall->success);
    EXPECT_EQ(Load("Languages", "HallPackage_Test"), c.takesVersion2 ? "texts v2" : "texts v1");
    EXPECT_EQ(hostile->Asked(ServedPath("2", "sprites/Icons.json")) > 0, c.takesVersion2);
    if (!c.takesVersion2) {
      EXPECT_TRUE(log.Contains("sprites/Icons.json claims 4128 bytes, more than the download limit of 1000 bytes"))
          << log.Joined();
    }
  }
  // The default limit is 256 MiB a file.
  EXPECT_EQ(AppSettings().MaxDownloadFileBytes, 256ull * 1024 * 1024);
}

TEST_F(PatchHostileTest, RedirectsAreFollowedOnlyToTheSameOriginOrTheListedHosts) {
  Pack(Packages("texts v1"), "1", true);
  Pack(Packages("texts v2"), "2", false);
  // Another server holding the same files: another origin.
  HostileContentServer other(served.path());
  ASSERT_TRUE(other.Start());
  const std::string languages = ServedPath("2", "Languages.json");
  struct Case {
    const char* where;
    std::string location;
    std::vector<std::string> listed;
    bool followed;
  };
  const Case cases[] = {
      {"the same origin", "/content/moved/" + languages, {}, true},
      {"another origin", other.ContentUrl() + "/" + languages, {}, false},
      {"another origin by a listed name",
       "http://localhost:" + std::to_string(other.port()) + "/content/" + languages, {"localhost"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    fs::remove_all(data / "packages");
    hostile->Redirect(languages, c.location);
    Platform::ScopedLogCapture log;
    auto hall = Run([&](AppSettings& settings) { settings.ContentRedirectHosts = c.listed; });
    EXPECT_TRUE(hall->success);
    EXPECT_EQ(Load("Languages", "HallPackage_Test"), c.followed ? "texts v2" : "texts v1") << log.Joined();
    if (!c.followed) {
      EXPECT_TRUE(log.Contains("refused: not the same origin nor a listed host")) << log.Joined();
    }
  }
}

TEST_F(PatchHostileTest, PartialDownloadsOfAnEarlierRunAreRemovedAtStartUp) {
  Pack(Packages("texts v1"), "1", true);
  Pack(Packages("texts v2"), "2", false);
  ASSERT_TRUE(Run()->success);
  StopClient();
  const fs::path files = data / "packages/HallPackage_Test/files";
  std::vector<fs::path> cached;
  for (const auto& entry : fs::directory_iterator(files)) cached.push_back(entry.path());
  ASSERT_FALSE(cached.empty());
  // What a run cut off in the middle of a download leaves.
  const fs::path partials[] = {files / "0badf00d_9999.fetch", files / "0badf00d_9999.fetch.part-123-4",
                               data / "packages/OtherPackage/files/12345678_10.fetch.part-9-9"};
  for (const fs::path& partial : partials) {
    fs::create_directories(partial.parent_path());
    std::ofstream(partial) << "half";
  }
  ConfigureHostile();
  StartClient();  // nothing patched yet: start-up alone clears them
  for (const fs::path& partial : partials) EXPECT_FALSE(fs::exists(partial)) << partial;
  for (const fs::path& file : cached) EXPECT_TRUE(fs::exists(file)) << "a finished download stays: " << file;
}

}  // namespace
}  // namespace ClientFramework
