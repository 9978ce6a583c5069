/*
 * Measures the shown part of a texture in pixels and sizes the object to it; without a texture
 * nothing changes.
 */
#include "platform/ui/raw_image.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace Platform {

Vector2 RawImage::NativeSize() const {
  if (!_texture) return {};
  return {static_cast<float>(_texture->width) * _uvRect.width, static_cast<float>(_texture->height) * _uvRect.height};
}

void RawImage::SetNativeSize() {
  if (!_texture) return;
  SetFixedSize(transform(), NativeSize());
}

}  // namespace Platform
