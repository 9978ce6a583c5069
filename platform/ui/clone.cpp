#include "platform/ui/clone.h"

#include <typeindex>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/behaviour_registry.h"

namespace Platform {
namespace {

// Components a type could not copy are left out of the copy, so they pair
// up by type and by their order among components of that type.
void MapComponents(const SceneObject& original, const SceneObject& copy, CloneMap& map) {
  std::vector<bool> used(copy.components().size(), false);
  for (const auto& component : original.components()) {
    const Component& held = *component;
    const std::type_index type(typeid(held));
    for (std::size_t i = 0; i < copy.components().size(); ++i) {
      Component& candidate = *copy.components()[i];
      if (!used[i] && std::type_index(typeid(candidate)) == type) {
        used[i] = true;
        map.Add(*component, candidate);
        break;
      }
    }
  }
}

void MapTree(const SceneObject& original, SceneObject& copy, CloneMap& map) {
  map.Add(original, copy);
  MapComponents(original, copy, map);
  for (int i = 0; i < original.childCount() && i < copy.childCount(); ++i) {
    MapTree(original.GetChild(i), copy.GetChild(i), map);
  }
}

void RemapTree(SceneObject& copy, const CloneMap& map) {
  for (const auto& component : copy.components()) {
    if (auto* aware = dynamic_cast<CloneAware*>(component.get())) aware->RemapReferences(map);
  }
  for (int i = 0; i < copy.childCount(); ++i) RemapTree(copy.GetChild(i), map);
}

}  // namespace

Object* CloneMap::CopyOf(ObjectId original) const {
  const auto it = _copies.find(Key(original));
  return it == _copies.end() ? nullptr : it->second;
}

SceneObject& CloneTree(const SceneObject& original, SceneObject* parent) {
  BehaviourRegistry::InstallCloner(original.scene());
  // Copied under an inactive holder, so nothing in the copy wakes before its
  // references are its own.
  SceneObject& holder = SceneObject::Create("(cloning)", parent);
  holder.SetActive(false);
  SceneObject& copy = Instantiate(original, &holder, /*worldPositionStays=*/false);
  CloneMap map;
  MapTree(original, copy, map);
  RemapTree(copy, map);
  copy.SetParent(parent, /*worldPositionStays=*/false);
  Destroy(&holder);
  return copy;
}

}  // namespace Platform
