/*
 * Drives AudioSource frame by frame and checks both what it reports as playing and what it asks of
 * the audio backend. The recording backend turns each call into a line of text, so a whole
 * exchange compares as one list. It must be installed before the source plays. The first and last
 * tests install none and still see sources start and stop.
 */
#include "platform/core/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace Platform {
namespace {

// Records what a mixer would be asked to do.
class RecordingBackend final : public AudioBackend {
 public:
  std::vector<std::string> calls;
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
    // Cutting to four characters keeps two decimals for volumes below 10, without rounding.
    calls.push_back("play " + clip.name + " " + std::to_string(volume).substr(0, 4) + (loop ? " loop" : ""));
    // Voices count up from 1, which is how the expected lists name them.
    return ++_next;
  }
  void Stop(VoiceId v) override { calls.push_back("stop " + std::to_string(v)); }
  void Pause(VoiceId v) override { calls.push_back("pause " + std::to_string(v)); }
  void Resume(VoiceId v) override { calls.push_back("resume " + std::to_string(v)); }
  void SetVolume(VoiceId v, float volume) override {
    calls.push_back("volume " + std::to_string(v) + " " + std::to_string(volume).substr(0, 4));
  }

 private:
  VoiceId _next = 0;
};

class AudioSourceTest : public EngineTest {
 protected:
  void TearDown() override {
    // The engine goes down first, so a source still alive then has the backend it played on. The
    // backend is installed globally and must not reach the next test.
    EngineTest::TearDown();
    AudioBackend::Install(nullptr);
  }
  AudioClipPtr click = AudioClip::Silent("click", 0.25);
  AudioClipPtr music = AudioClip::Silent("bgm_hall", 1.0);
};

TEST_F(AudioSourceTest, SilentByDefaultYetPlayingForTheClipsLength) {
  auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
  source.PlayOneShot(click);
  EXPECT_TRUE(source.isPlaying());
  Frames(14);  // 14 * 16667 us = 0.2333 s
  EXPECT_TRUE(source.isPlaying());
  // 15 * 16667 us = 250005 us, just past the end of the clip.
  Frames(1);  // 0.25 s
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.ActiveVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
  auto backend = std::make_shared<RecordingBackend>();
  AudioBackend::Install(backend);
  auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
  source.SetVolume(0.5f);
  source.PlayOneShot(click);
  Frames(6);
  // The scale multiplies the source's own volume: 0.5 * 0.5 gives the 0.25 recorded below.
  source.PlayOneShot(click, 0.5f);
  EXPECT_EQ(source.ActiveVoiceCount(), 2u);
  Frames(10);  // the first has ended (0.267 s), the second has not (0.167 s)
  EXPECT_EQ(source.ActiveVoiceCount(), 1u);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // The first voice gets its stop too, although its time had run out before Stop was called.
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"play click 0.50", "play click 0.25", "stop 1", "stop 2"}));
}

TEST_F(AudioSourceTest, LoopingMuteVolumePauseAndResume) {
  auto backend = std::make_shared<RecordingBackend>();
  AudioBackend::Install(backend);
  auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
  source.SetClip(music);
  source.SetLoop(true);
  source.Play();
  // 90 frames are about 1.5 s; the clip is 1 s long, so the loop has wrapped round to 0.5.
  Frames(90);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 0.001);
  source.SetMute(true);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  Frames(30);
  source.UnPause();
  EXPECT_NEAR(source.time(), 0.5, 0.001);  // paused time does not count
  source.SetMute(false);
  // Muting sends volume 0 and keeps the voice, so unmuting brings voice 1 back to 1.00 without a
  // second play.
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"play bgm_hall 1.00 loop", "volume 1 0.00", "pause 1",
                                                      "resume 1", "volume 1 1.00"}));
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndDisablingStops) {
  auto& object = SceneObject::Create("Music");
  auto& source = object.AddComponent<AudioSource>();
  source.Play();  // no clip: nothing
  EXPECT_FALSE(source.isPlaying());
  source.SetClip(music);
  source.Play();
  Frames(30);
  // Unlike a one-shot, Play replaces the running voice, so the count stays at 1 and the time
  // returns to 0.
  source.Play();
  EXPECT_NEAR(source.time(), 0.0, 1e-9);
  EXPECT_EQ(source.ActiveVoiceCount(), 1u);
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Set while the object is inactive, so that activating it is what starts the clip.
  source.SetPlayOnAwake(true);
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace Platform
