#pragma once
// The layout's preview picture: the canvas area as the screen shows it,
// without the slot texts and the area's frame, written as PNG.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/rgba_image.h"
#include "tools/layout_editor/layout_card.h"

namespace Tessary::Controller {

class PreviewTool {
 public:
  // The last frame the display drew, rows top to bottom.
  using ScreenCapture = std::function<Platform::Result<Platform::RgbaImage>()>;

  // The area captured and its frame picture (hidden while capturing).
  Platform::Ref<Platform::SceneObject> _area;
  Platform::Ref<Platform::SceneObject> _areaView;
  ScreenCapture Capture;

  // Hides the texts and the frame, lets five frames be drawn, writes the
  // area's pixels to `path` (replacing a file there), then shows both again
  // and reports the outcome to `done`.
  Platform::Routine MakePreview(std::vector<Platform::Ref<LayoutCard>> cards, std::string path,
                                std::function<void(const Platform::Status&)> done);
  bool Capturing() const { return _capturing; }

 private:
  Platform::Status WriteArea(const std::string& path) const;
  void SetCapturing(const std::vector<Platform::Ref<LayoutCard>>& cards, bool capturing);

  bool _capturing = false;
};

}  // namespace Tessary::Controller
