// The mixer on SDL's dummy audio driver (it plays into nothing, in real time),
// and silence, said once, when no device opens.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/audio_source.h"
#include "platform/core/log.h"
#include "platform/sdl/mixer_audio.h"
#include "tests/platform/sdl/binary_dir.h"

namespace Platform::Testing {
namespace {

// A clip that fails to load marks the test as failed but returns null, so the caller must check
// before dereferencing.
AudioClipPtr GeneratedClip(const std::string& name) {
  auto clip = AudioClip::FromWavFile(GeneratedContentDir() + "/sounds/" + name + ".wav");
  EXPECT_TRUE(clip.ok()) << clip.error();
  return clip.ok() ? clip.value() : nullptr;
}

TEST(MixerAudioTest, GeneratedSoundsPlayStopAndOverlap) {
  // Set before AudioOutput is built, because SDL reads the variable when it opens audio; the 1
  // replaces any value already there.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput output;
  // Stops the test here if no device opened, since mixer() is then null and is used below.
  ASSERT_TRUE(output.audible());
  MixerAudioBackend* mixer = output.mixer();
  EXPECT_EQ(&AudioBackend::Current(), mixer);

  const AudioClipPtr win = GeneratedClip("Win");
  const AudioClipPtr hint = GeneratedClip("Hint");
  ASSERT_TRUE(win && hint);
  const auto first = mixer->Play(*win, 1.0f, false);
  const auto second = mixer->Play(*hint, 0.5f, false);
  const auto looping = mixer->Play(*hint, 0.5f, true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(mixer->IsSounding(first));
  // Two clips but three sounds, as Hint plays twice at once. The count relies on both one-shot
  // sounds still running.
  EXPECT_EQ(mixer->SoundingCount(), 3);
  mixer->Stop(first);
  EXPECT_FALSE(mixer->IsSounding(first));
  EXPECT_TRUE(mixer->IsSounding(looping));
  mixer->Stop(first);  // stopping twice is harmless
  // Play returns 0 when nothing starts, so a caller may pass that straight to Stop.
  mixer->Stop(0);
  mixer->Stop(looping);
  mixer->Stop(second);
  EXPECT_EQ(mixer->SoundingCount(), 0);

  // A clip that does not decode plays nothing, whatever it is asked.
  AudioClip broken;
  broken.name = "Broken";
  // No file has this name, so loading fails at the first Play; the second call checks that a
  // repeated failure also gives 0.
  broken.source = GeneratedContentDir() + "/sounds/no-such-sound.wav";
  EXPECT_EQ(mixer->Play(broken, 1.0f, false), 0u);
  EXPECT_EQ(mixer->Play(broken, 1.0f, false), 0u);
}

TEST(MixerAudioTest, WithoutADeviceSourcesStaySilentAndTheLogSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "fennic-no-such-driver", 1);
  ScopedLogCapture capture;
  {
    // The inner scope destroys this output before the next one opens, so the single log line has
    // to hold across separate objects.
    AudioOutput first;
    EXPECT_FALSE(first.audible());
  }
  AudioOutput second;
  EXPECT_FALSE(second.audible());
  int lines = 0;
  for (const LogRecord& record : capture.Records()) {
    // Other records may be captured too; only those about the missing device are counted.
    if (record.text.find("no sound device") == std::string::npos) continue;
    ++lines;
    EXPECT_EQ(record.level, LogLevel::Info) << "a machine without sound is no fault";
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(second.mixer(), nullptr);
}

}  // namespace
}  // namespace Platform::Testing
