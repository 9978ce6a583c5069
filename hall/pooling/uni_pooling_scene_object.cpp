/*
 * Hands out bare scene objects by kind and takes them back. GetItem tries the kind's queue, then a
 * layout, then an empty object, so it has a result even when loading fails. RecycleItem moves the
 * object under the kind's holder and queues a reference to it. Root, holders and queues belong
 * together: when the root is gone, Root makes a new one and empties both maps.
 */
#include "hall/pooling/uni_pooling_scene_object.h"

#include "framework/ui/ui_manager.h"
#include "platform/core/log.h"

namespace Hall {

UniPoolingSceneObject& UniPoolingSceneObject::Instance() {
  static UniPoolingSceneObject instance;
  return instance;
}

Platform::SceneObject& UniPoolingSceneObject::Root() {
  // Made again in a new scene (the old one went with its engine).
  if (!root) {
    Platform::SceneObject& made = Platform::SceneObject::Create("UniPoolingSceneObject");
    made.SetActive(false);
    root = made;
    // The old holders and idle objects hung under the lost root, so their references are dropped
    // with it.
    poolsParent.clear();
    pools.clear();
  }
  return *root.Get();
}

Platform::SceneObject& UniPoolingSceneObject::Holder(int kind) {
  Platform::SceneObject& pooling = Root();
  // The entry is a reference into the map, so the assignment below stores the new holder for later
  // calls.
  Platform::Ref<Platform::SceneObject>& holder = poolsParent[kind];
  if (!holder) {
    Platform::SceneObject& made = Platform::SceneObject::Create(std::to_string(kind), &pooling);
    made.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    holder = made;
  }
  return *holder.Get();
}

Platform::SceneObject& UniPoolingSceneObject::GetItem(int kind, const std::string& location,
                                                      const std::string& package) {
  (void)Root();
  std::deque<Platform::Ref<Platform::SceneObject>>& pool = pools[kind];
  // Oldest first; entries whose object was destroyed or is being destroyed are discarded until a
  // usable one turns up. The object is still under the inactive holder when returned, so it stays
  // hidden until the caller moves it.
  while (!pool.empty()) {
    Platform::SceneObject* idle = pool.front().Get();
    pool.pop_front();
    if (idle != nullptr && !idle->IsDestroying()) return *idle;
  }
  // This error is the one logged when there is neither a source nor a panel manager.
  Platform::Result<Platform::LayoutFilePtr> layout = Platform::Result<Platform::LayoutFilePtr>::Fail("no layout source");
  // A source that was set wins over the panel manager's loader, even when it fails.
  if (_source) {
    layout = _source(package, location);
  } else if (ClientFramework::UIManager::HasInstance()) {
    layout = ClientFramework::UIManager::Instance()->LayoutLoader().Load(package, location);
  }
  if (layout) {
    if (auto made = (*layout)->Instantiate(nullptr)) return **made;
  }
  Platform::Log::Error("UniPoolingSceneObject", "no asset ", location, " in ", package,
                       layout ? "" : ": " + layout.error());
  return Platform::SceneObject::Create(location);
}

void UniPoolingSceneObject::RecycleItem(int kind, Platform::SceneObject* object) {
  if (object == nullptr) return;
  Platform::SceneObject& holder = Holder(kind);  // first: a new root starts empty pools
  object->SetParent(&holder, false);
  pools[kind].emplace_back(*object);
}

std::size_t UniPoolingSceneObject::IdleCount(int kind) const {
  const auto found = pools.find(kind);
  return found == pools.end() ? 0 : found->second.size();
}

}  // namespace Hall
