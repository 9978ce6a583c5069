/*
 * Holds weak references to one root and a list of pictures, and resizes the pictures on
 * registration and whenever Scale is called.
 */
#include "framework/boot/splash_image_scaler.h"

#include <algorithm>

namespace ClientFramework {

void SplashImageScaler::RegisterRoot(Platform::SceneObject& root) { _root = root; }

void SplashImageScaler::RegisterImage(Platform::SceneObject& image) {
  // Drops pictures destroyed since the last registration, so the list doesn't grow with dead
  // entries.
  std::erase_if(_images, [](const Platform::Ref<Platform::SceneObject>& each) { return each.IsEmpty(); });
  _images.emplace_back(image);
  ScaleImage(image);
}

void SplashImageScaler::Scale() {
  for (const auto& image : _images) {
    if (Platform::SceneObject* picture = image.Get()) ScaleImage(*picture);
  }
}

Platform::Vector2 SplashImageScaler::FillSize(Platform::Vector2 rootSize) {
  // A 1080 x 1920 root gives 1.055 and 0.9375; the larger makes the picture 1080 x 2160, cropping
  // 240 in height.
  const float scale = std::max(rootSize.x / kSplashSize.x, rootSize.y / kSplashSize.y);
  return kSplashSize * scale;
}

void SplashImageScaler::Reset() {
  _root.Reset();
  _images.clear();
}

void SplashImageScaler::ScaleImage(Platform::SceneObject& image) {
  const Platform::SceneObject* root = _root.Get();
  // Pictures registered before the root keep their size until a later Scale.
  if (root == nullptr) return;
  image.transform().SetSizeDelta(FillSize(root->transform().size()));
}

}  // namespace ClientFramework
