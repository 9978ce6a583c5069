#pragma once
// Pictures that come from outside (downloads, a photo the player picks): the
// size, kind and dimensions are checked from the bytes and the header before
// any pixel is decoded, so a hostile file cannot make the decoder allocate a
// huge picture. PNG (libpng) and JPEG (libjpeg-turbo) are read; pictures are
// written as PNG.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/core/rgba_image.h"

namespace Platform {

enum class PictureFormat { Png, Jpeg };

struct PictureLimits {
  std::size_t maxBytes = 2u * 1024 * 1024;
  int maxSide = 2048;
};

struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  int width = 0;
  int height = 0;
};

// The kind and size stated by the header; fails for too many bytes, a kind
// other than PNG or JPEG, a zero side or a side above the limit.
Result<PictureHeader> InspectPicture(std::string_view bytes, const PictureLimits& limits = {});

// Inspects, then decodes to RGBA (a JPEG is opaque). A truncated or damaged
// file fails with a message rather than giving a half picture.
Result<RgbaImage> DecodePicture(std::string_view bytes, const PictureLimits& limits = {});

// An RGBA PNG of the picture.
Result<std::string> EncodePng(const RgbaImage& image);

// The picture scaled to `width` x `height` by area averaging (each target
// pixel is the mean of the source pixels it covers), for shrinking photos.
RgbaImage ScalePicture(const RgbaImage& image, int width, int height);

}  // namespace Platform
