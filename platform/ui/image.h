#pragma once
// An image shows a sprite of a sprite set: whole, nine-sliced, tiled or
// partly filled (progress bars, radial timers). An override sprite, when set,
// shows instead of the sprite without forgetting it (image switches).

#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite_set.h"

namespace Platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
 public:
  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  const SpritePtr& overrideSprite() const { return _overrideSprite; }
  void SetOverrideSprite(SpritePtr sprite) { _overrideSprite = std::move(sprite); }
  // What is shown: the override sprite when set, else the sprite (may be null: a plain colour).
  const SpritePtr& activeSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

  ImageType type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  // A sliced image draws nine-slice only when its sprite has borders.
  bool hasBorder() const { return activeSprite() && activeSprite()->border.Any(); }

  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  // Where the fill starts: for Horizontal 0 left, 1 right; Vertical 0 bottom,
  // 1 top; radial fills 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool on) { _fillClockwise = on; }
  // 0..1, the share of a Filled image that shows.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  // The active sprite's size in pixels; (0, 0) without a sprite.
  Vector2 NativeSize() const;
  // Sizes the rectangle to the active sprite (its anchors collapse to their
  // minimum, as a fixed-size element's do). Nothing without a sprite.
  void SetNativeSize();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

 private:
  SpritePtr _sprite;
  SpritePtr _overrideSprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
};

// Sizes `transform` to `size` with its anchors collapsed to their minimum.
void SetFixedSize(RectTransform& transform, Vector2 size);

}  // namespace Platform
