/*
 * Keeps two maps in step, from name to entry and from type to name, so that a component can be
 * cloned knowing only its runtime type: NameOf gives the name, Find the entry, and the entry's
 * function makes the copy.
 */
#include "platform/ui/behaviour_registry.h"

#include <map>

namespace Platform {
namespace {

struct Registry {
  std::map<std::string, BehaviourRegistry::Entry, std::less<>> byName;
  std::map<std::type_index, std::string> nameOfType;
};

Registry& State() {
  // Built on first use, so it is ready however early the first registration comes.
  static Registry registry;
  return registry;
}

}  // namespace

void BehaviourRegistry::Add(Entry entry, std::type_index type) {
  Registry& registry = State();
  registry.nameOfType.insert_or_assign(type, entry.name);
  // The name is copied out first because the entry is moved from in the next statement.
  const std::string name = entry.name;
  registry.byName.insert_or_assign(name, std::move(entry));
}

const BehaviourRegistry::Entry* BehaviourRegistry::Find(std::string_view name) {
  const auto it = State().byName.find(name);
  return it == State().byName.end() ? nullptr : &it->second;
}

std::string BehaviourRegistry::NameOf(const Component& component) {
  const auto it = State().nameOfType.find(std::type_index(typeid(component)));
  return it == State().nameOfType.end() ? std::string() : it->second;
}

std::unique_ptr<Component> BehaviourRegistry::Clone(const Component& original) {
  const Entry* entry = Find(NameOf(original));
  return entry != nullptr ? entry->clone(original) : nullptr;
}

void BehaviourRegistry::InstallCloner(Scene& scene) {
  // A cloner the scene already has is left in place.
  if (!scene.componentCloner()) scene.SetComponentCloner(&BehaviourRegistry::Clone);
}

void BehaviourRegistry::Clear() {
  State().byName.clear();
  State().nameOfType.clear();
}

}  // namespace Platform
