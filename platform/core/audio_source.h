#pragma once
// Audio sources: a component that plays clips, looping or once, and any
// number of overlapping one-shots, with volume, mute, stop, pause and resume.
// Which sounds are playing is kept here on the frame clock (unscaled time),
// so callers see the same answers with or without a sound device; an audio
// backend (the mixer, in platform/sdl) makes them heard. Until one is
// installed everything is silent.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/time.h"

namespace Platform {

class AudioBackend {
 public:
  using VoiceId = std::uint64_t;  // 0: no voice (nothing will be heard)

  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;

  // The installed backend; a silent one when none is.
  static AudioBackend& Current();
  // Null restores silence.
  static void Install(std::shared_ptr<AudioBackend> backend);
};

class SilentAudioBackend final : public AudioBackend {
 public:
  VoiceId Play(const AudioClip&, float, bool) override { return 0; }
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
};

class AudioSource final : public Behaviour {
 public:
  const AudioClipPtr& clip() const { return _clip; }
  void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
  bool loop() const { return _loop; }
  void SetLoop(bool on) { _loop = on; }
  // 0..1.
  float volume() const { return _volume; }
  void SetVolume(float volume);
  // A muted source keeps playing, unheard.
  bool mute() const { return _mute; }
  void SetMute(bool on);
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }

  // Plays the clip from its start (restarting it); nothing without a clip.
  void Play();
  // Plays `clip` once alongside whatever else plays, at volume x volumeScale.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool isPaused() const { return _paused; }
  // True while the clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  // Seconds into the clip (0 when it is not playing).
  double time() const;
  // Sounds that have not ended yet, one-shots included.
  std::size_t ActiveVoiceCount() const;

  // A play-on-awake source starts whenever it is enabled (a disabled one stopped).
  void OnEnable() override;
  void Update() override { DropFinished(); }
  void OnDisable() override { Stop(); }
  std::unique_ptr<Component> Clone() const override;

 private:
  struct Voice {
    AudioClipPtr clip;
    AudioBackend::VoiceId id = 0;
    Micros startedAt = 0;
    Micros pausedFor = 0;  // time spent paused, not counted as played
    float volumeScale = 1.0f;
    bool loop = false;
    bool main = false;
  };
  Micros Played(const Voice& voice) const;
  bool Finished(const Voice& voice) const;
  void DropFinished();
  float HeardVolume(const Voice& voice) const { return _mute ? 0.0f : _volume * voice.volumeScale; }
  void Start(const AudioClipPtr& clip, float volumeScale, bool loop, bool main);

  AudioClipPtr _clip;
  bool _loop = false;
  float _volume = 1.0f;
  bool _mute = false;
  bool _playOnAwake = false;
  bool _paused = false;
  Micros _pausedAt = 0;
  std::vector<Voice> _voices;
};

}  // namespace Platform
