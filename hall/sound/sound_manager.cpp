/*
 * Creates the sound behaviour on demand and remembers it by a reference that empties with its
 * object, so a later Register builds a new one.
 */
#include "hall/sound/sound_manager.h"

#include "platform/core/scene_object.h"

namespace Hall {

SoundManager& SoundManager::Register() {
  if (SoundManager* existing = _instance.Get()) return *existing;
  SoundManager& manager = Platform::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
  _instance = manager;
  return manager;
}

}  // namespace Hall
