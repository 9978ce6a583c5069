/*
 * Drives DesktopNativeBridge through Call, CallBool and CallString and checks what comes back. The
 * fixture gives each test its own data folder, an engine, and hooks that record instead of opening
 * a picker or a settings page. Messages from the bridge reach a sink that appends them to a list,
 * and they arrive only once the engine has run a frame, so tests call RunFrames before comparing.
 * The last test needs none of this and checks how locale names become language tags.
 */
#include "platform/sdl/desktop_native_bridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/crypto/base64.h"
#include "platform/core/log.h"
#include "platform/core/native_messages.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

namespace M = NativeMessages;

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex: a version 4 UUID.
bool IsUuidV4(const std::string& id) {
  // Checked first, so the fixed indexes below stay inside the string.
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Fails both for a missing dash at one of the four places and for a dash anywhere else.
    if (dash != (id[i] == '-')) return false;
    if (!dash && std::string_view("0123456789abcdef").find(id[i]) == std::string_view::npos) return false;
  }
  // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds the
  // variant.
  return id[14] == '4' && std::string_view("89ab").find(id[19]) != std::string_view::npos;
}

// Compared member by member, so a test can match the whole list and also catch an extra or missing
// message.
struct Message {
  std::string method;
  std::string text;
  bool operator==(const Message&) const = default;
};

class DesktopNativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Preferences and the data path are shared by the whole process, so anything still open is
    // closed before the path moves to this test's folder.
    PlayerPrefs::Close();
    Paths::SetPersistentDataPath(folder.path());
    // Only keeps the answer function; the test calls it later, in the place of a player choosing a
    // file.
    hooks.startPhoto = [this](DesktopNativeBridge::PhotoAnswer answer) { pickPhoto = std::move(answer); };
    hooks.openAppSettings = [this] { ++settingsOpened; };
    bridge = std::make_unique<DesktopNativeBridge>(engine, hooks);
    bridge->SetMessageSink([this](std::string_view method, std::string_view text) {
      messages.push_back({std::string(method), std::string(text)});
    });
  }
  void TearDown() override {
    // The bridge goes first, while the engine it was built on still exists, and the preferences
    // are closed before their path is reset.
    bridge.reset();
    PlayerPrefs::Close();
    Paths::Reset();
  }
  std::filesystem::path WriteFile(const char* name, const std::string& bytes) {
    const auto path = folder.path() / name;
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Declared first and so destroyed last, after the members that may still use its files.
  ScratchFolder folder;
  Engine engine;
  DesktopNativeBridge::Hooks hooks;
  std::unique_ptr<DesktopNativeBridge> bridge;
  std::vector<Message> messages;
  DesktopNativeBridge::PhotoAnswer pickPhoto;
  int settingsOpened = 0;
};

TEST_F(DesktopNativeBridgeTest, NotificationsAreGrantedAndTheAnswerIsKept) {
  bridge->Call(M::RequestPOSTPermission);
  EXPECT_TRUE(messages.empty()) << "answers wait for the next frame";
  engine.RunFrames(1);
  EXPECT_EQ(messages, (std::vector<Message>{{"AndroidNativeCall_POSTPermissionsResult", "1"}}));
  EXPECT_TRUE(bridge->CallBool(M::NotificationsEnabled));
  // The default of -1 tells a value that was never stored from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt(DesktopNativeBridge::kNotificationsKey, -1), 1);
  // A refusal stored by the settings is what both answers then say.
  PlayerPrefs::SetInt(DesktopNativeBridge::kNotificationsKey, 0);
  EXPECT_FALSE(bridge->CallBool(M::NotificationsEnabled));
  bridge->Call(M::RequestPOSTPermission);
  engine.RunFrames(1);
  EXPECT_EQ(messages.back(), (Message{"AndroidNativeCall_POSTPermissionsResult", "0"}));
}

