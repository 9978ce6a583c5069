/*
 * Keeps one spawner per kind in a map keyed by the kind's number, with each spawner's holder under
 * a shared inactive root. CreatePooling empties the kind's spawner and gives it a new template,
 * from which the spawner's GetItem later builds items. The package event leads to
 * HandleDestoryPackage, which erases the spawners whose PackageName matches. The root is made on
 * demand and goes in OnDestroy, after the spawners.
 */
#include "hall/pooling/uni_pooling.h"

#include <vector>

#include "framework/event_ids.h"
#include "framework/ui/ui_manager.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::PatchEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "UniPooling";

}  // namespace

void UniPooling::OnCreate() {
  poolings.clear();
  (void)RootObject();
  (void)UniEvent::AddListener<std::string>(PatchEventType::DestoryPackage,
                                           Callback<std::string>::Bind<&UniPooling::HandleDestoryPackage>(this));
}

// The listener is removed with the same method and object it was added with, so no event reaches
// this object afterwards.
void UniPooling::OnDestroy() {
  (void)UniEvent::RemoveListener<std::string>(PatchEventType::DestoryPackage,
                                              Callback<std::string>::Bind<&UniPooling::HandleDestoryPackage>(this));
  // Erasing the spawners destroys their holders one by one, so this comes before the root above
  // them goes.
  poolings.clear();
  if (Platform::SceneObject* holder = root.Get()) Platform::Destroy(holder);
  root = {};
}

Platform::SceneObject& UniPooling::RootObject() {
  // The reference is empty once the object is gone, so a lost root is made again here.
  if (Platform::SceneObject* existing = root.Get()) return *existing;
  Platform::SceneObject& holder = Platform::SceneObject::Create("UniPooling");
  holder.SetActive(false);
  root = holder;
  return holder;
}

UniPoolingSpawner& UniPooling::GetSpawner(EPoolingType kind) {
  std::unique_ptr<UniPoolingSpawner>& spawner = poolings[static_cast<int>(kind)];
  if (!spawner) spawner = std::make_unique<UniPoolingSpawner>();
  return *spawner;
}

// The old pool is dropped before the new layout is loaded, so a failed load leaves an empty holder
// and no template, and GetItem then returns null for the kind.
void UniPooling::CreatePooling(EPoolingType kind, const std::string& package, const std::string& location) {
  UniPoolingSpawner& spawner = GetSpawner(kind);
  spawner.PackageName = package;
  spawner.MakeHolder(RootObject(), package + "_" + location);
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) {
    Platform::Log::Error(kTag, "no panel manager to load ", package, "/", location, " from");
    return;
  }
  auto layout = UIManager::Instance()->LayoutLoader().Load(package, location);
  if (!layout) {
    Platform::Log::Error(kTag, "pool ", static_cast<int>(kind), " has no template: ", layout.status().message());
    return;
  }
  auto made = layout.value()->Instantiate(spawner.Holder());
  if (!made) {
    Platform::Log::Error(kTag, "pool ", static_cast<int>(kind), " has no template: ", made.status().message());
    return;
  }
  spawner.AdoptTemplate(*made.value(), location);
  // Set last, because MakeHolder resets Handle along with the old template.
  spawner.Handle = layout.value();
}

void UniPooling::CreatePooling(EPoolingType kind, const std::string& package, const Platform::SceneObject* templateGo) {
  UniPoolingSpawner& spawner = GetSpawner(kind);
  spawner.PackageName = package;
  if (templateGo == nullptr) return;
  spawner.MakeHolder(RootObject(), templateGo->name());
  // The template is a copy, so the caller's object stays as it was.
  spawner.AdoptTemplate(Platform::Instantiate(*templateGo, spawner.Holder()), templateGo->name());
}

void UniPooling::HandleDestoryPackage(const std::string& package) {
  // Kinds are gathered first, since erasing from the map inside the range loop would invalidate
  // its iterator.
  std::vector<int> kinds;
  for (const auto& [kind, spawner] : poolings) {
    if (spawner->PackageName == package) kinds.push_back(kind);
  }
  for (int kind : kinds) poolings.erase(kind);
}

}  // namespace Hall
