/*
 * Keeps a list of voices per source and works out from timestamps which still sound, passing each
 * change on to the current backend. Play and PlayOneShot both go through Start, which adds a
 * voice; Stop, DropFinished and a restart by Play remove voices. The backend is never asked
 * whether a sound has ended: the clip's length and the time played decide that.
 */
#include "platform/core/audio_source.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// A function-local static is built on first use, so a backend can be installed even while other
// statics are being initialised.
std::shared_ptr<AudioBackend>& Installed() {
  static std::shared_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
  static SilentAudioBackend silent;
  auto& installed = Installed();
  return installed ? *installed : silent;
}

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) { Installed() = std::move(backend); }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  for (const Voice& voice : _voices) AudioBackend::Current().SetVolume(voice.id, HeardVolume(voice));
}

void AudioSource::SetMute(bool on) {
  _mute = on;
  for (const Voice& voice : _voices) AudioBackend::Current().SetVolume(voice.id, HeardVolume(voice));
}

void AudioSource::Start(const AudioClipPtr& clip, float volumeScale, bool loop, bool main) {
  // Starting a sound resumes the whole source, older voices included. It comes before the new
  // voice is added, so that voice is not charged with a pause it was not part of.
  if (_paused) UnPause();
  Voice voice;
  voice.clip = clip;
  voice.startedAt = Time::UnscaledNowMicros();
  voice.volumeScale = volumeScale;
  voice.loop = loop;
  voice.main = main;
  // HeardVolume reads volumeScale, so that field must be set before this call.
  voice.id = AudioBackend::Current().Play(*clip, HeardVolume(voice), loop);
  _voices.push_back(std::move(voice));
}

void AudioSource::Play() {
  if (!_clip) return;
  for (auto it = _voices.begin(); it != _voices.end();) {
    // Only the clip's own voice is cut off; one-shots play on.
    if (it->main) {
      AudioBackend::Current().Stop(it->id);
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
  Start(_clip, 1.0f, _loop, /*main=*/true);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  Start(clip, std::clamp(volumeScale, 0.0f, 1.0f), /*loop=*/false, /*main=*/false);
}

void AudioSource::Stop() {
  for (const Voice& voice : _voices) AudioBackend::Current().Stop(voice.id);
  _voices.clear();
  _paused = false;
}

void AudioSource::Pause() {
  if (_paused) return;
  _paused = true;
  _pausedAt = Time::UnscaledNowMicros();
  for (const Voice& voice : _voices) AudioBackend::Current().Pause(voice.id);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  // Started at 0 s, paused at 2 s and resumed at 5 s, a voice gets 3 s added here; at 6 s Played
  // returns 6 - 0 - 3 = 3 s.
  const Micros pausedFor = Time::UnscaledNowMicros() - _pausedAt;
  for (Voice& voice : _voices) {
    voice.pausedFor += pausedFor;
    AudioBackend::Current().Resume(voice.id);
  }
}

Micros AudioSource::Played(const Voice& voice) const {
  // While paused the clock is held at _pausedAt, so the result stands still.
  const Micros now = _paused ? _pausedAt : Time::UnscaledNowMicros();
  return now - voice.startedAt - voice.pausedFor;
}

bool AudioSource::Finished(const Voice& voice) const {
  // A looping voice never finishes; a one-time voice of length 0 is finished at once.
  return !voice.loop && Played(voice) >= SecondsToMicros(voice.clip->length);
}

void AudioSource::DropFinished() {
  for (auto it = _voices.begin(); it != _voices.end();) {
    if (Finished(*it)) {
      AudioBackend::Current().Stop(it->id);
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

bool AudioSource::isPlaying() const {
  if (_paused) return false;
  return std::any_of(_voices.begin(), _voices.end(), [this](const Voice& v) { return !Finished(v); });
}

std::size_t AudioSource::ActiveVoiceCount() const {
  return static_cast<std::size_t>(
      std::count_if(_voices.begin(), _voices.end(), [this](const Voice& v) { return !Finished(v); }));
}

double AudioSource::time() const {
  for (const Voice& voice : _voices) {
    if (!voice.main || Finished(voice)) continue;
    const double played = MicrosToSeconds(Played(voice));
    // A 2.5 s loop played for 6 s is at 1 s. The length check keeps fmod from dividing by zero,
    // which would give NaN.
    return voice.loop && voice.clip->length > 0 ? std::fmod(played, voice.clip->length) : played;
  }
  return 0.0;
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

std::unique_ptr<Component> AudioSource::Clone() const {
  auto copy = std::make_unique<AudioSource>(*this);
  // The copied voices carry the original's backend ids; if kept, stopping the copy would also stop
  // the original's sounds.
  copy->_voices.clear();
  copy->_paused = false;
  return copy;
}

}  // namespace Platform
