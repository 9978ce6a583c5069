#pragma once
// A raw image shows a whole picture that is not part of a sprite set (a
// downloaded avatar, a captured photo), optionally a part of it (uvRect).

#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/texture.h"

namespace Platform {

class RawImage final : public Graphic {
 public:
  const std::shared_ptr<const Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
  // The part of the picture shown, in 0..1 of its width and height.
  const Rect& uvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uv) { _uvRect = uv; }

  // The shown part's size in pixels; (0, 0) without a picture.
  Vector2 NativeSize() const;
  void SetNativeSize();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

 private:
  std::shared_ptr<const Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Platform
