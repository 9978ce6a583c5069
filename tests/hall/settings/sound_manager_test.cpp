// The hall's sound service: the three stored switches, the music, short
// sounds that overlap and go when played, clips tried again after a miss,
// and haptics that follow the vibration switch.

#include "hall/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "hall/boot/game_assets.h"
#include "platform/core/player_prefs.h"
#include "tests/hall/settings/hall_frames_fixture.h"

namespace Hall::Testing {
namespace {

using Platform::PlayerPrefs;

using SoundManagerTest = HallFramesFixture;

// The defaults live in memory until a switch is moved: after StartSound the music switch reads on,
// yet "gamemusic" has no stored key. The stored form is an integer, 1 for on and 0 for off.
TEST_F(SoundManagerTest, AFreshInstallHasEverySwitchOnAndStoredOnesAreRead) {
  SoundManager& fresh = StartSound();
  EXPECT_TRUE(fresh.MusicEnable);
  EXPECT_TRUE(fresh.SoundEnable);
  EXPECT_TRUE(fresh.VibrateEnable);
  EXPECT_FALSE(PlayerPrefs::HasKey("gamemusic"));

  // SoundState and VibrationState take no argument; they flip their switch and store the result.
  // Starting from on, each therefore writes 0. DisableMusic sets its switch off instead of
  // flipping it.
  fresh.SoundState();
  fresh.VibrationState();
  fresh.DisableMusic();
  EXPECT_EQ(PlayerPrefs::GetInt("gamesound", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gamevibrate", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic", -1), 0);

  // A new start reads them; a second Register replaces the music object.
  Platform::SceneObject* firstMusic = fresh.musicGo.Get();
  fresh.Register(*stageGo.Get());
  EXPECT_FALSE(fresh.MusicEnable);
  EXPECT_FALSE(fresh.SoundEnable);
  EXPECT_FALSE(fresh.VibrateEnable);
  EXPECT_NE(fresh.musicGo.Get(), firstMusic);
  // firstMusic serves only as an address to compare with and is not followed after the
  // replacement. The lookup by name waits one frame; by then "Music" must lead to the new object.
  Frames(1);
  EXPECT_EQ(stageGo.Get()->Find("Music"), fresh.musicGo.Get());

  // The stored 0 was read back as off, so this flip goes the other way and writes 1.
  fresh.SoundState();
  EXPECT_EQ(PlayerPrefs::GetInt("gamesound", -1), 1);
  // Only a value of exactly 1 is on.
  PlayerPrefs::SetInt("gamevibrate", 7);
  fresh.Register(*stageGo.Get());
  EXPECT_FALSE(fresh.VibrateEnable);
}

TEST_F(SoundManagerTest, TheHallMusicLoopsAtHalfVolumeStopsWhenOffAndNeverStartsOff) {
  SoundManager& sound = StartSound();
  sound.PlayHallBGM();
  Platform::AudioSource* music = sound.musicSource.Get();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_EQ(music->clip()->name, "bgm_hall");
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(loads, std::vector<std::string>{GameAssets::Package_Hall() + "/bgm_hall"});

  // Both ways of starting music must obey the switch: with it off, neither PlayHallBGM nor
  // PlayMusic may restart the source, although the clip is already loaded.
  sound.DisableMusic();
  EXPECT_FALSE(music->isPlaying());
  sound.PlayHallBGM();
  sound.PlayMusic(GameAssets::Package_Hall(), "bgm_hall");
  EXPECT_FALSE(music->isPlaying());

  sound.PauseBGM();  // nothing plays: nothing to pause, nothing breaks
  sound.EnableMusic();
  EXPECT_FALSE(music->isPlaying()) << "switching on alone plays nothing";
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic", -1), 1);
  // Given a package and a clip name, EnableMusic also starts the clip; without them, as above, it
  // only turns the switch on and stores 1.
  sound.EnableMusic(GameAssets::Package_Hall(), "bgm_hall");
  EXPECT_TRUE(music->isPlaying());
  sound.PauseBGM();
  EXPECT_TRUE(music->isPaused());
  sound.ContinusBGM();
  EXPECT_TRUE(music->isPlaying());
  // The tune was requested four times, twice by PlayHallBGM and once each by PlayMusic and
  // EnableMusic, and only the first request reached the loader.
  EXPECT_EQ(loads.size(), 1u) << "the clip is kept after the first load";
}

TEST_F(SoundManagerTest, QuickSoundsOverlapEachOnItsOwnObjectThatGoesAfterItsClip) {
  SoundManager& sound = StartSound();
  sound.PlayUIBtnClick();
  sound.PlayUIBtnClick();
  sound.PlayHallSound("audio_assetsdings");
  // Three sounds, but two loads: both clicks share one loaded clip while each plays on its own
  // object, so the second does not cut off the first.
  EXPECT_EQ(sound.PlayingSoundObjects(), 3);
  EXPECT_EQ(loads, (std::vector<std::string>{GameAssets::Package_Pre() + "/sound_click_cmn",
                                             GameAssets::Package_Hall() + "/audio_assetsdings"}));
  Seconds(0.2);  // the clicks (0.1 s) have played
  EXPECT_EQ(sound.PlayingSoundObjects(), 1);
  // The third sound outlasts the clicks and is gone 0.5 s after its start.
  Seconds(0.3);
  EXPECT_EQ(sound.PlayingSoundObjects(), 0);

  sound.SoundState();  // off
  sound.PlayUIBtnClick();
  EXPECT_EQ(sound.PlayingSoundObjects(), 0);
}

// A miss must not be remembered. PlayHallBGM and GetClip each ask the loader in vain, which makes
// two loads; once the clip exists, the third request finds it and the music plays.
TEST_F(SoundManagerTest, AMissingClipIsSkippedAndTriedAgainNextTime) {
  clips.erase("bgm_hall");
  SoundManager& sound = StartSound();
  sound.PlayHallBGM();
  EXPECT_FALSE(sound.musicSource.Get()->isPlaying());
  EXPECT_EQ(sound.GetClip(GameAssets::Package_Hall(), "bgm_hall"), nullptr);
  EXPECT_EQ(loads.size(), 2u);
  clips["bgm_hall"] = 25.0;  // the package has it now
  sound.PlayHallBGM();
  EXPECT_TRUE(sound.musicSource.Get()->isPlaying());
  EXPECT_EQ(loads.size(), 3u);
  // A short sound without a clip must leave no object behind.
  sound.PlaySound(GameAssets::Package_Hall(), "no_such_sound");
  EXPECT_EQ(sound.PlayingSoundObjects(), 0);
}

TEST_F(SoundManagerTest, HapticsFollowTheVibrationSwitch) {
  SoundManager& sound = StartSound();
  sound.PlayVibration_Light();
  sound.PlayVibration_Warning();
  EXPECT_EQ(devices.haptics->calls, (std::vector<std::string>{"light", "warning"}));
  sound.VibrationState();
  sound.PlayVibration_Light();
  sound.PlayVibration_Warning();
  // Still the two calls from before the flip: with the switch off, no request gets as far as the
  // device.
  EXPECT_EQ(devices.haptics->calls.size(), 2u);
}

}  // namespace
}  // namespace Hall::Testing
