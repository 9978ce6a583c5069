#include "hall/images/async_image_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "platform/core/atomic_file.h"
#include "platform/core/crypto/sha256.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "tests/hall/images/picture_server.h"
#include "tests/support/jpeg_pictures.h"
#include "tests/support/png_pictures.h"
#include "tests/support/temp_folder.h"

namespace Hall {
namespace {

using Testing::PictureServer;

class AsyncImageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    for (const char* path : {"/a.png", "/b.png", "/c.png", "/d.png"}) server.Serve(path, TestSupport::Png(16, 16));
    Restart();
  }
  void TearDown() override {
    AsyncImageManager::Reset({&http, folder.path() / "unused", {}, {}, {}});
    engine.reset();
  }

  // A new manager on the same cache folder, as after a restart.
  void Restart() {
    AsyncImageSettings settings;
    settings.http = &http;
    settings.basePath = folder.path() / "ImageCache";
    settings.hosts = ImageHostRule::FromSettings({server.Origin()}, "");
    AsyncImageManager::Reset(std::move(settings));
  }
  AsyncImageManager& cache() { return AsyncImageManager::GetInstance(); }

  // Polls the client until `done` holds (false after the deadline).
  template <class Done>
  bool PollUntil(Done done) {
    return Platform::Testing::PollUntil(http, done);
  }
  // Polls until the server has seen `open` requests at once.
  bool WaitOpen(int open) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.Open() != open) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Platform::RawImage& Target(const std::string& name) {
    return Platform::SceneObject::Create(name).AddComponent<Platform::RawImage>();
  }

  std::unique_ptr<Platform::Engine> engine;
  PictureServer server;
  Platform::HttpClient http;
  TestSupport::TempFolder folder;
};

