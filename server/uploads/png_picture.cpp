/*
 * Turns an uploader's bytes into a freshly written PNG, with the cheap tests first: the signature,
 * the sent sides against the limits, the header against the sent sides, and only then the pixels.
 * These are decoded into one RGBA buffer, from which a second image is encoded.
 */
#include "server/uploads/png_picture.h"

#include <png.h>

#include <cstring>
#include <utility>
#include <vector>

namespace Server {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Frees the reader's or writer's state however the work ends.
struct ImageGuard {
  // A reference, so the guard has to be declared after its image. Freeing an image that libpng has
  // already cleaned up does nothing, so the guard may run on every way out.
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

Platform::Result<std::string> ReencodePng(std::string_view bytes, std::int64_t width, std::int64_t height,
                                          PngLimits limits) {
  const auto refuse = [](std::string why) { return Platform::Result<std::string>::Fail(std::move(why)); };
  if (bytes.size() < sizeof(kSignature) || std::memcmp(bytes.data(), kSignature, sizeof(kSignature)) != 0)
    return refuse("The picture is not a PNG.");
  if (width < limits.minSide || height < limits.minSide || width > limits.maxSide || height > limits.maxSide)
    return refuse("The picture's sides must be " + std::to_string(limits.minSide) + " to " +
                  std::to_string(limits.maxSide) + " pixels.");

  png_image image;
  // libpng wants the opaque pointer null and the version set before it begins a read.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  // Only the header is read here, so a picture claiming a huge size is
  // refused before anything is decoded.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    return refuse("The picture is not a readable PNG.");
  // The sent sides are within the limits by now, so equality bounds the header's sides too: with
  // maxSide 1024 the pixel buffer is at most 1024 * 1024 * 4 bytes, 4 MiB.
  if (static_cast<std::int64_t>(image.width) != width || static_cast<std::int64_t>(image.height) != height)
    return refuse("The picture's size is not the size sent with it.");
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
    return refuse("The picture is not a readable PNG.");

  png_image out;
  std::memset(&out, 0, sizeof(out));
  out.version = PNG_IMAGE_VERSION;
  out.width = image.width;
  out.height = image.height;
  out.format = PNG_FORMAT_RGBA;
  ImageGuard outGuard{out};
  png_alloc_size_t size = 0;
  // With a null buffer this call only measures the size; the second one writes.
  if (png_image_write_to_memory(&out, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0 || size == 0)
    return Platform::Status::Fail("the picture could not be encoded again");
  std::string encoded(size, '\0');
  if (png_image_write_to_memory(&out, encoded.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
    return Platform::Status::Fail("the picture could not be encoded again");
  encoded.resize(size);
  return encoded;
}

}  // namespace Server
