// The headless display: a software renderer drawing into an SDL_Surface in
// memory. It needs no video driver, so it runs on any machine, and its
// surface holds the last frame for screenshots.

#include <SDL.h>

#include "platform/sdl/internal/displays.h"
#include "platform/sdl/internal/sdl_painter.h"

namespace Platform::Internal {
namespace {

class SurfaceDisplay final : public Display {
 public:
  SurfaceDisplay(SDL_Surface* surface, SDL_Renderer* renderer)
      : _surface(surface), _renderer(renderer), _painter(std::make_unique<SdlPainter>(renderer)) {
    InstallTextMeasurer();
  }
  ~SurfaceDisplay() override {
    _painter.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
  }

  DisplayKind kind() const override { return DisplayKind::Headless; }
  Vector2 size() const override { return {static_cast<float>(_surface->w), static_cast<float>(_surface->h)}; }

  void Render(const Scene& scene) override {
    _painter->Paint(scene);
    SDL_RenderPresent(_renderer);
    _drawn = true;
  }

  Result<RgbaImage> CaptureLastFrame() override {
    if (!_drawn) return Result<RgbaImage>::Fail("no frame has been drawn yet");
    return ReadRendererPixels(_renderer, _surface->w, _surface->h);
  }

 private:
  SDL_Surface* _surface;
  SDL_Renderer* _renderer;
  std::unique_ptr<SdlPainter> _painter;
  bool _drawn = false;
};

}  // namespace

Result<RgbaImage> ReadRendererPixels(SDL_Renderer* renderer, int width, int height) {
  RgbaImage image(width, height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
    return Result<RgbaImage>::Fail(std::string("cannot read the frame: ") + SDL_GetError());
  }
  // A frame is opaque; software surfaces may leave alpha at zero.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

Result<std::unique_ptr<Display>> CreateSurfaceDisplay(const DisplayOptions& options) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    return Result<std::unique_ptr<Display>>::Fail(std::string("cannot make a drawing surface: ") + SDL_GetError());
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    SDL_FreeSurface(surface);
    return Result<std::unique_ptr<Display>>::Fail(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<Display>(std::make_unique<SurfaceDisplay>(surface, renderer));
}

}  // namespace Platform::Internal
