/*
 * Reads animation clip sets from JSON, checks them and answers lookups by name. LoadFile and Parse
 * both end in Read, which builds the clips first and then the triggers, default clip and skins,
 * because triggers and the default clip must name clips already present. Errors gather in the
 * ContentReader that the helpers share, and Read returns a set only if none was recorded. The
 * finished set is handed out as const, so pointers from its lookups stay valid as long as the set
 * lives.
 */
#include "platform/ui/animation_clip.h"

#include <algorithm>
#include <filesystem>

#include "platform/ui/content_reader.h"
#include "platform/ui/ui_assets.h"

namespace Platform {
namespace {

// Serves both directions: ReadTrack parses property names with it and ClipPropertyName looks them
// up by value.
const NameTable<ClipProperty, 8> kProperties = {
    {"position", ClipProperty::Position}, {"scale", ClipProperty::Scale}, {"rotation", ClipProperty::Rotation},
    {"alpha", ClipProperty::Alpha},       {"color", ClipProperty::Color}, {"fill", ClipProperty::Fill},
    {"active", ClipProperty::Active},     {"sprite", ClipProperty::Sprite},
};

// The spellings accepted for a key's "ease", matched exactly and with case, so "outback" is not
// found.
const NameTable<Ease, 31> kEases = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

// Resolves the reference while loading, so an unknown sprite fails the file, with the error placed
// at the field that named it. The output is written only on success.
bool ReadSpriteReference(const ContentObject& object, std::string_view key, const UiAssets& assets,
                         SpritePtr& out) {
  std::string reference;
  if (!object.Required(key, reference)) return false;
  Result<SpritePtr> sprite = assets.ResolveSprite(reference);
  if (!sprite) {
    object.Fail(key, sprite.error());
    return false;
  }
  out = *sprite;
  return true;
}

// The property decides the shape of "value" and the ClipKey member that receives it, so the
// track's property must be known before its keys are read.
bool ReadKeyValue(const ContentObject& key, ClipProperty property, const UiAssets& assets, ClipKey& out) {
  switch (property) {
    case ClipProperty::Position:
    case ClipProperty::Scale: {
      std::array<float, 2> v{};
      if (!key.Required("value", v)) return false;
      // Two-number properties fill the first two slots: [3, 4] is stored as 3, 4, 0, 0.
      out.value = {v[0], v[1], 0, 0};
      return true;
    }
    case ClipProperty::Rotation:
    case ClipProperty::Alpha:
    case ClipProperty::Fill:
      // Single numbers go in the first slot, and the other three stay zero.
      return key.Required("value", out.value[0]);
    case ClipProperty::Color:
      return key.Required("value", out.value);
    case ClipProperty::Active:
      return key.Required("value", out.flag);
    case ClipProperty::Sprite:
      return ReadSpriteReference(key, "value", assets, out.sprite);
  }
  return false;
}

// Fills one track and checks its keys against the clip's duration, which ReadClip must have read
// already.
bool ReadTrack(ContentReader& reader, const ContentValue& value, const AnimationClip& clip, const UiAssets& assets,
               ClipTrack& track) {
  ContentObject object(reader, value);
  if (!object.Optional("target", track.target)) return false;
  // Checked separately because an optional read would let a missing property pass as the default,
  // Position.
  if (!object.Has("property")) {
    object.MissingField("property");
    return false;
  }
  if (!object.OptionalName("property", track.property, kProperties)) return false;
  const std::vector<ContentValue> keys = object.List("keys", /*required=*/true);
  // The reader is asked first so that an error already recorded for the list is not followed by
  // this one.
  if (keys.empty() && !reader.Failed()) {
    object.Fail("keys", "a track needs at least one key");
    return false;
  }
  for (const ContentValue& keyValue : keys) {
    ContentObject key(reader, keyValue);
    ClipKey clipKey;
    if (!key.Required("time", clipKey.time) || !ReadKeyValue(key, track.property, assets, clipKey)) return false;
    std::string ease;
    if (!key.Optional("ease", ease)) return false;
    // Without an "ease" the key keeps its default, Linear; a misspelt one is an error.
    if (!ease.empty() && !ParseEaseName(ease, clipKey.ease)) {
      key.Fail("ease", "unknown ease \"" + ease + "\"");
      return false;
    }
    // Both ends are allowed: in a clip of 0.42 seconds, keys at 0 and 0.42 pass and one at 0.5
    // fails.
    if (clipKey.time < 0 || clipKey.time > clip.duration) {
      key.Fail("time", "key time lies outside the clip's duration");
      return false;
    }
    // Equal times are accepted, so 0.2 may follow 0.2, but 0.1 may not. Keys are never sorted, so
    // the file's order is the playing order.
    if (!track.keys.empty() && clipKey.time < track.keys.back().time) {
      key.Fail("time", "key times must not go backwards");
      return false;
    }
    // Comes after the field reads, so that fields already asked for count as known.
    key.WarnUnknownFields();
    track.keys.push_back(std::move(clipKey));
  }
  object.WarnUnknownFields();
  return !reader.Failed();
}

// Name, duration and loop come first because the checks on tracks and events depend on the
// duration.
bool ReadClip(ContentReader& reader, const ContentValue& value, const UiAssets& assets, AnimationClip& clip) {
  ContentObject object(reader, value);
  if (!object.Required("name", clip.name) || !object.Required("duration", clip.duration) ||
      !object.Optional("loop", clip.loop)) {
    return false;
  }
  if (clip.name.empty()) {
    object.Fail("name", "a clip needs a name");
    return false;
  }
  // Zero seconds suits a clip that only sets values, with its keys and events all at time 0. A
  // loop of that length would never advance.
  if (clip.duration < 0 || (clip.loop && clip.duration == 0)) {
    object.Fail("duration", "a clip lasts zero seconds or more (a looping clip more than zero)");
    return false;
  }
  for (const ContentValue& trackValue : object.List("tracks", /*required=*/false)) {
    ClipTrack track;
    if (!ReadTrack(reader, trackValue, clip, assets, track)) return false;
    clip.tracks.push_back(std::move(track));
  }
  for (const ContentValue& eventValue : object.List("events", /*required=*/false)) {
    ContentObject event(reader, eventValue);
    ClipEvent clipEvent;
    if (!event.Required("time", clipEvent.time) || !event.Required("name", clipEvent.name)) return false;
    if (clipEvent.time < 0 || clipEvent.time > clip.duration) {
      event.Fail("time", "event time lies outside the clip's duration");
      return false;
    }
    event.WarnUnknownFields();
    clip.events.push_back(std::move(clipEvent));
  }
  // Events may be listed in any order. The stable sort keeps file order among equal times: A at
  // 0.5, B at 0.2 and C at 0.2 become B, C, A.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  object.WarnUnknownFields();
  return !reader.Failed();
}

}  // namespace

const char* ClipPropertyName(ClipProperty property) {
  for (const auto& [name, value] : kProperties) {
    // The names come from string literals, so the pointer leads to null-terminated text.
    if (value == property) return name.data();
  }
  return "?";
}

// Leaves the output untouched when the name is not found, so a caller's default survives.
bool ParseEaseName(std::string_view name, Ease& out) {
  for (const auto& [n, e] : kEases) {
    if (n == name) {
      out = e;
      return true;
    }
  }
  return false;
}

// Drops any folders first: "ui/windows.clips.json" has an 18-character file name, and removing the
// 11-character suffix leaves "windows". A file named just like the suffix gives an empty name.
std::string AnimationClipSet::NameFromFile(std::string_view fileName) {
  const std::string file = std::filesystem::path(fileName).filename().string();
  if (file.size() <= kFileSuffix.size() || !file.ends_with(kFileSuffix)) return {};
  return file.substr(0, file.size() - kFileSuffix.size());
}

Result<ClipSetPtr> AnimationClipSet::LoadFile(const std::string& path, const UiAssets& assets) {
  const std::string name = NameFromFile(path);
  // The name is checked before the file is opened, so a wrongly named file fails without being
  // read.
  if (name.empty()) return Result<ClipSetPtr>::Fail(path + ": a clip set is named <set>" + std::string(kFileSuffix));
  ContentReader reader{path};
  ContentJson json;
  if (!reader.ParseFile(json)) return reader.ToStatus();
  return Read(reader, json, name, assets);
}

// Takes the set's name as given, without the suffix check of LoadFile; the file name goes to the
// reader.
Result<ClipSetPtr> AnimationClipSet::Parse(std::string name, std::string_view fileName, std::string_view text,
                                           const UiAssets& assets) {
  ContentReader reader{std::string(fileName)};
  ContentJson json;
  if (!reader.Parse(text, json)) return reader.ToStatus();
  return Read(reader, json, std::move(name), assets);
}

// Loops stop at their first error, but the function carries on to the next section. The check at
// the end is what keeps a half-filled set from being returned.
Result<ClipSetPtr> AnimationClipSet::Read(ContentReader& reader, const ContentJson& json, std::string name,
                                          const UiAssets& assets) {
  ContentObject top(reader, ContentValue{&json, ""});
  auto set = std::make_shared<AnimationClipSet>();
  set->_name = std::move(name);
  for (const ContentValue& clipValue : top.List("clips", /*required=*/true)) {
    AnimationClip clip;
    if (!ReadClip(reader, clipValue, assets, clip)) break;
    // Looked up before the clip is added, or it would find itself. FindClip's pointer is used only
    // as a test here, since adding clips can move them in memory.
    if (set->FindClip(clip.name)) {
      reader.Fail(JsonPointerChild(clipValue.pointer, "name"), "clip \"" + clip.name + "\" is listed twice");
      break;
    }
    set->_clips.push_back(std::move(clip));
  }
  if (std::optional<ContentObject> triggers = top.OptionalObject("triggers")) {
    for (auto& [trigger, value] : triggers->Members()) {
      std::string clipName;
      if (!ReadValue(reader, value, clipName)) break;
      if (!set->FindClip(clipName)) {
        reader.Fail(value.pointer, "clip \"" + clipName + "\" does not exist");
        break;
      }
      // Stores the clip's name and not a pointer. Several triggers may name the same clip.
      set->_triggers[trigger] = clipName;
    }
  }
  if (top.Optional("defaultClip", set->_defaultClip) && !set->_defaultClip.empty() &&
      !set->FindClip(set->_defaultClip)) {
    top.Fail("defaultClip", "clip \"" + set->_defaultClip + "\" does not exist");
  }
  if (std::optional<ContentObject> skins = top.OptionalObject("skins")) {
    for (auto& [skinName, value] : skins->Members()) {
      ContentObject skin(reader, value);
      // The entry is made before its parts are read, so a skin with no parts still exists and
      // FindSkin finds it.
      ClipSkin& parts = set->_skins[skinName];
      for (auto& [target, spriteValue] : skin.Members()) {
        std::string reference;
        if (!ReadValue(reader, spriteValue, reference)) break;
        Result<SpritePtr> sprite = assets.ResolveSprite(reference);
        if (!sprite) {
          reader.Fail(spriteValue.pointer, sprite.error());
          break;
        }
        parts[target] = *sprite;
      }
      // The breaks above leave only the inner loop, so this one stops the remaining skins.
      if (reader.Failed()) break;
    }
  }
  top.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();
  return ClipSetPtr(std::move(set));
}

// A linear search by exact name. Read refuses duplicates, so at most one clip can match.
const AnimationClip* AnimationClipSet::FindClip(std::string_view clipName) const {
  for (const AnimationClip& clip : _clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

// Goes from trigger to name to clip. Read has checked that the name exists, so a null result means
// an unknown trigger.
const AnimationClip* AnimationClipSet::ClipForTrigger(std::string_view trigger) const {
  const auto it = _triggers.find(trigger);
  return it == _triggers.end() ? nullptr : FindClip(it->second);
}

// Null means the skin is not listed, which differs from a listed skin without parts.
const ClipSkin* AnimationClipSet::FindSkin(std::string_view skinName) const {
  const auto it = _skins.find(skinName);
  return it == _skins.end() ? nullptr : &it->second;
}

}  // namespace Platform
