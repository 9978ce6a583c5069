#pragma once
// The sound device for the audio sources, through SDL2_mixer. While an
// AudioOutput lives, sources are heard; when no device opens (a machine
// without sound, CI) it says so once in the log and the sources stay silent,
// keeping their timing all the same.

#include <memory>

#include "platform/core/audio_source.h"

namespace Platform {

class MixerAudioBackend;

class AudioOutput {
 public:
  // Opens the default device and installs the mixer as the audio backend.
  AudioOutput();
  // Restores silence and closes the device.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool audible() const { return _backend != nullptr; }
  // The installed mixer, or null when silent; for tests.
  MixerAudioBackend* mixer() const { return _backend.get(); }

 private:
  std::shared_ptr<MixerAudioBackend> _backend;
};

class MixerAudioBackend final : public AudioBackend {
 public:
  MixerAudioBackend();
  ~MixerAudioBackend() override;

  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;

  // Whether the mixer still plays that voice (not ended, not stopped).
  bool IsSounding(VoiceId voice) const;
  // Voices the mixer is playing now.
  int SoundingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Platform
