// The settings dialogs and the hall zone's settings entry points: the
// switches and their events, the in-game dialog's exits and the pause, the
// legal links and the support e-mail, and which addresses may open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_ids.h"
#include "framework/settings/app_configs.h"
#include "framework/uni_event.h"
#include "hall/boot/game_assets.h"
#include "hall/settings/settings_links.h"
#include "hall/settings/support_email.h"
#include "hall/settings/ui_settings_in_game_panel.h"
#include "hall/settings/ui_settings_panel.h"
#include "hall/zone/game_zone.h"
#include "platform/core/paths.h"
#include "platform/core/player_prefs.h"
#include "tests/hall/settings/hall_frames_fixture.h"

namespace Hall::Testing {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Calls the click methods of settings dialogs created as plain objects, with no panel manager, and
// checks what reaches the sound service, the preferences, the event bus and the address opener.
// Listeners and this recorder append to lists in order, so a test compares whole sequences and an
// extra or missing call fails it. Tests that create a dialog call StartSound first, because the
// switches act on that service. The last two tests need no dialog: they check the support mail's
// text and which addresses may open.
class RecordingLinks final : public ISettingsLinks {
 public:
  void ShowHowPlay(bool isFromHall) override { calls.push_back(isFromHall ? "howplay-hall" : "howplay-game"); }
  void ShowEndNow() override { calls.push_back("endnow"); }
  std::vector<std::string> calls;
};

class SettingsDialogsTest : public HallFramesFixture {
 protected:
  void SetUp() override {
    // The base comes first, as it creates the engine; the listeners then stay on the bus until the
    // base's TearDown shuts it down.
    HallFramesFixture::SetUp();
    SettingsLinks::Install(&links);
    Listen(GameEventType::GamePause, pauses);
    Listen(GameEventType::GameSettingsPanelClickSound, soundClicks);
    Listen(GameEventType::GameSettingsPanelClickMusic, musicClicks);
    (void)UniEvent::AddListener<int>(GameEventType::OnApplicationPauseType,
                                     Callback<int>(this, [this](int type) { pauseTypes.push_back(type); }));
  }
  void TearDown() override {
    SettingsLinks::Install(nullptr);
    // These are static and outlast the dialog. Left set, they would give a later test's game a
    // music track when it expects none.
    UISettingsInGamePanel::PackageName.clear();
    UISettingsInGamePanel::MusicLocation.clear();
    HallFramesFixture::TearDown();
  }
  // The listener keeps a reference to the list, so pass only one that lives until the bus is shut
  // down, such as a member of the fixture.
  void Listen(GameEventType id, std::vector<bool>& into) {
    (void)UniEvent::AddListener<bool>(id, Callback<bool>(this, [&into](bool value) { into.push_back(value); }));
  }

  RecordingLinks links;
  // For pauses, true stops the table and false resumes it; for the clicks, the value is the
  // switch's new state.
  std::vector<bool> pauses, soundClicks, musicClicks;
  std::vector<int> pauseTypes;
};

TEST_F(SettingsDialogsTest, TheHallDialogTurnsMusicOffAndBackOnWithTheHallMusic) {
  SoundManager& sound = StartSound();
  sound.PlayHallBGM();
  UISettingsPanel dialog;
  dialog.ClickMusic();
  EXPECT_FALSE(sound.MusicEnable);
  // The default of -1 tells a stored 0 apart from a preference that was never written.
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("gamemusic", -1), 0);
  EXPECT_FALSE(sound.musicSource.Get()->isPlaying());
  // Turning music on has to start the hall track again, not just set the flag, so both the source
  // and its clip are checked.
  dialog.ClickMusic();
  EXPECT_TRUE(sound.musicSource.Get()->isPlaying());
  EXPECT_EQ(sound.musicSource.Get()->clip()->name, "bgm_hall");
  dialog.ClickSound();
  dialog.ClickVibration();
  EXPECT_FALSE(sound.SoundEnable);
  EXPECT_FALSE(sound.VibrateEnable);
  EXPECT_TRUE(soundClicks.empty()) << "only the in-game dialog tells the table";
}

TEST_F(SettingsDialogsTest, TheInGameSwitchesTellTheTableAndMusicComesBackOnlyWhenTheGameHasOne) {
  SoundManager& sound = StartSound();
  UISettingsInGamePanel dialog;
  // Two clicks go off and on again, which shows that the event carries the state after the click.
  dialog.ClickSound();
  dialog.ClickSound();
  EXPECT_EQ(soundClicks, (std::vector<bool>{false, true}));

  dialog.ClickMusic();  // off
  dialog.ClickMusic();  // on, but the game has no music
  EXPECT_EQ(musicClicks, (std::vector<bool>{false, true}));
  EXPECT_FALSE(sound.musicSource.Get()->isPlaying());

  // The loader looks in this map on each load, so the clip must be added before the click that
  // turns music on.
  clips["bgm_klondike"] = 20.0;
  UISettingsInGamePanel::PackageName = "OstrelPackage";
  UISettingsInGamePanel::MusicLocation = "bgm_klondike";
  // Music is on at this point although nothing plays, so the first click turns it off and the
  // second turns it on and loads the game's track.
  dialog.ClickMusic();
  dialog.ClickMusic();
  EXPECT_TRUE(sound.musicSource.Get()->isPlaying());
  EXPECT_EQ(sound.musicSource.Get()->clip()->name, "bgm_klondike");
}

