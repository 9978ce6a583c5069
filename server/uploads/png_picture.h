#pragma once
// Checks an uploaded picture and writes it again: the bytes must be a PNG
// whose header states the size the uploader sent, within the allowed
// sides; it is decoded and re-encoded as 8-bit RGBA, so whatever else the
// file carried (text chunks, trailing bytes, odd encodings) is not stored.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace Server {

struct PngLimits {
  std::int64_t minSide = 16;
  std::int64_t maxSide = 1024;
};

// The re-encoded PNG, or why the bytes were refused (a plain English text
// for the uploader).
Platform::Result<std::string> ReencodePng(std::string_view bytes, std::int64_t width, std::int64_t height,
                                          PngLimits limits);

}  // namespace Server
