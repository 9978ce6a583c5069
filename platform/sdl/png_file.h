#pragma once
// PNG files for screenshots, generated art and tests.

#include <string>

#include "platform/core/result.h"
#include "platform/core/rgba_image.h"

namespace Platform {

Status WritePng(const std::string& path, const RgbaImage& image);
// Any PNG (palette, grey, RGB or RGBA), converted to RGBA.
Result<RgbaImage> ReadPng(const std::string& path);

}  // namespace Platform
