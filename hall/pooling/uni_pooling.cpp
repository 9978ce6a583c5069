/*
 * Creates the inactive root for pooled items and destroys it together with the manager.
 */
#include "hall/pooling/uni_pooling.h"

namespace Hall {

void UniPooling::OnCreate() {
  Platform::SceneObject& holder = Platform::SceneObject::Create("UniPooling");
  holder.SetActive(false);
  root = holder;
}

void UniPooling::OnDestroy() {
  // Get gives null once the object is gone.
  if (Platform::SceneObject* holder = root.Get()) Platform::Destroy(holder);
}

}  // namespace Hall
