#pragma once
// The hall's object pools, a managed singleton made by the boot right after
// the tick utility. For now it holds only its root: the hidden object
// "UniPooling" that every idle pooled item will wait under; the pools
// themselves come with the screens that use them.

#include "framework/singleton.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

class UniPooling final : public ClientFramework::SingletonInstance<UniPooling> {
 public:
  void OnCreate() override;
  void OnUpdate() override {}
  void OnDestroy() override;

  // Inactive, so everything under it is hidden.
  Platform::Ref<Platform::SceneObject> root;
};

}  // namespace Hall
