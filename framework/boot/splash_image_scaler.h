#pragma once
// Keeps the splash pictures (the launcher's and the patching panel's)
// filling the screen: each is sized to the 1024 x 2048 splash design times
// the larger of root width / 1024 and root height / 2048, so it covers the
// whole root and the overflow is cropped, whatever the window's shape.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace ClientFramework {

class SplashImageScaler {
 public:
  static constexpr Platform::Vector2 kSplashSize{1024.0f, 2048.0f};

  // The object whose size the pictures cover (the UI root).
  static void RegisterRoot(Platform::SceneObject& root);
  // Adds a picture and scales it at once.
  static void RegisterImage(Platform::SceneObject& image);
  // Scales every registered picture that still exists to the root's current size.
  static void Scale();
  // The size a picture gets for a root of `rootSize`.
  static Platform::Vector2 FillSize(Platform::Vector2 rootSize);

  // Forgets the root and the pictures; for a new run in the same process.
  static void Reset();

 private:
  static void ScaleImage(Platform::SceneObject& image);

  static inline Platform::Ref<Platform::SceneObject> _root;
  static inline std::vector<Platform::Ref<Platform::SceneObject>> _images;
};

}  // namespace ClientFramework
