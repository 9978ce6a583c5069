#include "hall/images/avator_sprites_system.h"

#include <gtest/gtest.h>

#include "hall/images/async_image_manager.h"
#include "hall/images/avator_frame_sprites_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "tests/platform/core/net/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace Hall {
namespace {

// The sheets of the build's generated art, handed over when the test says.
struct DelayedSheets {
  std::map<std::string, std::function<void(std::shared_ptr<const Platform::SpriteSet>)>> waiting;

  SheetLoader Loader() {
    return [this](const std::string& sheet, std::function<void(std::shared_ptr<const Platform::SpriteSet>)> done) {
      waiting[sheet] = std::move(done);
    };
  }
  void Arrive(const std::string& sheet) {
    GeneratedSheetLoader()(sheet, [&](std::shared_ptr<const Platform::SpriteSet> set) { waiting.at(sheet)(set); });
  }
};

class AvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    AsyncImageSettings settings;
    settings.http = &http;
    settings.basePath = folder.path() / "ImageCache";
    settings.hosts = ImageHostRule::FromSettings({"http://127.0.0.1:9"}, "");
    AsyncImageManager::Reset(std::move(settings));
    AvatorSpritesSystem::Reset(sheets.Loader());
    AvatorFrameSpritesSystem::Reset(sheets.Loader());
  }
  void TearDown() override {
    AvatorSpritesSystem::Reset(GeneratedSheetLoader());
    AvatorFrameSpritesSystem::Reset(GeneratedSheetLoader());
    AsyncImageManager::Reset({&http, folder.path() / "unused", {}, {}, {}});
    engine.reset();
  }
  AvatorSpritesSystem& avatars() { return AvatorSpritesSystem::GetInstance(); }
  AvatorFrameSpritesSystem& frames() { return AvatorFrameSpritesSystem::GetInstance(); }
  void LoadAll() {
    avatars().Init();
    frames().LoadAvatorFrames();
    sheets.Arrive("avator_0");
    sheets.Arrive("frame_1");
  }
  Platform::RawImage& RawTarget() { return Platform::SceneObject::Create("Avatar").AddComponent<Platform::RawImage>(); }
  Platform::Image& ImageTarget() { return Platform::SceneObject::Create("Frame").AddComponent<Platform::Image>(); }
  // The picture a raw element shows: the sprite whose place in the sheet its uv names.
  int ShownAvatar(const Platform::RawImage& target) {
    for (int n = 0; n < AvatorSpritesSystem::AvatorKey_Max; ++n) {
      const Platform::SpritePtr sprite = avatars().Picture(n);
      Platform::SceneObject& probe = Platform::SceneObject::Create("Probe");
      ShowSprite(probe.AddComponent<Platform::RawImage>(), *sprite);
      const auto& uv = probe.GetComponent<Platform::RawImage>()->uvRect();
      Platform::Destroy(&probe);
      if (target.texture() == sprite->texture && uv.x == target.uvRect().x && uv.y == target.uvRect().y) return n;
    }
    return -1;
  }

  std::unique_ptr<Platform::Engine> engine;
  Platform::HttpClient http;
  TestSupport::TempFolder folder;
  DelayedSheets sheets;
};

TEST_F(AvatarTest, GeneratedSheetsHoldEveryAvatarAndFrame) {
  LoadAll();
  ASSERT_TRUE(avatars().IsLoaded());
  ASSERT_TRUE(frames().IsLoaded());
  for (int n = 0; n < AvatorSpritesSystem::AvatorKey_Max; ++n) {
    ASSERT_NE(avatars().Picture(n), nullptr) << n;
    EXPECT_EQ(avatars().Picture(n)->name, "avator_0_" + std::to_string(n));
  }
  for (int n = 1; n < AvatorFrameSpritesSystem::FrameKey_Max; ++n) {
    EXPECT_EQ(frames().Frame(n)->name, "frame_1_" + std::to_string(n));
  }
  Platform::SpritePtr fox;
  EXPECT_EQ(avatars().GetFoxAvatar(fox), "24");
  EXPECT_EQ(fox->name, "avator_0_24");
  for (int i = 0; i < 200; ++i) {
    Platform::SpritePtr picture;
    const std::string text = avatars().RandomAvatar(picture);
    const int number = std::stoi(text);
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 30);
    EXPECT_EQ(picture->name, "avator_0_" + text);
  }
}

