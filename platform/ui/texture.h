#pragma once
// A picture as the widgets know it: where its pixels come from and its size
// in pixels. Decoding the pixels is the display backend's job; everything
// here (layout, native sizes, sprite rectangles) needs only the size, which a
// PNG states in its header.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace Platform {

struct PngSize {
  int width = 0;
  int height = 0;
};

// Width and height from a PNG's signature and IHDR chunk; fails for anything
// that is not a PNG or states a zero or oversized dimension.
Result<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size);

struct Texture {
  // The file the pixels come from, or a label for a picture held in memory.
  std::string source;
  // The PNG bytes of a picture held in memory (a download); empty for a file.
  std::shared_ptr<const std::vector<std::uint8_t>> encoded;
  int width = 0;
  int height = 0;

  static Result<std::shared_ptr<const Texture>> FromPngFile(const std::string& path);
  static Result<std::shared_ptr<const Texture>> FromPngBytes(std::string label, std::vector<std::uint8_t> bytes);
};

}  // namespace Platform
