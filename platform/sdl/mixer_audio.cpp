#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include <map>
#include <vector>

#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr int kChannels = 32;  // overlapping sounds at once; more steal nothing, they are dropped

// Shared by both failure paths of OpenDevice, so repeated attempts log one warning per process.
bool& ReportedSilence() {
  static bool reported = false;
  return reported;
}

// ALSA writes each step of a failed device search to standard error; on a
// machine without sound that is a screenful before the one line that says
// so. Its lines go to the debug log instead.
void AlsaToDebugLog(const char* file, int line, const char* function, int error, const char* format, ...) {
  if (!Log::Enabled(LogLevel::Debug)) return;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof(text), format, arguments);
  va_end(arguments);
  Log::Debug("Audio", "ALSA ", file, ":", line, " ", function, ": ", text, error != 0 ? " (" : "",
             error != 0 ? snd_strerror(error) : "", error != 0 ? ")" : "");
}

bool OpenDevice() {
  snd_lib_error_set_handler(&AlsaToDebugLog);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (!ReportedSilence()) Log::Info("Audio", "no sound device (", SDL_GetError(), "); sounds stay silent");
    ReportedSilence() = true;
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (!ReportedSilence()) Log::Info("Audio", "no sound device (", Mix_GetError(), "); sounds stay silent");
    ReportedSilence() = true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

}  // namespace

struct MixerAudioBackend::Impl {
  // Decoded sounds, kept while the device is open: a chunk must outlive every
  // channel playing it. File clips are known by their path; clips held in
  // memory by their bytes, which the cache keeps alive so the key stays theirs.
  std::map<std::string, Mix_Chunk*, std::less<>> fromFiles;
  std::map<const void*, std::pair<std::shared_ptr<const std::vector<std::uint8_t>>, Mix_Chunk*>> fromMemory;
  // The last voice started on each channel, 0 for none. A sound that ends by itself leaves its id
  // here until the channel is reused, so an entry alone does not mean it is sounding.
  std::vector<VoiceId> voiceOnChannel = std::vector<VoiceId>(kChannels, 0);
  // Starts at 1 because Play returns 0 when nothing was started.
  VoiceId nextVoice = 1;

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    Mix_Chunk* chunk = nullptr;
    // Bytes in memory take precedence over a path when a clip has both.
    if (clip.encoded && !clip.encoded->empty()) {
      if (auto it = fromMemory.find(clip.encoded.get()); it != fromMemory.end()) return it->second.second;
      // The final 1 lets the mixer close the stream it reads from.
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.encoded->data(), static_cast<int>(clip.encoded->size())), 1);
      // Stored even when null, so a clip that fails is not decoded again on the next Play.
      fromMemory.emplace(clip.encoded.get(), std::make_pair(clip.encoded, chunk));
    } else if (!clip.source.empty()) {
      if (auto it = fromFiles.find(clip.source); it != fromFiles.end()) return it->second;
      chunk = Mix_LoadWAV(clip.source.c_str());
      fromFiles.emplace(clip.source, chunk);
    } else {
      return nullptr;  // a silent clip has no samples
    }
    // A sound that does not decode is remembered as such: one log line, then silence.
    if (chunk == nullptr) Log::Error("Audio", "cannot decode sound ", clip.name, ": ", Mix_GetError());
    return chunk;
  }

  int ChannelOf(VoiceId voice) const {
    // Without this check, voice 0 would match the first channel that has no voice.
    if (voice == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voiceOnChannel[static_cast<std::size_t>(channel)] == voice) return channel;
    }
    return -1;
  }
};

MixerAudioBackend::MixerAudioBackend() : _impl(std::make_unique<Impl>()) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback stops first, since the channels read from the chunks freed below.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : _impl->fromFiles) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  for (auto& [bytes, held] : _impl->fromMemory) {
    if (held.second != nullptr) Mix_FreeChunk(held.second);
  }
}

AudioBackend::VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = _impl->ChunkFor(clip);
  if (chunk == nullptr) return 0;
  // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
  // once.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this sound is dropped
  // A channel keeps the volume of its previous sound, so it is set for each new one. The range
  // 0..1 maps to 0..128: 0.5 gives 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  const VoiceId voice = _impl->nextVoice++;
  _impl->voiceOnChannel[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  const int channel = _impl->ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  // Cleared so the stopped id no longer resolves to this channel.
  _impl->voiceOnChannel[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::Pause(VoiceId voice) {
  if (const int channel = _impl->ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
  if (const int channel = _impl->ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = _impl->ChannelOf(voice); channel >= 0) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
}

bool MixerAudioBackend::IsSounding(VoiceId voice) const {
  const int channel = _impl->ChannelOf(voice);
  // Mix_Playing also counts a paused channel, so a paused voice is still reported as sounding.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int MixerAudioBackend::SoundingCount() const { return Mix_Playing(-1); }

AudioOutput::AudioOutput() {
  // Without a device `_backend` stays null, which tells the destructor there is nothing to close.
  if (!OpenDevice()) return;
  _backend = std::make_shared<MixerAudioBackend>();
  AudioBackend::Install(_backend);
}

AudioOutput::~AudioOutput() {
  if (!_backend) return;
  AudioBackend::Install(nullptr);
  // Released before Mix_CloseAudio because the backend's destructor halts channels and frees
  // chunks, which needs the mixer open.
  _backend.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Platform
