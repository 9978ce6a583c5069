/*
 * Keeps sprite sets, clip sets and sounds in three maps keyed by each asset's own name, and
 * answers lookups from them. LoadFolder sorts the paths by kind, then loads and adds them; sprite
 * sets go first because the clip loader is handed this object to look sprites up in. The Find
 * methods return null on a miss, and FindSprite gets there by dropping the message that
 * ResolveSprite puts in its failure.
 */
#include "platform/ui/ui_assets.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Platform {

void UiAssets::AddSpriteSet(std::shared_ptr<const SpriteSet> set) {
  if (!set) return;
  const std::string name = set->Name();
  _spriteSets[name] = std::move(set);
}

void UiAssets::AddClipSet(ClipSetPtr set) {
  if (!set) return;
  const std::string name = set->Name();
  _clipSets[name] = std::move(set);
}

void UiAssets::AddSound(AudioClipPtr clip) {
  if (!clip) return;
  const std::string name = clip->name;
  _sounds[name] = std::move(clip);
}

AudioClipPtr UiAssets::FindSound(std::string_view name) const {
  // The maps compare with std::less<>, so a string_view key is looked up without building a
  // std::string.
  const auto it = _sounds.find(name);
  return it == _sounds.end() ? nullptr : it->second;
}

std::shared_ptr<const SpriteSet> UiAssets::FindSpriteSet(std::string_view name) const {
  const auto it = _spriteSets.find(name);
  return it == _spriteSets.end() ? nullptr : it->second;
}

ClipSetPtr UiAssets::FindClipSet(std::string_view name) const {
  const auto it = _clipSets.find(name);
  return it == _clipSets.end() ? nullptr : it->second;
}

Result<SpritePtr> UiAssets::ResolveSprite(std::string_view reference) const {
  // Only the first slash splits the reference: "ui/icons/star" asks the set "ui" for the sprite
  // "icons/star".
  const std::size_t slash = reference.find('/');
  // Both parts must be non-empty, so "icons", "/star" and "icons/" all fail here.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size()) {
    return Result<SpritePtr>::Fail("sprite reference \"" + std::string(reference) + "\" is not \"set/name\"");
  }
  const std::string_view setName = reference.substr(0, slash);
  const std::string_view spriteName = reference.substr(slash + 1);
  const auto set = FindSpriteSet(setName);
  if (!set) return Result<SpritePtr>::Fail("sprite set \"" + std::string(setName) + "\" does not exist");
  SpritePtr sprite = set->Find(spriteName);
  if (!sprite) {
    return Result<SpritePtr>::Fail("sprite set \"" + std::string(setName) + "\" has no sprite \"" +
                                   std::string(spriteName) + "\"");
  }
  return sprite;
}

SpritePtr UiAssets::FindSprite(std::string_view reference) const {
  Result<SpritePtr> sprite = ResolveSprite(reference);
  return sprite ? *sprite : nullptr;
}

Status UiAssets::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::string> sprites;
  std::vector<std::string> clips;
  std::vector<std::string> sounds;
  // Given an error code, the iterator does not throw for a folder it cannot open; it equals the
  // end iterator, the loop is skipped, and the check after the loop reports the error.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string path = entry.path().string();
    if (!SpriteSet::NameFromIndexFile(path).empty()) sprites.push_back(path);
    if (!AnimationClipSet::NameFromFile(path).empty()) clips.push_back(path);
    if (entry.path().extension() == ".wav") sounds.push_back(path);
  }
  if (error) return Status::Fail(folder + ": cannot be listed (" + error.message() + ")");
  // Sorted, so which file fails first does not depend on the directory order.
  std::sort(sprites.begin(), sprites.end());
  std::sort(clips.begin(), clips.end());
  std::sort(sounds.begin(), sounds.end());
  for (const std::string& path : sprites) {
    auto set = SpriteSet::LoadFile(path);
    // An early return leaves the assets added so far in the maps; nothing is rolled back.
    if (!set) return set.status();
    AddSpriteSet(*set);
  }
  for (const std::string& path : clips) {
    auto set = AnimationClipSet::LoadFile(path, *this);
    if (!set) return set.status();
    AddClipSet(*set);
  }
  for (const std::string& path : sounds) {
    auto clip = AudioClip::FromWavFile(path);
    if (!clip) return clip.status();
    AddSound(*clip);
  }
  return Status::Ok();
}

}  // namespace Platform
