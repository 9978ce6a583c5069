// The desktop window: resizable, portrait by default. Frames are drawn into
// an off-screen texture and copied to the window, so the last frame can be
// read back at any time for a screenshot.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/sdl/internal/displays.h"
#include "platform/sdl/internal/sdl_painter.h"
#include "platform/sdl/internal/window_events.h"

namespace Platform::Internal {
namespace {

// Video for as long as a window lives. Without a display to open (a server, a
// CI machine) SDL's dummy driver stands in, so the window still runs.
Status StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return Status::Ok();
  // Copied at once, because the second attempt below can overwrite SDL's error text.
  const std::string reason = SDL_GetError();
  // A driver named in the environment is a deliberate choice, so its failure is reported and not
  // hidden behind the dummy driver.
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return Status::Fail("cannot start video: " + reason);
  Log::Warning("Display", "no display (", reason, "); using SDL's dummy video driver");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return Status::Ok();
  return Status::Fail(std::string("cannot start video: ") + SDL_GetError());
}

class WindowDisplay final : public Display {
 public:
  WindowDisplay(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {
    _painter = std::make_unique<SdlPainter>(renderer);
    _events.windowId = SDL_GetWindowID(window);
    InstallTextMeasurer();
    // Creates the first frame texture and the pointer scale, so both exist before the first
    // Render.
    FollowWindowSize();
  }
  ~WindowDisplay() override {
    // Teardown runs from dependent to owner: the painter and the texture use the renderer, the
    // renderer draws to the window, and the window needs the video subsystem.
    _painter.reset();
    if (_frame != nullptr) SDL_DestroyTexture(_frame);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  DisplayKind kind() const override { return DisplayKind::Window; }

  std::optional<WindowPlacement> Placement() const override {
    if (IsFullscreen()) return WindowPlacement{_windowed.x, _windowed.y, _windowed.width, _windowed.height, true};
    WindowPlacement now;
    SDL_GetWindowPosition(_window, &now.x, &now.y);
    SDL_GetWindowSize(_window, &now.width, &now.height);
    return now;
  }

  // Fullscreen from the start, going back to the window's place and size.
  void StartFullscreen() {
    _windowed = *Placement();
    if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      Log::Warning("Display", "cannot go fullscreen: ", SDL_GetError());
    FollowWindowSize();
  }
  Vector2 size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }

  void Render(const Scene& scene) override {
    // Without a frame texture the target stays the window, and the scene is painted there
    // directly.
    if (_frame != nullptr) SDL_SetRenderTarget(_renderer, _frame);
    _painter->Paint(scene);
    if (_frame != nullptr) {
      // The target must go back to the window before the copy, since a texture cannot be copied
      // onto itself.
      SDL_SetRenderTarget(_renderer, nullptr);
      SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    _drawn = true;
    // Events need an engine to receive them; while none is attached they stay in SDL's queue.
    if (Engine* engine = attached()) PumpEvents(*engine);
  }

  Result<RgbaImage> CaptureLastFrame() override {
    if (!_drawn) return Result<RgbaImage>::Fail("no frame has been drawn yet");
    if (_frame == nullptr) return Result<RgbaImage>::Fail("this renderer cannot keep the last frame");
    // Reading takes pixels from the current target, so the kept frame is selected for the read and
    // the window restored afterwards, whether or not the read succeeded.
    SDL_SetRenderTarget(_renderer, _frame);
    Result<RgbaImage> pixels = ReadRendererPixels(_renderer, _width, _height);
    SDL_SetRenderTarget(_renderer, nullptr);
    return pixels;
  }

 private:
  void PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleWindowEvent(event, engine, _events);
    if (_events.toggleFullscreen) {
      _events.toggleFullscreen = false;
      const bool full = IsFullscreen();
      if (!full) _windowed = *Placement();
      if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("Display", "cannot change fullscreen: ", SDL_GetError());
      _events.resized = true;
    }
    if (_events.resized) {
      _events.resized = false;
      FollowWindowSize();
      engine.scene().SetScreenSize(size());
    }
  }

  bool IsFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

  // The drawing surface is the window's size in pixels (more than its size in
  // points on a high-density screen).
  void FollowWindowSize() {
    int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelsW, &pixelsH);
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    // With no drawable area the old texture, size and scale are kept.
    if (pixelsW <= 0 || pixelsH <= 0) return;
    // Scale from SDL's pointer coordinates to pixels: 1600 pixels across 800 points gives 2, so a
    // pointer at x 100 lands on 200. It is updated before the early return below, because it can
    // change while the pixel size stays the same.
    _events.pixelsPerPoint = {pointsW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(pointsW) : 1.0f,
                              pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.0f};
    if (pixelsW == _width && pixelsH == _height && _frame != nullptr) return;
    _width = pixelsW;
    _height = pixelsH;
    if (_frame != nullptr) SDL_DestroyTexture(_frame);
    _frame = SDL_RenderTargetSupported(_renderer)
                 ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height)
                 : nullptr;
    if (_frame == nullptr) Log::Warning("Display", "drawing straight to the window; screenshots are not available");
    // The new texture holds no picture yet, so captures are refused until the next Render.
    _drawn = false;
  }

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  std::unique_ptr<SdlPainter> _painter;
  SDL_Texture* _frame = nullptr;
  int _width = 0;
  int _height = 0;
  bool _drawn = false;
  // Where the window goes back to when it leaves fullscreen.
  WindowPlacement _windowed;
  // Shared with HandleWindowEvent: this class supplies the window id and scale, and the handler
  // sets the resized flag that PumpEvents clears.
  WindowEventState _events;
};

