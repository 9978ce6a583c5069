#pragma once
// Where frames go: a window on the desktop, a software surface in memory
// (headless runs and screenshots, no video driver needed), or nowhere (tests
// that draw nothing). A display is the engine's renderer; the drawing ones
// also install the text measurer that uses the fonts they draw with, and any
// of them writes its last frame to PNG.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/core/rgba_image.h"

namespace Platform {

enum class DisplayKind { Window, Headless, Null };

// Where a window sat on the desktop and how large it was (in points), and
// whether it was fullscreen (then the place and size are those it goes back
// to).
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;
};

struct DisplayOptions {
  DisplayKind kind = DisplayKind::Window;
  int width = 621;  // the default window is half the design size, portrait
  int height = 1104;
  std::string title = "Fennic";
  // A window: the largest 9:16 size no bigger than width x height that fits
  // the display's usable area (below the task bar and the menus), centred.
  bool fitDisplay = false;
  // A window: where the last one was left. Used when it still fits a display
  // (at least 90 x 160 and a corner on one), in place of width, height and
  // fitDisplay; otherwise the window opens as they say.
  std::optional<WindowPlacement> placement;
};

// The largest 9:16 portrait size within both `largest` and `usable` (the
// display's usable area), in whole pixels; at least 90 x 160.
Vector2 PortraitWindowSize(Vector2 largest, Vector2 usable);

class Display : public Renderer {
 public:
  // A window falls back to SDL's dummy video driver (with a log line) when no
  // display can be opened, so it runs on machines without one.
  static Result<std::unique_ptr<Display>> Create(const DisplayOptions& options);

  ~Display() override;

  virtual DisplayKind kind() const = 0;
  // The drawing surface in pixels.
  virtual Vector2 size() const = 0;

  // Draws for `engine` from now on and gives its scene the surface size. A
  // window also feeds the engine its events: mouse as touch, keys and typed
  // text, pause and focus, resizes and quit.
  void Attach(Engine& engine);
  void Detach();

  // A window's place, size and fullscreen state now; none for other displays.
  virtual std::optional<WindowPlacement> Placement() const { return std::nullopt; }

  // The pixels of the last frame drawn.
  virtual Result<RgbaImage> CaptureLastFrame() = 0;
  Status SaveScreenshot(const std::string& path);

 protected:
  Display() = default;
  // The engine drawing here, or null.
  Engine* attached() const { return _engine; }
  // The drawing displays measure text with the fonts they draw with.
  void InstallTextMeasurer();

 private:
  Engine* _engine = nullptr;
  bool _installedMeasurer = false;
};

}  // namespace Platform
