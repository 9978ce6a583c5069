/*
 * Compresses a generated colour gradient straight into memory and hands the bytes back as a
 * string, so a test can ask for a picture of a chosen size without a fixture file.
 */
#pragma once
// JPEG pictures for the picture tests, made in memory with libjpeg.

#include <cstdio>
#include <jpeglib.h>

#include <string>
#include <vector>

namespace TestSupport {

// A colourful RGB JPEG of the given size.
inline std::string Jpeg(int width, int height) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // With a null buffer and size 0, libjpeg allocates the output itself and enlarges it as needed;
  // freeing it is left to the caller.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      // Red runs from 0 to 255 across the row: width 3 gives 0, 127, 255. A width of 1 divides by
      // 1 instead of 0.
      row[x * 3] = static_cast<unsigned char>(x * 255 / (width > 1 ? width - 1 : 1));
      row[x * 3 + 1] = static_cast<unsigned char>(info.next_scanline * 255 / (height > 1 ? height - 1 : 1));
      row[x * 3 + 2] = 128;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing flushes the last bytes and sets the final `buffer` and `size`, so the copy must come
  // after it.
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace TestSupport