TEST_F(AvatarTest, AvatarTextRule) {
  const struct {
    const char* text;
    int id;
  } cases[] = {{"http://127.0.0.1:9/pictures/a.png", -1}, {"https://x/y", -1}, {"12", 12}, {"0", 0},
               {"abc", 0},  {"12abc", 0}, {"", 0}, {" 7", 0}, {"-3", -3}};
  for (const auto& c : cases) EXPECT_EQ(AvatorSpritesSystem::GetAvatorId(c.text), c.id) << c.text;

  LoadAll();
  const struct {
    const char* text;
    int shown;  // -1: nothing
  } shown[] = {{"12", 12}, {"abc", 0}, {"31", 0}, {"-3", 0}, {"", -1}};
  for (const auto& c : shown) {
    Platform::RawImage& target = RawTarget();
    avatars().UserAvator(&target, c.text);
    if (c.shown < 0) {
      EXPECT_EQ(target.texture(), nullptr) << c.text;
    } else {
      EXPECT_EQ(ShownAvatar(target), c.shown) << c.text;
    }
  }
  // An address shows avatar 0 while it loads, and keeps it when the address is refused.
  Platform::RawImage& remote = RawTarget();
  avatars().UserAvator(&remote, "http://evil.example/a.png");
  EXPECT_EQ(ShownAvatar(remote), 0);
  EXPECT_TRUE(Platform::Testing::PollUntil(http, [] { return AsyncImageManager::GetInstance().LoadingCount() == 0; }));
  EXPECT_EQ(ShownAvatar(remote), 0);
  avatars().UserAvator(nullptr, "12");  // nothing, no crash
}

TEST_F(AvatarTest, AssignmentsBeforeTheSheetArriveRunOnArrival) {
  avatars().Init();
  frames().LoadAvatorFrames();
  Platform::RawImage& target = RawTarget();
  Platform::Image& sprite = ImageTarget();
  Platform::Image& frame = ImageTarget();
  avatars().SetAvatorById(&target, 7);
  avatars().SetAvatorById(&sprite, 9);
  frames().SetAvatorFrame(&frame, 5);
  EXPECT_EQ(target.texture(), nullptr);
  EXPECT_EQ(sprite.sprite(), nullptr);
  EXPECT_EQ(frame.sprite(), nullptr);
  // A target gone before the sheet comes is skipped.
  Platform::RawImage& gone = RawTarget();
  avatars().SetAvatorById(&gone, 3);
  Platform::Destroy(&gone.sceneObject());
  engine->Step();
  sheets.Arrive("avator_0");
  sheets.Arrive("frame_1");
  EXPECT_EQ(ShownAvatar(target), 7);
  EXPECT_EQ(sprite.sprite()->name, "avator_0_9");
  EXPECT_EQ(frame.sprite()->name, "frame_1_5");
}

TEST_F(AvatarTest, FramesBelowOneOrUnknownShowFrameOne) {
  LoadAll();
  const struct {
    int frameId;
    const char* shown;
  } cases[] = {{0, "frame_1_1"}, {-1, "frame_1_1"}, {1, "frame_1_1"}, {18, "frame_1_18"}, {19, "frame_1_1"}};
  for (const auto& c : cases) {
    Platform::Image& image = ImageTarget();
    frames().SetAvatorFrame(&image, c.frameId);
    ASSERT_NE(image.sprite(), nullptr) << c.frameId;
    EXPECT_EQ(image.sprite()->name, c.shown) << c.frameId;
  }
}

TEST_F(AvatarTest, AMissingSheetLeavesTheSetUnloadedWithAssignmentsPending) {
  Platform::ScopedLogCapture log;
  avatars().Init();
  Platform::Image& image = ImageTarget();
  avatars().SetAvatorById(&image, 4);
  sheets.waiting.at("avator_0")(nullptr);
  EXPECT_FALSE(avatars().IsLoaded());
  EXPECT_EQ(image.sprite(), nullptr);
  EXPECT_TRUE(log.Contains("Default Avator Error : null = AssetsOperationHandle"));
}

}  // namespace
}  // namespace Hall
