/*
 * Turns table sound requests into one-shot clips on the main source. An AudioType, a number or a
 * name is reduced to one kind, and PlayInternal then looks up that kind's clip slot or hands
 * foundation moves to the timed series. Clips arrive through LoadClips or the setters. The mute
 * flags live here and not in the sources, so they hold before SetSources is called and are applied
 * again once it is. Awake publishes the instance, listens for settings events and reads the hall's
 * settings; OnDestroy undoes the registrations.
 */
#include "engine/controller/services/audio_controller.h"

#include <charconv>

#include "engine/controller/cards/table_hall.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/ui_assets.h"

namespace Tessary::Controller {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

namespace {

constexpr std::string_view kTag = "AudioController";
// Bounds both the index checks and the loops that cast 0 to 9 to AudioType, so it has to change
// together with that enumeration, AudioTypeName and ClipSlot.
constexpr int kAudioTypeCount = 10;

Platform::Ref<AudioController>& TheInstance() {
  static Platform::Ref<AudioController> instance;
  return instance;
}

// The result is a view into the argument, so the caller's text must outlive it. Text made of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// These texts serve twice: LoadClips looks sounds up under them and Play(std::string_view) matches
// against them. Changing one changes both the expected asset name and the accepted input.
std::string_view AudioTypeName(AudioType type) {
  switch (type) {
    case AudioType::ButtonClick: return "ButtonClick";
    case AudioType::Error: return "Error";
    case AudioType::Move: return "Move";
    case AudioType::MoveToWaste: return "MoveToWaste";
    case AudioType::MoveToPack: return "MoveToPack";
    case AudioType::MoveToAce: return "MoveToAce";
    case AudioType::Win: return "Win";
    case AudioType::Hint: return "Hint";
    case AudioType::WindowClose: return "WindowClose";
    case AudioType::WindowOpen: return "WindowOpen";
  }
  return "";
}

AudioController* AudioController::Instance() { return TheInstance().Get(); }

void AudioController::Awake() {
  TheInstance() = this;
  TableAudio::Install(*this);
  (void)UniEvent::AddListener<bool>(GameEventType::GameSettingsPanelClickSound,
                                    Callback<bool>::Bind<&AudioController::HandleSettingsClickSound>(this));
  (void)UniEvent::AddListener<bool>(GameEventType::GameSettingsPanelClickMusic,
                                    Callback<bool>::Bind<&AudioController::HandleSettingsClickMusic>(this));
  // Takes the settings as they stand now; the two listeners above bring in later changes.
  InitAudioStatesFromHall();
}

void AudioController::OnDestroy() {
  // Clears the instance only if it is still this one, so a player that woke later and took the
  // place stays registered.
  if (TheInstance().Get() == this) TheInstance().Reset();
  TableAudio::Uninstall(*this);
  (void)UniEvent::RemoveListener<bool>(GameEventType::GameSettingsPanelClickSound,
                                       Callback<bool>::Bind<&AudioController::HandleSettingsClickSound>(this));
  (void)UniEvent::RemoveListener<bool>(GameEventType::GameSettingsPanelClickMusic,
                                       Callback<bool>::Bind<&AudioController::HandleSettingsClickMusic>(this));
}

void AudioController::SetSources(Platform::AudioSource* mainSource, Platform::AudioSource* buttonClickSource) {
  _mainSource = mainSource;
  _buttonClickSource = buttonClickSource;
  // Applies the stored flags to the new sources, since a mute set while there was no source
  // reached the flag alone.
  MuteMusic(isMusicMuted);
  MuteSound(isSoundMuted);
}

Platform::AudioClipPtr* AudioController::ClipSlot(AudioType type) {
  switch (type) {
    case AudioType::ButtonClick: return &_buttonClick;
    case AudioType::Error: return &_error;
    case AudioType::Move: return &_move;
    case AudioType::MoveToWaste: return &_moveToWaste;
    case AudioType::MoveToPack: return &_moveToPack;
    case AudioType::Win: return &_win;
    case AudioType::Hint: return &_hint;
    case AudioType::WindowClose: return &_windowClose;
    case AudioType::WindowOpen: return &_windowOpen;
    // The series has no single slot, so SetClip ignores this kind and PlayInternal branches off
    // before asking for it.
    case AudioType::MoveToAce: return nullptr;
  }
  return nullptr;
}

void AudioController::SetClip(AudioType type, Platform::AudioClipPtr clip) {
  if (Platform::AudioClipPtr* slot = ClipSlot(type)) *slot = std::move(clip);
}

void AudioController::SetMoveToAceClips(std::vector<Platform::AudioClipPtr> clips) { _moveToAce = std::move(clips); }

void AudioController::LoadClips(const Platform::UiAssets& assets) {
  for (int value = 0; value < kAudioTypeCount; ++value) {
    const auto type = static_cast<AudioType>(value);
    if (type != AudioType::MoveToAce) SetClip(type, assets.FindSound(AudioTypeName(type)));
  }
  _moveToAce.clear();
  // The vector's size is the next suffix to look for, which keeps element 2 equal to
  // "MoveToAce_2". A gap ends the series even if higher numbers exist.
  while (Platform::AudioClipPtr clip = assets.FindSound("MoveToAce_" + std::to_string(_moveToAce.size())))
    _moveToAce.push_back(std::move(clip));
}

void AudioController::Play(int audioClipIndex) {
  if (audioClipIndex < 0 || audioClipIndex >= kAudioTypeCount) {
    Platform::Log::Error(kTag, "Index ", audioClipIndex, " is not defined in enum AudioType");
    return;
  }
  PlayInternal(static_cast<AudioType>(audioClipIndex));
}

void AudioController::Play(std::string_view audioClipName) {
  const std::string_view name = Trimmed(audioClipName);
  for (int value = 0; value < kAudioTypeCount; ++value) {
    // The match is exact in case: " Win " plays Win after trimming, while "win" goes on to the
    // number test and ends as ButtonClick.
    if (AudioTypeName(static_cast<AudioType>(value)) == name) {
      PlayInternal(static_cast<AudioType>(value));
      return;
    }
  }
  int number = 0;
  const char* end = name.data() + name.size();
  // std::from_chars does not accept a leading plus, so it is stepped over here and "+6" reads as
  // 6.
  const char* from = !name.empty() && name.front() == '+' ? name.data() + 1 : name.data();
  const auto [stop, failure] = std::from_chars(from, end, number);
  // The whole text must be the number: "6x" stops early and a value too large for int fails, and
  // both play ButtonClick.
  if (name.empty() || failure != std::errc() || stop != end) {
    PlayInternal(AudioType::ButtonClick);
    return;
  }
  if (number < 0 || number >= kAudioTypeCount) {
    Platform::Log::Error(kTag, "Index " + std::string(audioClipName) + " is not defined in enum AudioType");
    return;
  }
  PlayInternal(static_cast<AudioType>(number));
}

void AudioController::PlayInternal(AudioType type) {
  if (type == AudioType::MoveToAce) {
    PlayMoveToAceLogic();
    return;
  }
  const Platform::AudioClipPtr* slot = ClipSlot(type);
  Platform::AudioSource* source = _mainSource.Get();
  if (slot != nullptr && source != nullptr) source->PlayOneShot(*slot);
}

// The window runs from the previous foundation sound, not from the start of the series. With three
// clips and a reset time of 1, calls at 10.0, 10.5, 11.2, 11.9 and 13.0 play clips 0, 1, 2, 2 and
// 0.
void AudioController::PlayMoveToAceLogic() {
  const float now = Platform::Time::time();
  if (now - _moveToAceLastPlayTime < MoveToAceResetTime) {
    // Adding one to the index, rather than subtracting one from the size, keeps the unsigned
    // comparison right for an empty series.
    if (static_cast<std::size_t>(_moveToAceClipIdToPlay) + 1 < _moveToAce.size()) ++_moveToAceClipIdToPlay;
  } else {
    _moveToAceClipIdToPlay = 0;
  }
  // Stored before the clip is checked, so the timing moves on even when no clip or source is
  // there.
  _moveToAceLastPlayTime = now;
  const auto index = static_cast<std::size_t>(_moveToAceClipIdToPlay);
  if (index >= _moveToAce.size() || !_moveToAce[index]) {
    Platform::Log::Error(kTag, "MoveToAce index ", _moveToAceClipIdToPlay, " not define any AudioClip.");
    return;
  }
  if (Platform::AudioSource* source = _mainSource.Get()) source->PlayOneShot(_moveToAce[index]);
}

// Leaves isMusicMuted and isSoundMuted untouched, so the getters keep reporting the last MuteMusic
// and MuteSound calls.
void AudioController::SetMute(bool state) {
  if (Platform::AudioSource* source = _mainSource.Get()) source->SetMute(state);
  if (Platform::AudioSource* source = _buttonClickSource.Get()) source->SetMute(state);
}

void AudioController::MuteMusic(bool mute) {
  isMusicMuted = mute;
  if (Platform::AudioSource* source = _mainSource.Get()) source->SetMute(mute);
}

void AudioController::MuteSound(bool mute) {
  isSoundMuted = mute;
  if (Platform::AudioSource* source = _buttonClickSource.Get()) source->SetMute(mute);
}

void AudioController::InitAudioStatesFromHall() {
  MuteMusic(!TableHall::Sound().MusicEnable());
  MuteSound(!TableHall::Sound().SoundEnable());
}

void AudioController::HandleSettingsClickSound(bool soundEnable) { MuteSound(!soundEnable); }

void AudioController::HandleSettingsClickMusic(bool musicEnable) { MuteMusic(!musicEnable); }

}  // namespace Tessary::Controller