TEST_F(AsyncImageManagerTest, AtMostThreeLoadAtOnceAndEachCompletionStartsTheNext) {
  for (const char* path : {"/a.png", "/b.png", "/c.png"}) server.Hold(path);
  std::vector<std::string> done;
  for (const char* path : {"/a.png", "/b.png", "/c.png", "/d.png"}) {
    cache().GetTexture2D(server.Url(path), [&done, path](TexturePtr t) {
      if (t) done.push_back(path);
    });
  }
  ASSERT_TRUE(WaitOpen(3));
  EXPECT_EQ(cache().LoadingCount(), 3u);
  EXPECT_EQ(cache().WaitingCount(), 1u);
  EXPECT_EQ(server.Count("/d.png"), 0);
  server.Release("/a.png");
  ASSERT_TRUE(PollUntil([&] { return server.Count("/d.png") == 1; }));
  ASSERT_TRUE(PollUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(done, (std::vector<std::string>{"/a.png", "/d.png"}));
  server.Release("/b.png");
  server.Release("/c.png");
  ASSERT_TRUE(PollUntil([&] { return done.size() == 4; }));
  EXPECT_EQ(server.Peak(), 3);
  EXPECT_EQ(cache().LoadingCount(), 0u);
}

TEST_F(AsyncImageManagerTest, OneDownloadPerAddressAndMemoryHitsStartTheWaiting) {
  server.Hold("/a.png");
  int calls = 0;
  for (int i = 0; i < 5; ++i) cache().GetTexture2D(server.Url("/a.png"), [&](TexturePtr t) { calls += t ? 1 : 0; });
  ASSERT_TRUE(WaitOpen(1));
  EXPECT_EQ(cache().WaitingCount(), 4u);
  server.Release("/a.png");
  // The first completion starts the second, a memory hit, which starts the third...
  ASSERT_TRUE(PollUntil([&] { return calls == 5; }));
  EXPECT_EQ(server.Count("/a.png"), 1);
  EXPECT_EQ(cache().WaitingCount(), 0u);

  // Memory hit: at once, before any poll.
  bool atOnce = false;
  cache().GetTexture2D(server.Url("/a.png"), [&](TexturePtr t) { atOnce = t != nullptr; });
  EXPECT_TRUE(atOnce);
  // An empty address answers none at once.
  bool answered = false;
  cache().GetTexture2D("", [&](TexturePtr t) { answered = t == nullptr; });
  EXPECT_TRUE(answered);
}

TEST_F(AsyncImageManagerTest, DiskCopySurvivesARestartUnderItsHashName) {
  const std::string url = server.Url("/a.png?v=1");
  TexturePtr first;
  cache().GetTexture2D(url, [&](TexturePtr t) { first = t; });
  ASSERT_TRUE(PollUntil([&] { return first != nullptr; }));
  const auto expected = folder.path() / "ImageCache" / Platform::Crypto::Sha256Hex(url);
  EXPECT_EQ(cache().CachePath(url), expected);
  EXPECT_TRUE(std::filesystem::exists(expected));
  EXPECT_TRUE(cache().LocalContains(url));
  // Only the copy: no temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "ImageCache"), {}), 1);

  Restart();
  TexturePtr again;
  cache().GetTexture2D(url, [&](TexturePtr t) { again = t; });
  EXPECT_NE(again, nullptr);  // from disk, without waiting for the network
  EXPECT_EQ(server.Count("/a.png"), 1);
  EXPECT_EQ(again->width, 16);
}

TEST_F(AsyncImageManagerTest, AnUnreadableCopyIsFetchedAgain) {
  const std::string url = server.Url("/b.png");
  std::filesystem::create_directories(folder.path() / "ImageCache");
  std::string truncated = TestSupport::Png(16, 16);
  truncated.resize(truncated.size() / 2);
  folder.Write(std::filesystem::relative(cache().CachePath(url), folder.path()).string(), truncated);
  TexturePtr got;
  cache().GetTexture2D(url, [&](TexturePtr t) { got = t; });
  ASSERT_TRUE(PollUntil([&] { return got != nullptr; }));
  EXPECT_EQ(server.Count("/b.png"), 1);
  auto rewritten = Platform::ReadWholeFile(cache().CachePath(url));
  ASSERT_TRUE(rewritten);
  EXPECT_TRUE(Platform::DecodePicture(*rewritten));
}

TEST_F(AsyncImageManagerTest, RefusesAddressesAndAnswersThatAreNotSafePictures) {
  std::string big = TestSupport::Png(8, 8);
  big.resize(3u * 1000 * 1000, '\0');
  server.Serve("/big.png", big);
  server.Serve("/huge.png", TestSupport::PngClaiming(100000, 100000));
  server.Serve("/page.html", "<html>hello</html>");
  const std::string localhost = "http://localhost:" + std::to_string(server.port()) + "/a.png";
  const struct {
    std::string url;
    int requestsSeen;  // at the server
  } cases[] = {
      {localhost, 0},                                 // another origin for the same server
      {"file:///etc/passwd", 0},
      {"ftp://127.0.0.1/a.png", 0},
      {"http://user@127.0.0.1:" + std::to_string(server.port()) + "/a.png", 0},
      {server.Url("/big.png"), 1},
      {server.Url("/huge.png"), 1},
      {server.Url("/page.html"), 1},
      {server.Url("/missing.png"), 1},
  };
  for (const auto& c : cases) {
    const int before = server.Total();
    int calls = 0;
    Platform::RawImage& target = Target("Avatar");
    cache().SetImage(&target, c.url, false);
    cache().GetTexture2D(c.url, [&](TexturePtr) { ++calls; });
    ASSERT_TRUE(PollUntil([&] { return cache().LoadingCount() == 0 && cache().WaitingCount() == 0; })) << c.url;
    EXPECT_EQ(calls, 0) << c.url;
    EXPECT_EQ(target.texture(), nullptr) << c.url;
    EXPECT_EQ(cache().Find(c.url), nullptr) << c.url;
    EXPECT_FALSE(cache().LocalContains(c.url)) << c.url;
    EXPECT_LE(server.Total() - before, 2 * c.requestsSeen) << c.url;
    if (c.requestsSeen == 0) {
      EXPECT_EQ(server.Total(), before) << c.url;
    }
  }
}

TEST_F(AsyncImageManagerTest, AJpegIsKeptAndStoredAsPng) {
  server.Serve("/photo.jpg", TestSupport::Jpeg(64, 48));
  Platform::RawImage& target = Target("Photo");
  cache().SetImage(&target, server.Url("/photo.jpg"), true);
  ASSERT_TRUE(PollUntil([&] { return target.texture() != nullptr; }));
  EXPECT_EQ(target.texture()->width, 64);
  EXPECT_EQ(target.transform().rect().width, 64.0f);  // native size
  auto stored = Platform::ReadWholeFile(cache().CachePath(server.Url("/photo.jpg")));
  ASSERT_TRUE(stored);
  auto header = Platform::InspectPicture(*stored);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->format, Platform::PictureFormat::Png);
}

