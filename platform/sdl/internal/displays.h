#pragma once
// The three kinds of display behind Display::Create.

#include <SDL.h>

#include <memory>

#include "platform/sdl/display.h"

namespace Platform::Internal {

Result<std::unique_ptr<Display>> CreateWindowDisplay(const DisplayOptions& options);
Result<std::unique_ptr<Display>> CreateSurfaceDisplay(const DisplayOptions& options);
Result<std::unique_ptr<Display>> CreateNullDisplay(const DisplayOptions& options);

// The pixels of an SDL renderer's current target as RGBA.
Result<RgbaImage> ReadRendererPixels(SDL_Renderer* renderer, int width, int height);

}  // namespace Platform::Internal
