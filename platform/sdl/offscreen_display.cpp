/*
 * Draws one object tree into memory and returns its pixels. Each call makes its own surface,
 * software renderer and painter and releases them in reverse order, so nothing carries over from
 * one call to the next.
 */
#include "platform/sdl/offscreen_display.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/internal/displays.h"
#include "platform/sdl/internal/sdl_painter.h"

namespace Platform {
namespace {

class SoftwareOffscreenRenderer final : public OffscreenRenderer {
 public:
  Result<RgbaImage> Render(const SceneObject& root, Vector2 size) override {
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    // Tested after rounding: a side of 0.4 becomes 0 and fails, while 0.5 becomes 1 and passes.
    if (width <= 0 || height <= 0) return Result<RgbaImage>::Fail("an off-screen picture needs a size");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return Result<RgbaImage>::Fail(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
      SDL_FreeSurface(surface);
      return Result<RgbaImage>::Fail(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    // Declared outside the block so the result outlives the painter, whose destructor must run
    // while the renderer still exists.
    Result<RgbaImage> pixels = Result<RgbaImage>::Fail("not drawn");
    {
      Internal::SdlPainter painter(renderer);  // its textures go before the renderer
      painter.PaintObject(root, static_cast<float>(height));
      SDL_RenderPresent(renderer);
      pixels = Internal::ReadRendererPixels(renderer, width, height);
    }
    // The renderer draws into the surface but does not own it, so each needs its own release,
    // renderer first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
  }
};

}  // namespace

std::unique_ptr<OffscreenRenderer> CreateSoftwareOffscreenRenderer() {
  return std::make_unique<SoftwareOffscreenRenderer>();
}

}  // namespace Platform
