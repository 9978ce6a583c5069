#pragma once
// Draws one part of the scene (an object and everything under it) into a
// picture in memory instead of onto the screen, as a camera rendering to a
// texture would: the part keeps the place and size it has on the screen, on
// a black surface of the screen's size. The display backend installs the
// implementation; without one nothing can be drawn off screen.

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "platform/core/rgba_image.h"
#include "platform/core/scene_object.h"

namespace Platform {

class OffscreenRenderer {
 public:
  virtual ~OffscreenRenderer() = default;
  // Rows top to bottom; `size` in whole pixels.
  virtual Result<RgbaImage> Render(const SceneObject& root, Vector2 size) = 0;

  // The installed renderer, or null. Not owned: the installer keeps it alive
  // until it installs null.
  static OffscreenRenderer* Current();
  static void Install(OffscreenRenderer* renderer);
};

}  // namespace Platform