TEST_F(AsyncImageManagerTest, ALaterSetWinsOverAnEarlierOneStillLoading) {
  server.Hold("/a.png");
  Platform::RawImage& target = Target("Avatar");
  cache().SetImage(&target, server.Url("/a.png"), false);
  cache().SetImage(&target, server.Url("/b.png"), false);
  ASSERT_TRUE(PollUntil([&] { return target.texture() != nullptr; }));
  const TexturePtr b = target.texture();
  server.Release("/a.png");
  ASSERT_TRUE(PollUntil([&] { return cache().Find(server.Url("/a.png")) != nullptr; }));
  EXPECT_EQ(target.texture(), b);

  // A target that went away meanwhile is skipped.
  server.Hold("/c.png");
  Platform::RawImage& gone = Target("Gone");
  cache().SetImage(&gone, server.Url("/c.png"), false);
  Platform::Destroy(&gone.sceneObject());
  engine->Step();
  server.Release("/c.png");
  ASSERT_TRUE(PollUntil([&] { return cache().Find(server.Url("/c.png")) != nullptr; }));
}

TEST_F(AsyncImageManagerTest, Save2LocalReplacesMemoryAndDisk) {
  const std::string key = server.Url("/pictures/mine.png");
  auto picture = Platform::Texture::FromPngBytes("mine", [] {
    const std::string png = TestSupport::Png(32, 32);
    return std::vector<std::uint8_t>(png.begin(), png.end());
  }());
  ASSERT_TRUE(picture);
  EXPECT_FALSE(cache().LocalContains(key));
  cache().Save2Local(key, *picture);
  EXPECT_TRUE(cache().LocalContains(key));
  EXPECT_EQ(cache().Find(key), *picture);
  Restart();
  TexturePtr fromDisk;
  cache().GetTexture2D(key, [&](TexturePtr t) { fromDisk = t; });
  ASSERT_NE(fromDisk, nullptr);
  EXPECT_EQ(fromDisk->width, 32);
  EXPECT_EQ(server.Total(), 0);
}

TEST(ImageHostRule, OriginsAndDefault) {
  const ImageHostRule rule = ImageHostRule::FromSettings({}, "http://127.0.0.1:8081/");
  EXPECT_EQ(rule.origins, std::vector<std::string>{"http://127.0.0.1:8081"});
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {
      {"http://127.0.0.1:8081/pictures/x.png", true},
      {"HTTP://127.0.0.1:8081/x", true},
      {"http://127.0.0.1:8082/x", false},
      {"https://127.0.0.1:8081/x", false},
      {"http://127.0.0.1/x", false},
      {"http://127.0.0.1:8081@evil.example/x", false},
      {"http://evil.example/?127.0.0.1:8081", false},
      {"httpx://127.0.0.1:8081/x", false},
      {"12", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rule.Allows(c.url), c.allowed) << c.url;
  EXPECT_EQ(AddressOrigin("https://Example.org/a"), "https://example.org:443");
  EXPECT_EQ(AddressOrigin("http://[::1]:9/a"), "http://[::1]:9");
  EXPECT_EQ(ImageHostRule::FromSettings({"http://[::1]:9"}, "").Hosts(), std::vector<std::string>{"::1"});
  EXPECT_TRUE(ImageHostRule::FromSettings({"not an origin"}, "").origins.empty());
}

}  // namespace
}  // namespace Hall
