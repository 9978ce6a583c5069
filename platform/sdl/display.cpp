/*
 * Creates the kind of display asked for, links it to an engine as its renderer, and shares one
 * text measurer among displays. The measurer is counted: the first display to need it installs it,
 * and the last one destroyed removes it.
 */
#include "platform/sdl/display.h"

#include "platform/sdl/internal/displays.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/ttf_text_measurer.h"

namespace Platform {
namespace {

// The measurer a display installed, so only that display takes it away again.
std::shared_ptr<const TextMeasurer>& InstalledByDisplays() {
  static std::shared_ptr<const TextMeasurer> measurer;
  return measurer;
}
int& DisplaysUsingMeasurer() {
  static int count = 0;
  return count;
}

}  // namespace

Result<std::unique_ptr<Display>> Display::Create(const DisplayOptions& options) {
  // Checked here once for every kind, before any display is created.
  if (options.width <= 0 || options.height <= 0) {
    return Result<std::unique_ptr<Display>>::Fail("display size must be positive, not " +
                                                  std::to_string(options.width) + " x " +
                                                  std::to_string(options.height));
  }
  switch (options.kind) {
    case DisplayKind::Window: return Internal::CreateWindowDisplay(options);
    case DisplayKind::Headless: return Internal::CreateSurfaceDisplay(options);
    case DisplayKind::Null: return Internal::CreateNullDisplay(options);
  }
  // Reached when kind holds a number outside the enum.
  return Result<std::unique_ptr<Display>>::Fail("unknown display kind");
}

Display::~Display() {
  Detach();
  if (_installedMeasurer && --DisplaysUsingMeasurer() == 0) {
    TextMeasurer::Install(nullptr);
    InstalledByDisplays().reset();
  }
}

void Display::InstallTextMeasurer() {
  // Each display counts once, matching the single decrement in its destructor.
  if (_installedMeasurer) return;
  _installedMeasurer = true;
  if (DisplaysUsingMeasurer()++ == 0) {
    InstalledByDisplays() = std::make_shared<TtfTextMeasurer>();
    TextMeasurer::Install(InstalledByDisplays());
  }
}

void Display::Attach(Engine& engine) {
  // Lets go of an earlier engine first, so it does not keep this display as its renderer.
  Detach();
  _engine = &engine;
  engine.SetRenderer(this);
  engine.scene().SetScreenSize(size());
}

void Display::Detach() {
  // _engine may already be destroyed, so its address is compared with the current engine before it
  // is used. The renderer check leaves another display's attachment in place.
  if (_engine != nullptr && Engine::Exists() && &Engine::Current() == _engine && _engine->renderer() == this) {
    _engine->SetRenderer(nullptr);
  }
  _engine = nullptr;
}

Status Display::SaveScreenshot(const std::string& path) {
  Result<RgbaImage> frame = CaptureLastFrame();
  // A failed capture returns its own status, and no file is written.
  if (!frame) return frame.status();
  return WritePng(path, frame.value());
}

}  // namespace Platform
