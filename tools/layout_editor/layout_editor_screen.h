#pragma once
// The layout editor's screen, built in code: the canvas with the slot cards,
// the typed fields, the buttons of every author action, the layer panel and
// the keyboard (arrows nudge the selected slot by the step, Delete removes
// it, Ctrl+Z undoes, Ctrl+S saves, P takes the preview). Positions are in
// design units (1242 x 2208, portrait) from the screen's centre, y up;
// DesignPoint gives a control's centre from the top left, as scripts tap.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"
#include "tools/layout_editor/layout_creator.h"
#include "tools/layout_editor/preview_tool.h"

namespace Tessary::Controller {

struct LayoutEditorScreenOptions {
  // The card the variant deals its layouts with, in canvas units.
  Platform::Vector2 CardSize{111.0f, 157.0f};
  // Reads the last frame drawn; without it the preview fails with a log line.
  PreviewTool::ScreenCapture Capture;
  // Writes the container's layouts back (the Save button and Ctrl+S).
  std::function<Platform::Status()> Save;
  // Shown at the top ("TripeaksLayouts.json").
  std::string Title;
  // Lists the container's layout ids for the top line.
  std::function<std::vector<int>()> LayoutIds;
};

class LayoutEditorScreen {
 public:
  // The names of the controls, for DesignPoint: "New", "Load", "Add",
  // "Remove", "SetPos", "SetLayer", "Reset", "Undo", "Save", "Preview",
  // "Left", "Right", "Up", "Down", "ShowLayers", and the fields "X", "Y",
  // "Layer", "LayoutId", "Step".
  static Platform::Vector2 DesignPoint(std::string_view control);
  // Where a slot at `anchored` (a layout position) shows, from the top left.
  static Platform::Vector2 DesignPointOfSlot(Platform::Vector2 anchored);

  // Builds the screen on the current engine's scene; its controller starts
  // on the next frame.
  static LayoutCreator& Build(ILayoutContainer<LayoutData>& container, LayoutEditorScreenOptions options);
};

}  // namespace Tessary::Controller
