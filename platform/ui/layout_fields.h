#pragma once
// The named fields a layout gives a behaviour ("fields": { ... } of a
// Behaviour entry). A behaviour reads them in ReadLayoutFields, before its
// Awake. A field that is present but of the wrong type, or names an object,
// component, sprite or sound that is not there, fails the whole layout with
// the file, the path inside it and what was wrong; absent fields give the
// fallback. Object paths work as everywhere in layouts: "A/B" below the
// behaviour's object, "/A/B" from the file's root object, "." itself.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/ui/content_reader.h"
#include "platform/ui/sprite_set.h"

namespace Platform {

class LayoutBuild;
struct LayoutNode;

class LayoutFields {
 public:
  LayoutFields(const ContentObject& fields, const LayoutNode& node, LayoutBuild& build);

  bool Has(std::string_view name) const { return _fields.Has(name); }
  std::string String(std::string_view name, std::string fallback = {}) const;
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  Vector2 Vector(std::string_view name, Vector2 fallback = {}) const;
  Platform::Color Color(std::string_view name, Platform::Color fallback = Color::White()) const;
  std::vector<std::string> Strings(std::string_view name) const;

  // The object a path field names; null when absent.
  SceneObject* Object(std::string_view name) const;
  // The objects of a list of paths, in order; empty when absent (or when
  // one is missing, which fails the layout).
  std::vector<SceneObject*> Objects(std::string_view name) const;
  // The object's component of type T; null when absent, a failure when the
  // object lacks one.
  template <typename T>
  T* ComponentAt(std::string_view name) const {
    SceneObject* object = Object(name);
    if (object == nullptr) return nullptr;
    T* found = object->GetComponent<T>();
    if (found == nullptr) Fail(name, "object \"" + object->name() + "\" lacks the component this field needs");
    return found;
  }
  // "set/name" sprite references, one or a list.
  SpritePtr Sprite(std::string_view name) const;
  std::vector<SpritePtr> Sprites(std::string_view name) const;
  // A sound by its name in the assets.
  AudioClipPtr Sound(std::string_view name) const;
  std::vector<AudioClipPtr> Sounds(std::string_view name) const;

  // Fails the layout: the behaviour's own check on a field.
  void Fail(std::string_view name, std::string_view what) const { _fields.Fail(name, what); }
  bool Failed() const { return _fields.Reader().Failed(); }

  const ContentObject& raw() const { return _fields; }

 private:
  SceneObject* ResolveObject(std::string_view name, const std::string& path) const;

  const ContentObject& _fields;
  const LayoutNode& _node;
  LayoutBuild& _build;
};

}  // namespace Platform
