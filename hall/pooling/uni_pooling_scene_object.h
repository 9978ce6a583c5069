#pragma once
// Pools of bare scene objects by kind (one activity screen's effects): an
// idle object of the kind, else a new instance of a package layout. Idle
// objects wait, hidden, under the pool's inactive root in a holder per kind
// named with the kind's number.

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_file.h"

namespace Hall {

enum class EUniPoolingSceneObject : int { Kind0 = 0, Kind1 = 1, Kind2 = 2, Kind3 = 3, Kind4 = 4 };

class UniPoolingSceneObject {
 public:
  using LayoutSource = std::function<Platform::Result<Platform::LayoutFilePtr>(const std::string& package,
                                                                               const std::string& location)>;

  static UniPoolingSceneObject& Instance();
  // Where layouts come from; by default the panel manager's loader.
  void SetLayoutSource(LayoutSource source) { _source = std::move(source); }

  void CreatePool(int kind) { (void)pools[kind]; }
  // An idle object of the kind, or a new instance of `location` from
  // `package`; a missing layout is logged and gives a new empty object.
  Platform::SceneObject& GetItem(int kind, const std::string& location, const std::string& package);
  // Nothing for an absent object; otherwise it waits under the kind's holder.
  void RecycleItem(int kind, Platform::SceneObject* object);

  std::size_t IdleCount(int kind) const;
  Platform::SceneObject& Root();

 private:
  Platform::SceneObject& Holder(int kind);

  Platform::Ref<Platform::SceneObject> root;
  std::map<int, Platform::Ref<Platform::SceneObject>> poolsParent;
  std::map<int, std::deque<Platform::Ref<Platform::SceneObject>>> pools;
  LayoutSource _source;
};

}  // namespace Hall
