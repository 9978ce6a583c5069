/*
 * Manages one kind's holder, template and queue of idle items. MakeHolder must come first, because
 * it clears everything through Destory, and AdoptTemplate then records the object that new items
 * are copied from.
 */
#include "hall/pooling/uni_pooling_spawner.h"

#include <algorithm>

namespace Hall {

void UniPoolingSpawner::MakeHolder(Platform::SceneObject& root, std::string name) {
  Destory();
  Platform::SceneObject& holder = Platform::SceneObject::Create(std::move(name), &root);
  holder.transform().SetLocalPosition({});
  holder.transform().SetLocalEulerAngles({});
  holder.transform().SetLocalScale(Platform::Vector3::One());
  spawnerRoot = holder;
}

void UniPoolingSpawner::AdoptTemplate(Platform::SceneObject& made, std::string name) {
  made.SetName(std::move(name));
  made.transform().SetLocalPosition({});
  made.transform().SetLocalEulerAngles({});
  TemplateGo = made;
}

void UniPoolingSpawner::RecycleItem(const std::shared_ptr<UniPoolingItem>& item) {
  if (!item) return;
  item->SetParent(spawnerRoot.Get());
  // An item recycled twice is queued once; otherwise two callers could be given the same item.
  if (std::find(pooling.begin(), pooling.end(), item) == pooling.end()) pooling.push_back(item);
}

void UniPoolingSpawner::Destory() {
  // The template and the idle items' objects hang under the holder and go with it.
  if (Platform::SceneObject* holder = spawnerRoot.Get()) Platform::Destroy(holder);
  spawnerRoot = {};
  TemplateGo = {};
  Handle.reset();
  pooling.clear();
}

}  // namespace Hall
