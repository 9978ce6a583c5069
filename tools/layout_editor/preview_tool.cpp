/*
 * Takes a picture of the canvas area from the drawn frame and writes it as PNG. MakePreview is a
 * routine spread over several frames: it hides the texts and the area's frame, waits, has
 * WriteArea crop and write the pixels, then restores the view and reports the status. Capturing()
 * stays true from the hiding to the restoring.
 */
#include "tools/layout_editor/preview_tool.h"

#include <cmath>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdl/png_file.h"
#include "tools/layout_editor/layout_editor_log.h"

namespace Tessary::Controller {
namespace {

constexpr int kFramesBeforeCapture = 5;

}  // namespace

// The cards and the path are taken by value because the routine outlives the call that starts it,
// and references could dangle across the waits.
Platform::Routine PreviewTool::MakePreview(std::vector<Platform::Ref<LayoutCard>> cards, std::string path,
                                           std::function<void(const Platform::Status&)> done) {
  SetCapturing(cards, true);
  for (int frame = 0; frame < kFramesBeforeCapture; ++frame) co_await Platform::NextFrame();
  // The status is held, not returned at once, so the texts and the frame come back after a failure
  // too.
  const Platform::Status written = WriteArea(path);
  SetCapturing(cards, false);
  if (written)
    Platform::Log::Info(kLayoutEditorTag, "Screenshot Path : ", path);
  else
    Platform::Log::Error(kLayoutEditorTag, written.message());
  if (done) done(written);
}

void PreviewTool::SetCapturing(const std::vector<Platform::Ref<LayoutCard>>& cards, bool capturing) {
  _capturing = capturing;
  if (_areaView) _areaView->SetActive(!capturing);
  for (const Platform::Ref<LayoutCard>& card : cards)
    if (card) card->SetPreviewMode(capturing);
}

Platform::Status PreviewTool::WriteArea(const std::string& path) const {
  if (!_area) return Platform::Status::Fail("the preview has no area to capture");
  if (!Capture) return Platform::Status::Fail("nothing draws the screen, so there is no preview to take");
  Platform::Result<Platform::RgbaImage> frame = Capture();
  if (!frame) return frame.status();
  Platform::Vector3 corners[4];
  _area->transform().GetWorldCorners(corners);
  // Fractions are cut before the size is taken: corners at 10.6 and 110.2 become 10 and 110, a
  // width of 100.
  const int left = static_cast<int>(corners[0].x), bottom = static_cast<int>(corners[0].y);
  const int right = static_cast<int>(corners[2].x), top = static_cast<int>(corners[2].y);
  const int width = right - left, height = top - bottom;
  // World y counts up from the bottom of the screen; the frame's rows go down from its top.
  const int firstRow = frame->height - top;
  // In a frame 1000 rows high, a top of 900 gives a first row of 100. These bounds keep every At
  // call below inside the frame.
  if (width <= 0 || height <= 0 || left < 0 || firstRow < 0 || right > frame->width || bottom < 0)
    return Platform::Status::Fail("the preview area lies outside the screen");
  Platform::RgbaImage picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Platform::Rgba8 pixel = frame->At(left + x, firstRow + y);
      pixel.a = 255;  // an opaque picture, as the screen shows it
      picture.Set(x, y, pixel);
    }
  }
  std::error_code ignored;
  // A bare file name has an empty parent path, so an error here is dropped and WritePng alone
  // decides the outcome.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return Platform::WritePng(path, picture);
}

}  // namespace Tessary::Controller
