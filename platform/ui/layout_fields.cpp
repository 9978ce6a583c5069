/*
 * Turns the named fields of one behaviour into values, scene objects, sprites and sounds. Plain
 * values come straight from the ContentObject; references are read as strings first, then looked
 * up in the node tree or the assets. Errors are recorded in the shared reader rather than thrown,
 * and the getter still returns something: null, an empty list or its variable. A caller that must
 * tell an absent field from a wrong one therefore asks Failed().
 */
#include "platform/ui/layout_fields.h"

#include "platform/ui/layout_decoders.h"
#include "platform/ui/layout_model.h"
#include "platform/ui/ui_assets.h"

namespace Platform {

// Stores references only, so the fields, the node and the build must outlive this object.
LayoutFields::LayoutFields(const ContentObject& fields, const LayoutNode& node, LayoutBuild& build)
    : _fields(fields), _node(node), _build(build) {}

std::string LayoutFields::String(std::string_view name, std::string fallback) const {
  // The by-value parameter doubles as the output: a field that is present overwrites it, an absent
  // one leaves the fallback. The other plain getters work the same way.
  _fields.Optional(name, fallback);
  return fallback;
}

int LayoutFields::Int(std::string_view name, int fallback) const {
  _fields.Optional(name, fallback);
  return fallback;
}

float LayoutFields::Float(std::string_view name, float fallback) const {
  _fields.Optional(name, fallback);
  return fallback;
}

bool LayoutFields::Bool(std::string_view name, bool fallback) const {
  _fields.Optional(name, fallback);
  return fallback;
}

Vector2 LayoutFields::Vector(std::string_view name, Vector2 fallback) const {
  _fields.Optional(name, fallback);
  return fallback;
}

Color LayoutFields::Color(std::string_view name, Platform::Color fallback) const {
  _fields.Optional(name, fallback);
  return fallback;
}

std::vector<std::string> LayoutFields::Strings(std::string_view name) const {
  std::vector<std::string> out;
  for (const ContentValue& item : _fields.List(name, /*required=*/false)) {
    std::string text;
    // One unreadable item discards the whole list, so a caller never gets a shortened one whose
    // indices no longer match the file.
    if (!ReadValue(_fields.Reader(), item, text)) return {};
    out.push_back(std::move(text));
  }
  return out;
}

SceneObject* LayoutFields::ResolveObject(std::string_view name, const std::string& path) const {
  // The path is followed through the parsed nodes, not the live scene, and the node found is then
  // mapped to the object made for it in this build. Later renames or moves in the scene do not
  // affect it. A path that leads nowhere and a node without an object give the same error.
  const LayoutNode* target = ResolveLayoutPath(_build.root(), _node, path);
  SceneObject* object = target != nullptr ? _build.ObjectFor(target) : nullptr;
  if (object == nullptr) Fail(name, "object \"" + path + "\" does not exist");
  return object;
}

SceneObject* LayoutFields::Object(std::string_view name) const {
  std::string path;
  // Has comes first because an empty path resolves to the behaviour's own object; without it an
  // absent field could name that object instead of giving null.
  if (!_fields.Has(name) || !_fields.Optional(name, path)) return nullptr;
  return ResolveObject(name, path);
}

std::vector<SceneObject*> LayoutFields::Objects(std::string_view name) const {
  std::vector<SceneObject*> out;
  for (const ContentValue& item : _fields.List(name, /*required=*/false)) {
    std::string path;
    if (!ReadValue(_fields.Reader(), item, path)) return {};
    const LayoutNode* target = ResolveLayoutPath(_build.root(), _node, path);
    SceneObject* object = target != nullptr ? _build.ObjectFor(target) : nullptr;
    if (object == nullptr) {
      // Reported at the item's own pointer, so the message names the list entry; ResolveObject
      // could only name the field.
      _fields.Reader().Fail(item.pointer, "object \"" + path + "\" does not exist");
      return {};
    }
    out.push_back(object);
  }
  return out;
}

SpritePtr LayoutFields::Sprite(std::string_view name) const {
  std::string reference;
  if (!_fields.Has(name) || !_fields.Optional(name, reference)) return nullptr;
  Result<SpritePtr> sprite = _build.assets().ResolveSprite(reference);
  if (!sprite) {
    // Passes on the resolver's own explanation, since a reference can fail in more than one way.
    Fail(name, sprite.error());
    return nullptr;
  }
  return *sprite;
}

std::vector<SpritePtr> LayoutFields::Sprites(std::string_view name) const {
  std::vector<SpritePtr> out;
  for (const ContentValue& item : _fields.List(name, /*required=*/false)) {
    std::string reference;
    if (!ReadValue(_fields.Reader(), item, reference)) return {};
    Result<SpritePtr> sprite = _build.assets().ResolveSprite(reference);
    if (!sprite) {
      _fields.Reader().Fail(item.pointer, sprite.error());
      return {};
    }
    out.push_back(*sprite);
  }
  return out;
}

AudioClipPtr LayoutFields::Sound(std::string_view name) const {
  std::string soundName;
  if (!_fields.Has(name) || !_fields.Optional(name, soundName)) return nullptr;
  AudioClipPtr clip = _build.assets().FindSound(soundName);
  // After this failure the null clip is still returned, just as for an absent field.
  if (!clip) Fail(name, "sound \"" + soundName + "\" does not exist");
  return clip;
}

std::vector<AudioClipPtr> LayoutFields::Sounds(std::string_view name) const {
  std::vector<AudioClipPtr> out;
  for (const ContentValue& item : _fields.List(name, /*required=*/false)) {
    std::string soundName;
    if (!ReadValue(_fields.Reader(), item, soundName)) return {};
    AudioClipPtr clip = _build.assets().FindSound(soundName);
    if (!clip) {
      _fields.Reader().Fail(item.pointer, "sound \"" + soundName + "\" does not exist");
      return {};
    }
    out.push_back(std::move(clip));
  }
  return out;
}

}  // namespace Platform
