#pragma once
// The table's sound player. Every table sound plays once on the main
// source, overlapping what plays already; foundation moves climb a series
// of clips while they follow each other quickly. The hall's music setting
// mutes the main source (so it silences the table), its sound setting the
// button-click source; the table's own switch mutes both. Without clips or
// an audio device everything is silent and the bookkeeping is the same.
//
// The player registers itself as the table's single instance (TableAudio)
// when it wakes and takes itself out when destroyed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller/cards/table_audio.h"
#include "platform/core/audio_clip.h"
#include "platform/core/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Platform {
class UiAssets;
}  // namespace Platform

namespace Tessary::Controller {

// "ButtonClick" ... "WindowOpen"; "" outside the enumeration.
std::string_view AudioTypeName(AudioType type);

class AudioController final : public Platform::Behaviour, public IAudioController {
 public:
  // The single instance; null while there is none.
  static AudioController* Instance();

  // Seconds within which foundation moves continue the rising series.
  float MoveToAceResetTime = 1.0f;

  void SetSources(Platform::AudioSource* mainSource, Platform::AudioSource* buttonClickSource);
  // The clip of one kind (MoveToAce has its series instead).
  void SetClip(AudioType type, Platform::AudioClipPtr clip);
  void SetMoveToAceClips(std::vector<Platform::AudioClipPtr> clips);
  // The sounds named after their kinds ("Win", "MoveToPack", ...) and the
  // series "MoveToAce_0", "MoveToAce_1", ... up to the first one missing.
  void LoadClips(const Platform::UiAssets& assets);

  // A defined AudioType value plays; any other is logged.
  void Play(int audioClipIndex);
  // A kind's name plays that kind; a number plays as Play(int); text that
  // is neither plays ButtonClick.
  void Play(std::string_view audioClipName);
  void Play(AudioType type) override { PlayInternal(type); }
  void PlayInternal(AudioType type);
  // The next clip of the foundation series: one further up while moves come
  // within MoveToAceResetTime of each other (staying on the last clip),
  // else the first again.
  void PlayMoveToAceLogic() override;
  // The table's own sound switch.
  void SetMute(bool state) override;
  void MuteMusic(bool mute);
  void MuteSound(bool mute);
  // Applies the hall's current music and sound settings.
  void InitAudioStatesFromHall();
  // Listeners of the hall's settings events.
  void HandleSettingsClickSound(bool soundEnable);
  void HandleSettingsClickMusic(bool musicEnable);

  bool IsMusicMuted() const { return isMusicMuted; }
  bool IsSoundMuted() const { return isSoundMuted; }

  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::AudioClipPtr* ClipSlot(AudioType type);

  Platform::Ref<Platform::AudioSource> _mainSource;
  Platform::Ref<Platform::AudioSource> _buttonClickSource;
  Platform::AudioClipPtr _move;
  Platform::AudioClipPtr _moveToPack;
  Platform::AudioClipPtr _moveToWaste;
  Platform::AudioClipPtr _error;
  Platform::AudioClipPtr _win;
  Platform::AudioClipPtr _buttonClick;
  Platform::AudioClipPtr _hint;
  Platform::AudioClipPtr _windowClose;
  Platform::AudioClipPtr _windowOpen;
  std::vector<Platform::AudioClipPtr> _moveToAce;
  bool isMusicMuted = false;
  bool isSoundMuted = false;
  // Engine time of the last foundation sound; none yet, so the first one
  // starts the series at its first clip whenever it comes.
  float _moveToAceLastPlayTime = -1.0e30f;
  int _moveToAceClipIdToPlay = 0;
};

}  // namespace Tessary::Controller
