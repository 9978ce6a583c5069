#pragma once
// Behaviour types by registered name. Packages carry data, never code: a
// layout names the type to attach ("type": "GameEntry"), and the client has
// registered that name for a compiled class. A type may read named fields
// from the layout with
//   void ReadLayoutFields(const LayoutFields& fields);
// which runs before its Awake. Register every type at start-up, before the
// first layout that names it is read (static libraries drop unreferenced
// self-registering objects, so registration is an explicit call).
//
// A cloned tree copies a registered behaviour with its copy constructor, or
// makes a fresh one when the type cannot be copied.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_fields.h"

namespace Platform {

class BehaviourRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<Behaviour&(SceneObject&)> attach;
    std::function<void(Behaviour&, const LayoutFields&)> readFields;  // empty when the type reads none
    std::function<std::unique_ptr<Component>(const Component&)> clone;
  };

  // A later registration of the same name replaces the earlier one.
  static void Add(Entry entry, std::type_index type);
  static const Entry* Find(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  // The registered name of a behaviour's type; empty for an unregistered one.
  static std::string NameOf(const Component& component);

  // The scene's cloner: copies behaviours of registered types.
  static std::unique_ptr<Component> Clone(const Component& original);
  // Makes `scene` clone registered behaviours (idempotent).
  static void InstallCloner(Scene& scene);

  // Forgets every registration; for tests.
  static void Clear();
};

template <typename T>
void RegisterBehaviourType(std::string name) {
  static_assert(std::is_base_of_v<Behaviour, T>, "a registered type must be a Behaviour");
  static_assert(std::is_default_constructible_v<T>, "a registered type must be default-constructible");
  BehaviourRegistry::Entry entry;
  entry.name = std::move(name);
  entry.attach = [](SceneObject& object) -> Behaviour& { return object.AddComponent<T>(); };
  if constexpr (requires(T& t, const LayoutFields& f) { t.ReadLayoutFields(f); }) {
    entry.readFields = [](Behaviour& b, const LayoutFields& f) { static_cast<T&>(b).ReadLayoutFields(f); };
  }
  entry.clone = [](const Component& original) -> std::unique_ptr<Component> {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(original));
    } else {
      return std::make_unique<T>();
    }
  };
  BehaviourRegistry::Add(std::move(entry), std::type_index(typeid(T)));
}

}  // namespace Platform
