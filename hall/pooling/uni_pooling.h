#pragma once
// The hall's pools of display items, a managed singleton made by the boot
// right after the tick utility. Each kind (EPoolingType) has a spawner with
// a template built from a layout of a package; idle items wait, hidden,
// under the inactive root "UniPooling". Releasing a package (DestoryPackage)
// destroys the pools built from it; items still handed out stay with their
// holders, and a later CreatePooling builds the kind from the fresh layout.

#include <map>
#include <memory>
#include <string>

#include "framework/singleton.h"
#include "hall/pooling/e_pooling_type.h"
#include "hall/pooling/uni_pooling_spawner.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UniPooling final : public ClientFramework::SingletonInstance<UniPooling> {
 public:
  void OnCreate() override;
  void OnUpdate() override {}
  void OnDestroy() override;

  // (Re)initialises the kind from the layout `location` of `package`, loaded
  // through the panel manager's loader; a missing layout leaves the kind
  // without a template (logged).
  void CreatePooling(EPoolingType kind, const std::string& package, const std::string& location);
  // The same from an object at hand; an absent template only sets the package.
  void CreatePooling(EPoolingType kind, const std::string& package, const Platform::SceneObject* templateGo);

  template <typename T>
  std::shared_ptr<T> GetItem(EPoolingType kind) {
    return GetSpawner(kind).GetItem<T>();
  }
  void RecycleItem(EPoolingType kind, const std::shared_ptr<UniPoolingItem>& item) {
    GetSpawner(kind).RecycleItem(item);
  }
  // The kind's spawner; an empty one is made for a new kind.
  UniPoolingSpawner& GetSpawner(EPoolingType kind);
  bool HasPooling(EPoolingType kind) const { return poolings.contains(static_cast<int>(kind)); }

  void HandleDestoryPackage(const std::string& package);

  // Inactive, so everything under it is hidden.
  Platform::Ref<Platform::SceneObject> root;

 private:
  Platform::SceneObject& RootObject();

  std::map<int, std::unique_ptr<UniPoolingSpawner>> poolings;
};

}  // namespace Hall
