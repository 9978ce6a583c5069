// The patcher against the packed folder served by a plain static web server
// (as a service runs it behind nginx) rather than fennic-server's content
// service: the same install, the same resume after an interruption, the
// same refusal of a damaged file, and the same answers to byte ranges.

#include <httplib.h>

#include "tests/framework/packages/patch_fixture.h"
#include "tests/support/static_file_server.h"

namespace ClientFramework {
namespace {

namespace fs = std::filesystem;

const Files kPre = {{"PrePackage_Test", {{"GameEntry.json", "{\"entry\": 1}"}}}};

class PatchStaticServerTest : public PatchFixture {
 protected:
  void ServeStatically() {
    web = std::make_unique<TestSupport::StaticFileServer>(served.path());
    ASSERT_TRUE(web->Running()) << web->kind() << " did not start";
    Configure(web->BaseUrl() + "/content");
  }
  std::unique_ptr<TestSupport::StaticFileServer> web;
};

// Counts the entries in a package's cache folder. With the error_code overload a folder that does
// not exist gives an empty loop and 0 rather than an exception, as after a download that kept
// nothing.
std::size_t CachedCount(const fs::path& data, const std::string& package) {
  std::error_code error;
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data / "packages" / package / "files", error))
    ++count;
  return count;
}

TEST_F(PatchStaticServerTest, APackageInstallsResumesAndLoadsFromAStaticServer) {
  Files big = kPre;
  for (int i = 0; i < 40; ++i) {
    // The leading number makes the files differ, and 40 of 256 KiB each, about 10 MiB, take long
    // enough for a stop partway.
    big["HallPackage_Test"]["f" + std::to_string(i) + ".bin"] = std::to_string(i) + std::string(256 * 1024, 'z');
  }
  // The shipped copy has only the pre package, so all of HallPackage_Test has to come from the web
  // server.
  Pack(kPre, "1", true);
  Pack(big, "1", false);
  ServeStatically();
  StartClient();
  auto first = Patch("HallPackage_Test");
  ASSERT_TRUE(FramesUntil([&] { return !first->progress.empty() && first->progress.back() >= 0.25f; }));
  ASSERT_LT(first->progress.back(), 1.0f);
  StopClient();  // closed in the middle of the download
  const std::size_t had = CachedCount(data.path(), "HallPackage_Test");
  // A quarter of 40 files is 10, so 5 is a loose lower bound; fewer than 40 proves that the first
  // run was cut short.
  ASSERT_GE(had, 5u);
  ASSERT_LT(had, 40u);

  Configure(web->BaseUrl() + "/content");
  StartClient();
  auto second = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(second));
  ASSERT_TRUE(second->success);
  EXPECT_EQ(CachedCount(data.path(), "HallPackage_Test"), 40u);
  EXPECT_TRUE(patcher->IsPackageLoaded("HallPackage_Test"));
  EXPECT_EQ(Load("f7", "HallPackage_Test"), "7" + std::string(256 * 1024, 'z'));
}

TEST_F(PatchStaticServerTest, ADamagedFileOnTheStaticServerFailsThePackage) {
  Pack(kPre, "1", true);
  // HallPackage_Test is not in the shipped copy, so there is no older version to fall back to and
  // the patch has to fail.
  Pack({{"PrePackage_Test", kPre.at("PrePackage_Test")}, {"HallPackage_Test", {{"Languages.json", "texts v1"}}}}, "1",
       false);
  const fs::path file = VersionFolder("HallPackage_Test", "1") / "Languages.json";
  std::string bytes = TestSupport::ReadFile(file);
  // Flipping one bit leaves the size as the manifest states it, so only the checksum can tell the
  // file is damaged.
  bytes.back() ^= 0x20;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  ServeStatically();
  StartClient();
  Platform::ScopedLogCapture capture;
  auto hall = Patch("HallPackage_Test");
  ASSERT_TRUE(PatchAndWait(hall));
  EXPECT_FALSE(hall->success);
  EXPECT_TRUE(capture.Contains("CRC-32 differs"));
  EXPECT_EQ(CachedCount(data.path(), "HallPackage_Test"), 0u);
}

TEST_F(PatchStaticServerTest, BothServersAnswerRangesOfAPackedFileAlike) {
  Pack(kPre, "1", true);
  Pack({{"PrePackage_Test", kPre.at("PrePackage_Test")}, {"HallPackage_Test", {{"Languages.json", "0123456789"}}}},
       "1", false);
  ServeStatically();
  StartServer();
  const std::string path =
      "/content/" + fs::relative(VersionFolder("HallPackage_Test", "1") / "Languages.json", served.path()).string();
  const std::string whole = TestSupport::ReadFile(VersionFolder("HallPackage_Test", "1") / "Languages.json");
  // Of a file of n bytes these ask for four bytes from offset 2, all from offset 4, the last
  // three, and a range whose end is cut to n - 1.
  for (const char* range : {"bytes=2-5", "bytes=4-", "bytes=-3", "bytes=0-100000"}) {
    httplib::Client ours("127.0.0.1", server->port());
    httplib::Client theirs("127.0.0.1", web->port());
    auto a = ours.Get(path.c_str(), {{"Range", range}});
    auto b = theirs.Get(path.c_str(), {{"Range", range}});
    ASSERT_TRUE(a && b) << range;
    EXPECT_EQ(a->status, 206) << range;
    EXPECT_EQ(b->status, a->status) << range;
    EXPECT_EQ(b->body, a->body) << range;
    EXPECT_EQ(b->get_header_value("Content-Range"), a->get_header_value("Content-Range")) << range;
    EXPECT_NE(whole.find(a->body), std::string::npos) << range;
  }
  httplib::Client theirs("127.0.0.1", web->port());
  // A start beyond the last byte leaves nothing to send, so the answer is 416 rather than a 206
  // with an empty body.
  auto past = theirs.Get(path.c_str(), {{"Range", "bytes=999999-"}});
  ASSERT_TRUE(past);
  EXPECT_EQ(past->status, 416);
}

}  // namespace
}  // namespace ClientFramework
