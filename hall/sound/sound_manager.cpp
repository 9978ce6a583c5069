/*
 * Plays music and short sounds and keeps the player's switches across runs. The static Register
 * creates the service object, then the member Register builds the music source and loads the
 * switches; until then Instance is null and callers have to check. Playback tests its switch
 * first, then gets the clip through GetClip, which loads on a miss. Music reuses one source, while
 * every short sound gets an object that is destroyed after the clip's length.
 */
#include "hall/sound/sound_manager.h"

#include <vector>

#include "framework/packages/patch_helper.h"
#include "framework/routine_utils.h"
#include "framework/ui/my_button.h"
#include "hall/boot/game_assets.h"
#include "hall/userdata/keys_helper.h"
#include "platform/core/haptics.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"

namespace Hall {

namespace {

constexpr const char* kTag = "[SoundManager]";
// PlaySound gives this name and PlayingSoundObjects counts by it, so both must use the same
// constant.
constexpr const char* kSoundObject = "Sound";

// A key never stored reads as on; a stored value other than ENABLE reads as off.
bool StoredSwitch(std::string_view key) {
  return Platform::PlayerPrefs::GetInt(key, SoundManager::ENABLE) == SoundManager::ENABLE;
}

void StoreSwitch(std::string_view key, bool on) {
  Platform::PlayerPrefs::SetInt(key, SoundManager::GetValue(on));
}

}  // namespace

SoundManager& SoundManager::Register() {
  if (SoundManager* existing = _instance.Get()) return *existing;
  Platform::SceneObject& object = Platform::SceneObject::Create("SoundManager");
  SoundManager& manager = object.AddComponent<SoundManager>();
  _instance = manager;
  manager.Register(object);
  // Every hall button clicks through this service, following its switch.
  ClientFramework::MyButton::SetClickSound([] {
    // Looks the service up at each click instead of capturing it, so clicks after its object is
    // gone are merely silent.
    if (SoundManager* sound = Instance()) sound->PlayUIBtnClick();
  });
  return manager;
}

void SoundManager::Register(Platform::SceneObject& stageObject) {
  stage = stageObject;
  // Removes the music object of an earlier call, which would otherwise stay under its stage beside
  // the new one.
  if (Platform::SceneObject* earlier = musicGo.Get()) Platform::Destroy(earlier);
  Platform::SceneObject& music = Platform::SceneObject::Create(kMusicObject, &stageObject);
  auto& source = music.AddComponent<Platform::AudioSource>();
  source.SetLoop(true);
  musicGo = music;
  musicSource = source;
  // Only the flags are restored; no music starts until a play method is called.
  MusicEnable = StoredSwitch(KeysHelper::KEY_MusicEnable);
  SoundEnable = StoredSwitch(KeysHelper::KEY_SoundEnable);
  VibrateEnable = StoredSwitch(KeysHelper::KEY_VibrateEnable);
}

void SoundManager::StoreMusic() { StoreSwitch(KeysHelper::KEY_MusicEnable, MusicEnable); }

void SoundManager::EnableMusic() {
  MusicEnable = true;
  StoreMusic();
}

void SoundManager::EnableMusic(const std::string& package, const std::string& location) {
  // Must be set before PlayMusic, which returns at once while the switch is off. The switch stays
  // on and is stored even if the clip does not load.
  MusicEnable = true;
  PlayMusic(package, location);
  StoreMusic();
}

void SoundManager::DisableMusic() {
  MusicEnable = false;
  StopBGM();
  StoreMusic();
}

void SoundManager::PlayHallBGM() {
  if (MusicEnable) PlayMusic(GameAssets::Package_Hall(), kHallMusic);
}

void SoundManager::PlayMusic(const std::string& package, const std::string& name) {
  if (!MusicEnable) return;
  Platform::AudioSource* source = musicSource.Get();
  if (source == nullptr) return;
  // The clip is fetched before the source is stopped, so a failed load leaves the current music
  // playing.
  Platform::AudioClipPtr clip = GetClip(package, name);
  if (!clip) return;
  source->Stop();
  source->SetClip(std::move(clip));
  source->SetLoop(true);
  source->SetVolume(MusicVolume);
  source->Play();
}

void SoundManager::StopBGM() {
  if (Platform::AudioSource* source = musicSource.Get()) source->Stop();
}

// Pausing and continuing leave MusicEnable and its stored value alone, unlike DisableMusic.
void SoundManager::PauseBGM() {
  if (Platform::AudioSource* source = musicSource.Get()) source->Pause();
}

void SoundManager::ContinusBGM() {
  if (Platform::AudioSource* source = musicSource.Get()) source->UnPause();
}

void SoundManager::PlaySound(const std::string& package, const std::string& name) {
  if (!SoundEnable) return;
  Platform::SceneObject* parent = stage.Get();
  if (parent == nullptr) return;
  Platform::AudioClipPtr clip = GetClip(package, name);
  if (!clip) return;
  Platform::SceneObject& object = Platform::SceneObject::Create(kSoundObject, parent);
  auto& source = object.AddComponent<Platform::AudioSource>();
  // Copied rather than moved, because the clip's length is still needed for the delay below.
  source.SetClip(clip);
  source.SetLoop(false);
  source.SetVolume(1.0f);
  source.Play();
  // Held as a reference, not a pointer: the object may go with its stage before the delay ends,
  // and then destroy finds nothing to do.
  Platform::Ref<Platform::SceneObject> played(object);
  const auto destroy = [played] {
    if (Platform::SceneObject* done = played.Get()) Platform::Destroy(done);
  };
  if (ClientFramework::RoutineUtils* routines = ClientFramework::RoutineUtils::Instance()) {
    (void)routines->Delay(clip->length, destroy);
  } else {
    // Without the tick utility nothing would remove it later.
    Platform::Log::Warning(kTag, "no delay helper: the sound object of \"", name, "\" goes at once");
    destroy();
  }
}

void SoundManager::PlayHallSound(const std::string& name) { PlaySound(GameAssets::Package_Hall(), name); }

void SoundManager::PlayUIBtnClick() { PlaySound(GameAssets::Package_Pre(), kButtonClick); }

// Flips the flag before SetSound, which only writes the current value. Sounds already playing are
// not cut off.
void SoundManager::SoundState() {
  SoundEnable = !SoundEnable;
  SetSound(true);
}

void SoundManager::VibrationState() {
  VibrateEnable = !VibrateEnable;
  SetVibration(true);
}

void SoundManager::SetSound(bool save) {
  if (save) StoreSwitch(KeysHelper::KEY_SoundEnable, SoundEnable);
}

void SoundManager::SetVibration(bool save) {
  if (save) StoreSwitch(KeysHelper::KEY_VibrateEnable, VibrateEnable);
}

void SoundManager::PlayVibration_Light() {
  if (VibrateEnable) Platform::Haptics::Current().LightImpact();
}

void SoundManager::PlayVibration_Warning() {
  if (VibrateEnable) Platform::Haptics::Current().Warning();
}

Platform::AudioClipPtr SoundManager::GetClip(const std::string& package, const std::string& name) {
  // The key is the name alone, so once a name is cached, the package plays no part in the lookup.
  if (const auto cached = list.find(name); cached != list.end()) return cached->second;
  Platform::Result<Platform::AudioClipPtr> loaded = _loader(package, name);
  // Covers both a failed load and a load that succeeded with a null clip; only the first has an
  // error text to log.
  if (!loaded || !*loaded) {
    // Not kept: the next request tries again.
    Platform::Log::Warning(kTag, "no sound \"", name, "\" in ", package,
                           loaded ? std::string() : ": " + loaded.error());
    return nullptr;
  }
  list.emplace(name, *loaded);
  return *loaded;
}

int SoundManager::PlayingSoundObjects() const {
  Platform::SceneObject* parent = stage.Get();
  if (parent == nullptr) return 0;
  int count = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    const Platform::SceneObject& child = parent->GetChild(i);
    // The name test leaves out the music object, and objects already being destroyed do not count:
    // music, one live sound and one being destroyed give 1.
    if (child.name() == kSoundObject && !child.IsDestroying()) ++count;
  }
  return count;
}

Platform::Result<Platform::AudioClipPtr> SoundManager::LoadFromPackages(const std::string& package,
                                                                       const std::string& name) {
  using ClientFramework::PatchHelper;
  if (!PatchHelper::HasInstance()) return Platform::Status::Fail("no packages");
  auto bytes = PatchHelper::Instance()->LoadSync(name, package);
  if (!bytes) return bytes.status();
  // The asset arrives as a string and is copied into a byte vector for the WAV decoder.
  const std::string& text = **bytes;
  return Platform::AudioClip::FromWavBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace Hall
