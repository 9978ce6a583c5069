#pragma once
// The picture downscaler: makes the small square copy of a photo that is
// uploaded as the player's avatar. The capture layout "CompressT2dCanvas"
// (hall package) shows the photo in its lower-left square of DEFULT_SIZE
// layout units; the layout is drawn off screen at the screen's size and that
// square read back, so the copy is DEFULT_SIZE x (screen width / 1242) pixels
// a side, opaque RGB. A photo that is not square is cropped to its middle
// square first, so faces keep their shape.

#include <array>
#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/texture.h"

namespace Hall {

// The part of a picture that is its middle square, as a raw image's uv: what
// the downscaled copy keeps, and what a preview of the photo shows.
Platform::Rect CentreSquareUv(int width, int height);

class CompressT2dManager {
 public:
  static constexpr int DEFULT_SIZE = 128;  // edge of the captured square, layout units
  static constexpr float kReferenceWidth = 1242.0f;
  static constexpr int Length_TargetRawImgs = 4;
  static constexpr const char* kLayout = "CompressT2dCanvas";

  using Picture = std::shared_ptr<const Platform::Texture>;

  // Created on first use.
  static CompressT2dManager& Instance();

  // Once: loads the capture layout from the hall package through the panel
  // manager's loader and sets it up; without it every capture answers none.
  Platform::Routine Init();
  bool IsInit() const { return isInit; }
  // Sets the layout up under `parent` (the UI root); fails, leaving no
  // capture layout, when it lacks a slot.
  Platform::Status UseLayout(const Platform::LayoutFile& layout, Platform::SceneObject* parent);
  bool HasCaptureLayout() const { return static_cast<bool>(captureCanvas); }

  // `call` receives the small copy, or none when there is no capture layout
  // or no off-screen renderer, or the photo is empty.
  void StartCapture(const Picture& picture, const std::function<void(Picture)>& call);

  // The screen rectangle read back, in pixels from the lower left.
  const Platform::Rect& CaptureRect() const { return captureRect; }

 private:
  void InitRect();
  Picture Capture(const Picture& picture);

  bool isInit = false;
  Platform::Ref<Platform::SceneObject> captureCanvas;
  Platform::Ref<Platform::SceneObject> captureCamera;
  std::array<Platform::Ref<Platform::RawImage>, Length_TargetRawImgs> targetRawImgs;
  Platform::Rect captureRect;
};

}  // namespace Hall