TEST_F(DesktopNativeBridgeTest, TheAdvertisingIdIsRandomPerInstallAndKept) {
  const std::string id = bridge->CallString(M::GetGAID);
  EXPECT_TRUE(IsUuidV4(id)) << id;
  EXPECT_EQ(bridge->CallString(M::GetGAID), id);
  PlayerPrefs::Close();  // the next run of the same install
  EXPECT_EQ(bridge->CallString(M::GetGAID), id);
  ScratchFolder otherInstall;
  PlayerPrefs::Close();
  Paths::SetPersistentDataPath(otherInstall.path());
  // The same bridge now gives another id, so the id belongs to the data folder and not to the
  // bridge object.
  EXPECT_NE(bridge->CallString(M::GetGAID), id);
  // otherInstall is removed when this body ends, before TearDown runs, so the preferences are
  // closed here.
  PlayerPrefs::Close();
}

TEST_F(DesktopNativeBridgeTest, APickedPictureGoesBackAsItsBase64) {
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of the file";
  struct Case {
    const char* name;
    std::string bytes;
    bool answered;
  };
  // huge.png begins with the same 24 bytes as avatar.png and then adds kMaxPhotoBytes more, so its
  // size alone gets it refused.
  const Case cases[] = {
      {"avatar.png", png, true},
      {"photo.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "jfif", true},
      {"notes.txt", "just text", false},
      {"empty.png", "", false},
      {"huge.png", png + std::string(DesktopNativeBridge::kMaxPhotoBytes, 'x'), false},
  };
  for (const Case& c : cases) {
    messages.clear();
    bridge->Call(M::StartPhoto);
    ASSERT_TRUE(pickPhoto) << c.name;
    pickPhoto(WriteFile(c.name, c.bytes));
    engine.RunFrames(1);
    if (c.answered) {
      EXPECT_EQ(messages, (std::vector<Message>{{"AndroidNativeCall_PhonePhoto", Base64::Encode(c.bytes)}})) << c.name;
    } else {
      EXPECT_TRUE(messages.empty()) << c.name;
    }
  }
  // The answer function from the last round is used again. That round left the list empty, so any
  // message here would come from the missing file.
  pickPhoto(folder.path() / "missing.png");
  engine.RunFrames(1);
  EXPECT_TRUE(messages.empty());
  bridge->Call(M::AppsPhoneSettings);
  EXPECT_EQ(settingsOpened, 1);
}

TEST_F(DesktopNativeBridgeTest, WithoutHooksThePickerAndSettingsPageOnlyLog) {
  bridge = std::make_unique<DesktopNativeBridge>(engine, DesktopNativeBridge::Hooks{});
  // Starts after the new bridge is built, so the count below covers just the five calls, one
  // record for each.
  ScopedLogCapture log;
  bridge->Call(M::StartPhoto);
  bridge->Call(M::AppsPhoneSettings);
  bridge->Call("Vibrate");
  EXPECT_FALSE(bridge->CallBool("IsRooted"));
  EXPECT_EQ(bridge->CallString("GetIMEI"), "");
  EXPECT_EQ(log.Records().size(), 5u) << log.Joined();
  EXPECT_TRUE(log.Contains("StartPhoto does nothing")) << log.Joined();
  EXPECT_TRUE(log.Contains("AppsPhoneSettings does nothing")) << log.Joined();
}

TEST(LanguageTagTest, TheLocaleGivesABcp47Tag) {
  struct Case {
    const char* locale;
    const char* tag;
  };
  // EN_us becomes en-US: the language is lowered, the region raised and the underscore turned into
  // a dash. Anything from a dot or @ on is dropped. A one-letter language, a three-letter region
  // or digits give plain en.
  const Case cases[] = {
      {"en_GB.UTF-8", "en-GB"}, {"pt_BR", "pt-BR"},      {"de_DE@euro", "de-DE"}, {"fr", "fr"},
      {"ja_JP.eucJP", "ja-JP"}, {"fil_PH.UTF-8", "fil-PH"}, {"EN_us", "en-US"},   {"sr_RS@latin", "sr-RS"},
      {"C", "en"},              {"C.UTF-8", "en"},        {"POSIX", "en"},        {"", "en"},
      {"e", "en"},              {"en_GBR", "en"},         {"12_34", "en"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageTagFromLocale(c.locale), c.tag) << c.locale;
}

}  // namespace
}  // namespace Platform
