#pragma once
// The pool of one kind: a holder object under the pool root, the kind's
// template kept (hidden) under it, and the idle items waiting there.

#include <deque>
#include <memory>
#include <string>

#include "hall/pooling/uni_pooling_item.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_file.h"

namespace Hall {

class UniPoolingSpawner {
 public:
  UniPoolingSpawner() = default;
  ~UniPoolingSpawner() { Destory(); }
  UniPoolingSpawner(const UniPoolingSpawner&) = delete;
  UniPoolingSpawner& operator=(const UniPoolingSpawner&) = delete;

  // A fresh, empty holder under `root`; an earlier holder goes with its idle items.
  void MakeHolder(Platform::SceneObject& root, std::string name);
  // Makes `made` (already under the holder) the template, named `name`.
  void AdoptTemplate(Platform::SceneObject& made, std::string name);

  // An idle item handed out unchanged, or a new T made from the template
  // (null when the kind has no template).
  template <typename T>
  std::shared_ptr<T> GetItem();
  // Back under the holder and into the queue, once.
  void RecycleItem(const std::shared_ptr<UniPoolingItem>& item);
  // The holder with everything under it goes; queue and template are cleared.
  void Destory();

  std::size_t IdleCount() const { return pooling.size(); }
  Platform::SceneObject* Holder() const { return spawnerRoot.Get(); }
  Platform::SceneObject* Template() const { return TemplateGo.Get(); }

  std::string PackageName;
  // The layout the template came from, kept as long as the template.
  Platform::LayoutFilePtr Handle;

 private:
  Platform::Ref<Platform::SceneObject> spawnerRoot;
  Platform::Ref<Platform::SceneObject> TemplateGo;
  std::deque<std::shared_ptr<UniPoolingItem>> pooling;
};

template <typename T>
std::shared_ptr<T> UniPoolingSpawner::GetItem() {
  static_assert(std::is_base_of_v<UniPoolingItem, T>, "pooled items derive from UniPoolingItem");
  while (!pooling.empty()) {
    std::shared_ptr<UniPoolingItem> idle = std::move(pooling.front());
    pooling.pop_front();
    if (auto typed = std::dynamic_pointer_cast<T>(idle)) return typed;
  }
  Platform::SceneObject* templateGo = TemplateGo.Get();
  if (templateGo == nullptr) return nullptr;
  auto item = std::make_shared<T>();
  item->Loader(*templateGo);
  return item;
}

}  // namespace Hall
