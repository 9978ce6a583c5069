#pragma once
// The hall's sound service, a behaviour on its own object "SoundManager"
// (the stage every sound object hangs under): the looping music on the
// object "Music", short sounds each on an object of its own that goes when
// its clip has played (so two quick clicks overlap), the player's three
// switches kept in the stored preferences "gamemusic", "gamesound" and
// "gamevibrate" (1 on, 0 off, on when never stored), and haptics that follow
// the vibration switch.
//
// Clips come from the asset packages and are kept once loaded; one that
// does not load is skipped without a sound and tried again next time.

#include <functional>
#include <map>
#include <string>

#include "platform/core/audio_clip.h"
#include "platform/core/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"

namespace Hall {

class SoundManager final : public Platform::Behaviour {
 public:
  static constexpr int ENABLE = 1;
  static constexpr int DISABLE = 0;
  static constexpr float MusicVolume = 0.5f;
  static constexpr const char* kMusicObject = "Music";
  static constexpr const char* kHallMusic = "bgm_hall";
  static constexpr const char* kButtonClick = "sound_click_cmn";

  // Loads the asset `name` of `package` as a clip; the packages' own by
  // default, tests hand in theirs.
  using ClipLoader = std::function<Platform::Result<Platform::AudioClipPtr>(const std::string& package,
                                                                           const std::string& name)>;

  // Makes the object "SoundManager" with this behaviour and registers it as
  // its own stage, once; later calls return the same one.
  static SoundManager& Register();
  // Null before Register (or once its object is gone).
  static SoundManager* Instance() { return _instance.Get(); }
  static SoundManager* GetInstance() { return Instance(); }

  // Keeps `stage`, makes a new looping "Music" object under it (an earlier
  // one goes) and reads the three switches.
  void Register(Platform::SceneObject& stage);

  bool MusicEnable = true;
  bool SoundEnable = true;
  bool VibrateEnable = true;
  // Loaded clips by asset name.
  std::map<std::string, Platform::AudioClipPtr, std::less<>> list;
  Platform::Ref<Platform::SceneObject> stage;
  Platform::Ref<Platform::SceneObject> musicGo;
  Platform::Ref<Platform::AudioSource> musicSource;

  // ---- music --------------------------------------------------------------
  // Switches music on and stores it; plays nothing.
  void EnableMusic();
  // Switches music on, plays `location` of `package`, stores it.
  void EnableMusic(const std::string& package, const std::string& location);
  // Switches music off, stops it and stores it.
  void DisableMusic();
  void PlayHallBGM();
  // With music on: the clip loops at MusicVolume, replacing what played.
  void PlayMusic(const std::string& package, const std::string& name);
  void StopBGM();
  void PauseBGM();
  void ContinusBGM();

  // ---- sounds -------------------------------------------------------------
  // With sounds on: the clip once at full volume, on an object of its own.
  void PlaySound(const std::string& package, const std::string& name);
  void PlayHallSound(const std::string& name);
  void PlayUIBtnClick();

  // ---- switches -----------------------------------------------------------
  // Inverts the switch and stores it.
  void SoundState();
  void VibrationState();
  void SetSound(bool save);
  void SetVibration(bool save);
  static int GetValue(bool enable) { return enable ? ENABLE : DISABLE; }

  // ---- haptics, only with vibration on ------------------------------------
  void PlayVibration_Light();
  void PlayVibration_Warning();

  // The cached clip, else the loaded one (cached); null when it does not load.
  Platform::AudioClipPtr GetClip(const std::string& package, const std::string& name);
  void SetClipLoader(ClipLoader loader) { _loader = std::move(loader); }
  // Sound objects still under the stage (the music's not counted).
  int PlayingSoundObjects() const;

 private:
  void StoreMusic();
  static Platform::Result<Platform::AudioClipPtr> LoadFromPackages(const std::string& package,
                                                                  const std::string& name);

  ClipLoader _loader = &SoundManager::LoadFromPackages;
  static inline Platform::Ref<SoundManager> _instance;
};

}  // namespace Hall
