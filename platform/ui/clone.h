#pragma once
// Cloning an instantiated tree. The copy is made inactive, then every
// reference a widget or behaviour holds to something inside the original
// tree is pointed at the matching part of the copy (a cloned toggle drives
// its own check mark, a cloned scroll view its own content), and only then
// does the copy wake. References to things outside the tree are kept.

#include <map>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Platform {

// What was copied, by the original's id.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { _copies[Key(original.id())] = &copy; }
  Object* CopyOf(ObjectId original) const;
  // The copy's counterpart of `ref` when it points into the cloned tree, else `ref`.
  template <typename T>
  Ref<T> Remap(const Ref<T>& ref) const {
    if (Object* copy = CopyOf(ref.id())) {
      if (T* typed = dynamic_cast<T*>(copy)) return Ref<T>(typed);
    }
    return ref;
  }

 private:
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }
  std::map<std::uint64_t, Object*> _copies;
};

// Implemented by components that hold references to other objects.
class CloneAware {
 public:
  virtual ~CloneAware() = default;
  virtual void RemapReferences(const CloneMap& map) = 0;
};

// A copy of `original` and everything below it as the last child of `parent`
// (the top of the scene when null), with references remapped as above.
SceneObject& CloneTree(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace Platform
