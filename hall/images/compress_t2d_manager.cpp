/*
 * Makes a small square copy of a photo by drawing it in a hidden UI layout off screen and reading
 * part of the frame back. Init loads the layout and UseLayout checks it and keeps its parts; until
 * that has succeeded StartCapture answers null. Each capture measures the screen again, fills the
 * slots, renders, empties the slots and turns the cut-out pixels into a new texture through PNG.
 */
#include "hall/images/compress_t2d_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/ui_manager.h"
#include "hall/boot/game_assets.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/picture_codec.h"
#include "platform/ui/offscreen_renderer.h"

namespace Hall {
namespace {
constexpr const char* kTag = "CompressT2d";
}  // namespace

// Fractions of the picture, centred on the longer side. For 400 x 300 the side is 300, which gives
// x 50/400 = 0.125, y 0, width 0.75 and height 1. An empty size gets the full rectangle, which
// avoids dividing by zero.
Platform::Rect CentreSquareUv(int width, int height) {
  if (width <= 0 || height <= 0) return {0, 0, 1, 1};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float side = std::min(w, h);
  return {(w - side) * 0.5f / w, (h - side) * 0.5f / h, side / w, side / h};
}

CompressT2dManager& CompressT2dManager::Instance() {
  static CompressT2dManager instance;
  return instance;
}

Platform::Routine CompressT2dManager::Init() {
  if (isInit) co_return;
  // Set before anything can fail, so Init does not retry after an error; UseLayout can still be
  // called directly.
  isInit = true;
  using ClientFramework::UIManager;
  if (!UIManager::HasInstance()) {
    Platform::Log::Error(kTag, "no panel manager to load ", kLayout, " with");
    co_return;
  }
  auto layout = UIManager::Instance()->LayoutLoader().Load(GameAssets::Package_Hall(), kLayout);
  if (!layout) {
    Platform::Log::Error(kTag, "no capture layout: ", layout.error());
    co_return;
  }
  Platform::SceneObject* parent = UIManager::Instance()->UIRootRectTrans.Get();
  if (Platform::Status used = UseLayout(**layout, parent); !used) Platform::Log::Error(kTag, used.message());
}

Platform::Status CompressT2dManager::UseLayout(const Platform::LayoutFile& layout, Platform::SceneObject* parent) {
  // The old canvas goes first, so a failure below leaves no layout rather than a stale one.
  if (captureCanvas) Platform::Destroy(captureCanvas.Get());
  captureCanvas.Reset();
  auto made = layout.Instantiate(parent);
  if (!made) return made.status();
  Platform::SceneObject* canvas = *made;
  Platform::SceneObject* camera = canvas->Find("CaptureCamera");
  // Collected locally and copied to the members only once the camera and all slots are found, so
  // the members never hold parts of a rejected canvas.
  std::array<Platform::Ref<Platform::RawImage>, Length_TargetRawImgs> slots;
  for (int i = 0; i < Length_TargetRawImgs; ++i) {
    Platform::SceneObject* slot = canvas->Find(std::to_string(i));
    Platform::RawImage* image = slot != nullptr ? slot->GetComponent<Platform::RawImage>() : nullptr;
    if (image == nullptr || camera == nullptr) {
      Platform::Destroy(canvas);
      return Platform::Status::Fail(std::string(kLayout) + " lacks CaptureCamera or the raw picture slot " +
                                    std::to_string(i));
    }
    slots[static_cast<std::size_t>(i)] = image;
  }
  // The canvas stays inactive except during a render, which keeps it off the visible screen.
  canvas->SetActive(false);
  captureCanvas = canvas;
  captureCamera = camera;
  targetRawImgs = slots;
  InitRect();
  return Platform::Status::Ok();
}

void CompressT2dManager::InitRect() {
  const Platform::Vector2 screen =
      Platform::Engine::Exists() ? Platform::Engine::Current().scene().screenSize() : Platform::Vector2{1242, 2208};
  // Only the width sets the scale. A screen 621 wide gives 0.5 and a square of 64 pixels; the
  // fallback size used without an engine gives 1 and 128.
  const float scale = screen.x / kReferenceWidth;
  captureRect = {0.0f, 0.0f, DEFULT_SIZE * scale, DEFULT_SIZE * scale};
  if (GameZone::DEBUG) {
    Platform::Log::Info(kTag, "Screen.width:", screen.x, ",Screen.height:", screen.y);
    Platform::Log::Info(kTag, "scaleX:", scale);
  }
}

// The callback runs before this returns, with null on any failure, so a caller waiting for an
// answer always gets one.
void CompressT2dManager::StartCapture(const Picture& picture, const std::function<void(Picture)>& call) {
  Picture copy = captureCanvas && picture ? Capture(picture) : nullptr;
  if (call) call(std::move(copy));
}

CompressT2dManager::Picture CompressT2dManager::Capture(const Picture& picture) {
  Platform::OffscreenRenderer* renderer = Platform::OffscreenRenderer::Current();
  if (renderer == nullptr || !Platform::Engine::Exists() || picture->width <= 0 || picture->height <= 0) {
    Platform::Log::Error(kTag, "cannot capture: no off-screen renderer or an empty picture");
    return nullptr;
  }
  InitRect();  // the window may have changed size since the last capture
  const Platform::Rect uv = CentreSquareUv(picture->width, picture->height);
  for (auto& slot : targetRawImgs) {
    if (Platform::RawImage* image = slot.Get()) {
      image->SetTexture(picture);
      image->SetUvRect(uv);
    }
  }
  Platform::SceneObject* canvas = captureCanvas.Get();
  canvas->SetActive(true);
  const Platform::Vector2 screen = Platform::Engine::Current().scene().screenSize();
  auto frame = renderer->Render(*canvas, screen);
  // Hiding the canvas and emptying the slots come before the error check, so a failed render also
  // leaves the layout idle and not holding on to the photo.
  canvas->SetActive(false);
  for (auto& slot : targetRawImgs) {
    if (Platform::RawImage* image = slot.Get()) image->SetTexture(nullptr);
  }
  if (!frame) {
    Platform::Log::Error(kTag, "capture failed: ", frame.error());
    return nullptr;
  }
  // The rectangle counts from the lower left; the picture's rows from the top.
  const int size = std::max(1, static_cast<int>(captureRect.width));
  const int side_px = std::min({size, frame->width, frame->height});
  Platform::RgbaImage copy(side_px, side_px);
  for (int y = 0; y < side_px; ++y) {
    // The lower-left square is the last rows of a top-down frame: with height 2208 and side 128,
    // rows 2080 to 2207 are copied, each from its left edge.
    const int sourceRow = frame->height - side_px + y;
    std::copy_n(&frame->pixels[static_cast<std::size_t>(sourceRow) * frame->width * 4],
                static_cast<std::size_t>(side_px) * 4, &copy.pixels[static_cast<std::size_t>(y) * side_px * 4]);
  }
  // Alpha is every fourth byte, starting at index 3.
  for (std::size_t i = 3; i < copy.pixels.size(); i += 4) copy.pixels[i] = 255;  // RGB, no alpha
  auto png = Platform::EncodePng(copy);
  if (!png) {
    Platform::Log::Error(kTag, png.error());
    return nullptr;
  }
  auto texture =
      Platform::Texture::FromPngBytes("captured photo", std::vector<std::uint8_t>(png->begin(), png->end()));
  return texture ? *texture : nullptr;
}

}  // namespace Hall
