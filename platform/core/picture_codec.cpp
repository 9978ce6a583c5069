/*
 * Turns PNG and JPEG bytes into RGBA pixels, writes RGBA pixels as PNG, and shrinks pictures.
 * Decoding runs the inspection first, so the byte limit, the kind and the side limits are settled
 * before the pixel buffer is allocated. The kind is told from the leading bytes, not from a file
 * name. PNG goes through libpng's simplified png_image calls, and JPEG through one routine that
 * serves both the header check and the full decode. Failures from either library come back as a
 * Result with the library's message.
 */
#include "platform/core/picture_codec.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace Platform {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The size test comes first, so memcmp cannot read past the end of a short input.
bool IsPng(std::string_view bytes) {
  return bytes.size() >= sizeof(kPngSignature) && std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) == 0;
}

bool IsJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xff &&
         static_cast<unsigned char>(bytes[1]) == 0xd8 && static_cast<unsigned char>(bytes[2]) == 0xff;
}

// libjpeg reports errors through a callback that must not return: it jumps
// back to the setjmp of the call, keeping the library's message.
struct JpegError {
  // Must stay the first member: libjpeg hands back only a pointer to this manager, and
  // JpegErrorExit casts it to the whole JpegError.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// Reads a JPEG's header, and its pixels when `pixels` is given. Kept free of
// C++ objects with destructors between setjmp and longjmp.
bool ReadJpeg(std::string_view bytes, int* width, int* height, std::uint8_t* pixels, std::size_t pixelBytes,
              std::string* failure) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegErrorExit;
  error.manager.emit_message = JpegQuiet;
  error.message[0] = '\0';
  // Has to be set before the first libjpeg call that can fail. It returns 0 when set; a later
  // error jumps back here with 1, and the half-built decoder is released before the message is
  // handed on.
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    *failure = error.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  *width = static_cast<int>(info.image_width);
  *height = static_cast<int>(info.image_height);
  if (pixels != nullptr) {
    // Chosen after the header is read, which sets libjpeg's default, and before decompression
    // starts, which fixes the output layout. This libjpeg-turbo format writes four bytes a pixel
    // with opaque alpha.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    // Checked before any row is written: a 100 x 50 picture has a stride of 400 and needs 20000
    // bytes in the caller's buffer.
    if (stride * info.output_height > pixelBytes) {
      jpeg_destroy_decompress(&info);
      *failure = "the decoded size differs from the header";
      return false;
    }
    while (info.output_scanline < info.output_height) {
      // jpeg_read_scanlines advances output_scanline, so the row's address is worked out again on
      // each pass.
      JSAMPROW row = pixels + stride * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    // A file cut short makes libjpeg pad the rest with grey and warn.
    if (info.err->num_warnings > 0) {
      jpeg_destroy_decompress(&info);
      *failure = "the picture is truncated or damaged";
      return false;
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

Result<PictureHeader> Refuse(const std::string& why) { return Result<PictureHeader>::Fail("picture refused: " + why); }

}  // namespace

// The checks run from cheapest to dearest: the byte count, then the signature, then the header,
// and last the sides it states.
Result<PictureHeader> InspectPicture(std::string_view bytes, const PictureLimits& limits) {
  if (bytes.size() > limits.maxBytes) {
    return Refuse(std::to_string(bytes.size()) + " bytes, more than " + std::to_string(limits.maxBytes));
  }
  PictureHeader header;
  if (IsPng(bytes)) {
    png_image image;
    // libpng's simplified API requires a zeroed struct with its version filled in before the first
    // call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
      const std::string why = image.message;
      png_image_free(&image);
      return Refuse("unreadable PNG header: " + why);
    }
    // libpng's sides are unsigned 32-bit, so they are capped at 1073741824 to fit an int. A capped
    // side is still far above the default limit of 2048 and is refused below.
    header = {PictureFormat::Png, static_cast<int>(std::min<png_uint_32>(image.width, 1u << 30)),
              static_cast<int>(std::min<png_uint_32>(image.height, 1u << 30))};
    png_image_free(&image);
  } else if (IsJpeg(bytes)) {
    std::string failure;
    header.format = PictureFormat::Jpeg;
    if (!ReadJpeg(bytes, &header.width, &header.height, nullptr, 0, &failure)) {
      return Refuse("unreadable JPEG header: " + failure);
    }
  } else {
    return Refuse("neither PNG nor JPEG");
  }
  if (header.width <= 0 || header.height <= 0) return Refuse("an empty picture");
  if (header.width > limits.maxSide || header.height > limits.maxSide) {
    return Refuse(std::to_string(header.width) + " x " + std::to_string(header.height) + " px, a side above " +
                  std::to_string(limits.maxSide));
  }
  return header;
}

Result<RgbaImage> DecodePicture(std::string_view bytes, const PictureLimits& limits) {
  auto header = InspectPicture(bytes, limits);
  if (!header) return Result<RgbaImage>::Fail(header.error());
  // Reached only with sides inside the limits. At the default 2048 x 2048, four bytes a pixel come
  // to 16777216 bytes.
  RgbaImage picture(header->width, header->height);
  if (header->format == PictureFormat::Jpeg) {
    int width = 0, height = 0;
    std::string failure;
    if (!ReadJpeg(bytes, &width, &height, picture.pixels.data(), picture.pixels.size(), &failure)) {
      return Result<RgbaImage>::Fail("cannot decode the JPEG: " + failure);
    }
    return picture;
  }
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return Result<RgbaImage>::Fail(std::string("cannot decode the PNG: ") + image.message);
  }
  // Set between the two read calls: libpng then converts palette, grey or 16-bit pictures to 8-bit
  // RGBA while reading. The row stride of 0 below means rows packed without gaps.
  image.format = PNG_FORMAT_RGBA;
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    const std::string why = image.message;
    png_image_free(&image);
    return Result<RgbaImage>::Fail("cannot decode the PNG: " + why);
  }
  return picture;
}