// Whether a remembered placement can be used again: a sensible size, and its
// top left corner on one of the displays there are now.
bool PlacementFits(const WindowPlacement& placement) {
  if (placement.width < 90 || placement.height < 160 || placement.width > 16384 || placement.height > 16384)
    return false;
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
    const SDL_Point corner{placement.x + 20, placement.y + 20};
    if (SDL_PointInRect(&corner, &bounds) == SDL_TRUE) return true;
  }
  return false;
}

}  // namespace

Result<std::unique_ptr<Display>> CreateWindowDisplay(const DisplayOptions& options) {
  using R = Result<std::unique_ptr<Display>>;
  if (auto started = StartVideo(); !started) return R(started);
  // The click that brings the window to the front is a move too: a player
  // coming back from another window taps a card and expects it to go.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  int width = options.width, height = options.height;
  SDL_Rect usable{};
  if (options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The title bar takes a little of the usable height too.
    constexpr int kTitleBar = 40;
    const Vector2 fitted = PortraitWindowSize({static_cast<float>(width), static_cast<float>(height)},
                                              {static_cast<float>(usable.w), static_cast<float>(usable.h - kTitleBar)});
    width = static_cast<int>(fitted.x);
    height = static_cast<int>(fitted.y);
  }
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  const bool placed = options.placement && PlacementFits(*options.placement);
  if (options.placement && !placed) Log::Info("Display", "the window's last place is off every display; centred");
  if (placed) {
    x = options.placement->x;
    y = options.placement->y;
    width = options.placement->width;
    height = options.placement->height;
  }
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return R::Fail("cannot open a window: " + reason);
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return R::Fail("cannot draw in the window: " + reason);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Log::Info("Display", "window ", width, " x ", height, " on the ", SDL_GetCurrentVideoDriver(),
            " video driver, drawn by the ", info.name != nullptr ? info.name : "unknown", " renderer");
  auto display = std::make_unique<WindowDisplay>(window, renderer);
  if (placed && options.placement->fullscreen) display->StartFullscreen();
  return std::unique_ptr<Display>(std::move(display));
}

}  // namespace Platform::Internal

namespace Platform {

Vector2 PortraitWindowSize(Vector2 largest, Vector2 usable) {
  const float width = std::min(largest.x, usable.x);
  const float height = std::min(largest.y, usable.y);
  // Whole steps of 9 x 16 keep the shape exact.
  const int steps = std::max(10, static_cast<int>(std::min(width / 9.0f, height / 16.0f)));
  return {static_cast<float>(steps * 9), static_cast<float>(steps * 16)};
}

}  // namespace Platform
