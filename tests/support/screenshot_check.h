#pragma once
// The screenshot check: a picture matches its golden PNG when no more than
// 0.5 % of its pixels differ, a pixel differing when any channel is off by
// more than 16. A failed check writes the actual picture and a diff (the
// differing pixels red on a faded copy of the golden) beside each other in
// `failures`. With FENNIC_UPDATE_GOLDENS=1 in the environment the check
// writes the picture as the new golden instead (scripts/update-goldens).

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<png_byte> pixels;
};

inline bool ReadRgbaPng(const std::filesystem::path& path, RgbaPicture& picture) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.assign(PNG_IMAGE_SIZE(image), 0);
  const bool read = png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return read;
}

inline bool WriteRgbaPng(const std::filesystem::path& path, const RgbaPicture& picture) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

// Empty when `actual` matches `golden`, else what is wrong.
inline std::string CheckScreenshot(const std::filesystem::path& actual, const std::filesystem::path& golden,
                                   const std::filesystem::path& failures) {
  const char* update = std::getenv("FENNIC_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
    return {};
  }
  RgbaPicture seen, expected;
  if (!ReadRgbaPng(actual, seen)) return "cannot read " + actual.string();
  if (!ReadRgbaPng(golden, expected)) return "cannot read the golden " + golden.string();
  if (seen.width != expected.width || seen.height != expected.height) return "the picture has another size";
  RgbaPicture diff = expected;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < seen.pixels.size(); i += 4) {
    bool off = false;
    for (std::size_t c = 0; c < 4; ++c)
      off = off || std::abs(static_cast<int>(seen.pixels[i + c]) - static_cast<int>(expected.pixels[i + c])) > 16;
    if (off) ++differing;
    const png_byte red[4] = {255, 0, 0, 255};
    for (std::size_t c = 0; c < 4; ++c)
      diff.pixels[i + c] = off ? red[c] : static_cast<png_byte>(c == 3 ? 255 : expected.pixels[i + c] / 3);
  }
  const std::size_t total = seen.pixels.size() / 4;
  if (differing * 1000 <= total * 5) return {};
  std::filesystem::create_directories(failures);
  const std::string stem = golden.stem().string();
  std::filesystem::copy_file(actual, failures / (stem + ".actual.png"), std::filesystem::copy_options::overwrite_existing);
  WriteRgbaPng(failures / (stem + ".diff.png"), diff);
  return std::to_string(differing) + " of " + std::to_string(total) + " pixels differ; see " +
         (failures / (stem + ".diff.png")).string();
}

}  // namespace TestSupport
