/*
 * Moves pictures between PNG files and RgbaImage by way of SDL surfaces. Writing wraps the image's
 * own pixels in a surface without copying them, so the image must outlive that surface; reading
 * converts whatever SDL_image loads to R, G, B, A bytes and copies them out. A failure comes back
 * as a failed result carrying the library's message, and each surface made on the way is freed
 * before the function returns.
 */
#include "platform/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Platform {

Status WritePng(const std::string& path, const RgbaImage& image) {
  if (image.empty()) return Status::Fail("cannot write an empty picture to " + path);
  // SDL_PIXELFORMAT_RGBA32 is byte order R, G, B, A whatever the machine's endianness.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return Status::Fail(std::string("cannot wrap picture: ") + SDL_GetError());
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) return Status::Fail("cannot write " + path + ": " + IMG_GetError());
  return Status::Ok();
}

Result<RgbaImage> ReadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return Result<RgbaImage>::Fail("cannot read " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return Result<RgbaImage>::Fail("cannot convert " + path + ": " + SDL_GetError());
  RgbaImage image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4, while RgbaImage
  // packs its rows without gaps.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace Platform