Result<std::string> EncodePng(const RgbaImage& picture) {
  if (picture.empty()) return Result<std::string>::Fail("cannot encode an empty picture");
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first pass only measures the encoded size, so that the string can be allocated before the
  // second pass writes into it.
  if (png_image_write_get_memory_size(image, size, 0, picture.pixels.data(), 0, nullptr) == 0) {
    const std::string why = image.message;
    png_image_free(&image);
    return Result<std::string>::Fail("cannot encode the PNG: " + why);
  }
  std::string out(size, '\0');
  if (png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr) == 0) {
    const std::string why = image.message;
    png_image_free(&image);
    return Result<std::string>::Fail("cannot encode the PNG: " + why);
  }
  // On return `size` holds the bytes really written, so the string is cut to that.
  out.resize(size);
  return out;
}

RgbaImage ScalePicture(const RgbaImage& source, int width, int height) {
  // A width or height below 1 is raised to 1, which also keeps the ratios below from dividing by
  // zero.
  RgbaImage target(std::max(width, 1), std::max(height, 1));
  if (source.empty()) return target;
  const double sx = static_cast<double>(source.width) / target.width;
  const double sy = static_cast<double>(source.height) / target.height;
  for (int y = 0; y < target.height; ++y) {
    const int y0 = static_cast<int>(y * sy);
    // The bounds are whole source pixels, and each range starts where the last one ended: 10 rows
    // into 4 give a step of 2.5 and the ranges 0-2, 2-5, 5-7 and 7-10, ends excluded. When
    // enlarging, a range could be empty, so y0 + 1 keeps at least one row; the columns work the
    // same way.
    const int y1 = std::max(y0 + 1, std::min(source.height, static_cast<int>((y + 1) * sy)));
    for (int x = 0; x < target.width; ++x) {
      const int x0 = static_cast<int>(x * sx);
      const int x1 = std::max(x0 + 1, std::min(source.width, static_cast<int>((x + 1) * sx)));
      // A 32-bit sum holds about 16.8 million source pixels at 255 each, so one target pixel must
      // not cover more than that.
      unsigned sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy) {
        const std::uint8_t* p = &source.pixels[(static_cast<std::size_t>(yy) * source.width + x0) * 4];
        for (int xx = x0; xx < x1; ++xx, p += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      std::uint8_t* out = &target.pixels[(static_cast<std::size_t>(y) * target.width + x) * 4];
      // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2,
      // where plain division would give 1.
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return target;
}

}  // namespace Platform