TEST_F(SettingsDialogsTest, BothCloseButtonsResumeTheTableAndEndNowHandsOver) {
  StartSound();
  GameZone::ShowSettingsInGame(false, true);  // no panel manager here: it only pauses
  EXPECT_EQ(pauses, std::vector<bool>{true});

  UISettingsInGamePanel dialog;
  // Play on and close each send their own resume, so the list grows by one false per click.
  dialog.ClickPlayOn();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  dialog.ClickClose();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, false}));
  dialog.ClickEndNow();
  EXPECT_EQ(pauses.size(), 3u) << "end now leaves the table paused for the confirmation";
  // Both how-to-play buttons in the dialog report the game as their origin; only the hall zone's
  // call below passes true.
  dialog.ClickHowPlay();
  dialog.ClickGuideHowPlay();
  GameZone::ShowHowPlay(true);
  EXPECT_EQ(links.calls, (std::vector<std::string>{"endnow", "howplay-game", "howplay-game", "howplay-hall"}));
}

TEST_F(SettingsDialogsTest, TheLegalLinksAndTheSupportMailOpenTheSettingsAddresses) {
  // The content path is set before Init so that the addresses come from the source tree's
  // settings. It is process-wide, hence the Reset at the end.
  Platform::Paths::SetContentPath(std::string(FENNIC_TEST_SOURCE_DIR) + "/content");
  ASSERT_TRUE(ClientFramework::AppConfigs::Init(false, ClientFramework::EUrlMode::Local).ok());
  GameZone::ClickTermsOfUse();
  GameZone::ClickPrivacyPolicy();
  GameZone::ClickGameService();
  // Both legal pages announce pause type 2 and the mail type 3, in the order of the calls.
  EXPECT_EQ(pauseTypes, (std::vector<int>{2, 2, 3}));
  ASSERT_EQ(devices.opener->opened.size(), 3u);
  EXPECT_EQ(devices.opener->opened[0], ClientFramework::AppConfigs::TermsOfUse());
  EXPECT_EQ(devices.opener->opened[1], ClientFramework::AppConfigs::PrivacyPolicy());
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check. The rest of the body is left out because it holds facts about the player and the
  // system.
  EXPECT_EQ(devices.opener->opened[2].rfind("mailto:support@fennic.invalid?subject=Contact%20us&body=", 0), 0u);
  Platform::Paths::Reset();
}

TEST(SupportEmailTest, TheAddressByteForByte) {
  const SupportEmailFacts facts{"help@example.org", "Ostrel", "1042", "1.0.0", "Linux 6.1"};
  EXPECT_EQ(SupportEmailBody(facts),
            "Contact us\n\n"
            "----------------------------------\n"
            "Game: Ostrel\n"
            "ID: 1042\n"
            "Version: 1.0.0\n"
            "System: Linux 6.1\n"
            "----------------------------------\n"
            "Please tell us how can we help you:\n");
  // Only the subject and body are escaped; the address keeps its @. Spaces become %20 and not a
  // plus, and line breaks become %0A.
  EXPECT_EQ(SupportEmailAddress(facts),
            "mailto:help@example.org?subject=Contact%20us&body="
            "Contact%20us%0A%0A----------------------------------%0A"
            "Game%3A%20Ostrel%0AID%3A%201042%0AVersion%3A%201.0.0%0ASystem%3A%20Linux%206.1%0A"
            "----------------------------------%0APlease%20tell%20us%20how%20can%20we%20help%20you%3A%0A");
  // Letters, digits and ~ _ . - stay as they are. Everything else is escaped byte by byte, so é,
  // two bytes in UTF-8, becomes %C3%A9.
  EXPECT_EQ(UriEscape("a~b_c.d-e/f?g&h=é"), "a~b_c.d-e%2Ff%3Fg%26h%3D%C3%A9");
}

TEST(UrlOpenerTest, OnlyHttpHttpsAndMailtoAddressesOpen) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case, but it is not enough alone: an empty rest, a
  // space or a line break is refused, and so is a path with no scheme.
  for (const Case& c : {Case{"http://127.0.0.1:8081/terms.html", true}, Case{"HTTPS://example.org/p", true},
                        Case{"mailto:help@example.org?subject=x", true}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"http://", false}, Case{"mailto:", false},
                        Case{"http://a b", false}, Case{"http://a\nb", false}, Case{"/usr/bin/xterm", false},
                        Case{"", false}}) {
    EXPECT_EQ(Platform::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
  }
  TestSupport::RecordingDevices devices;
  // Open applies the same rule itself: the refused address returns false and never reaches the
  // recorder, while the https one is passed on unchanged.
  EXPECT_FALSE(Platform::UrlOpener::Current().Open("file:///etc/passwd"));
  EXPECT_TRUE(devices.opener->opened.empty());
  EXPECT_TRUE(Platform::UrlOpener::Current().Open("https://example.org/"));
  EXPECT_EQ(devices.opener->opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace Hall::Testing
