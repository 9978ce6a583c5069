#pragma once
// The named assets a layout may refer to: sprite sets, clip sets and sounds.
// Layouts, clip sets and behaviours look sprites up as "set/name" and sounds
// by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/audio_clip.h"
#include "platform/core/result.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/sprite_set.h"

namespace Platform {

class UiAssets {
 public:
  // A set with the same name replaces the earlier one.
  void AddSpriteSet(std::shared_ptr<const SpriteSet> set);
  void AddClipSet(ClipSetPtr set);
  void AddSound(AudioClipPtr clip);

  std::shared_ptr<const SpriteSet> FindSpriteSet(std::string_view name) const;
  ClipSetPtr FindClipSet(std::string_view name) const;
  AudioClipPtr FindSound(std::string_view name) const;

  // "set/name" -> the sprite; the failure says which part is missing.
  Result<SpritePtr> ResolveSprite(std::string_view reference) const;
  SpritePtr FindSprite(std::string_view reference) const;

  // Loads every "*.sprites.json" of a folder, then every "*.clips.json" (clips
  // may name sprites), and every "*.wav" as a sound named by its file name.
  // Stops at the first file that does not load.
  Status LoadFolder(const std::string& folder);

 private:
  std::map<std::string, std::shared_ptr<const SpriteSet>, std::less<>> _spriteSets;
  std::map<std::string, ClipSetPtr, std::less<>> _clipSets;
  std::map<std::string, AudioClipPtr, std::less<>> _sounds;
};

}  // namespace Platform
