/*
 * Sizes an image's rectangle to the sprite it currently shows, override first.
 */
#include "platform/ui/image.h"

#include "platform/core/scene_object.h"

namespace Platform {

void SetFixedSize(RectTransform& transform, Vector2 size) {
  // With both anchors equal, the size delta is the whole size, whatever the parent measures.
  transform.SetAnchorMax(transform.anchorMin());
  transform.SetSizeDelta(size);
}

Vector2 Image::NativeSize() const {
  const SpritePtr& shown = activeSprite();
  if (!shown) return {};
  return {shown->rect.width, shown->rect.height};
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  SetFixedSize(transform(), NativeSize());
}

}  // namespace Platform
