/*
 * Checks that PNG and JPEG pictures are recognised, measured and decoded, that unsuitable input is
 * refused with a telling message, and that encoding and scaling give exact pixels. InspectPicture
 * reads the header alone, while DecodePicture also needs intact pixel data, and several checks
 * rest on that difference.
 */
#include "platform/core/picture_codec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/jpeg_pictures.h"
#include "tests/support/png_pictures.h"

namespace Platform {
namespace {

using TestSupport::PngClaiming;

TEST(PictureCodec, ReadsPngAndJpegHeadersAndPixels) {
  const struct {
    const char* name;
    std::string bytes;
    PictureFormat format;
  } cases[] = {{"png", TestSupport::Png(40, 30), PictureFormat::Png},
               {"jpeg", TestSupport::Jpeg(40, 30), PictureFormat::Jpeg}};
  for (const auto& c : cases) {
    auto header = InspectPicture(c.bytes);
    ASSERT_TRUE(header) << c.name << ": " << header.error();
    EXPECT_EQ(header->format, c.format) << c.name;
    EXPECT_EQ(header->width, 40) << c.name;
    EXPECT_EQ(header->height, 30) << c.name;
    auto picture = DecodePicture(c.bytes);
    ASSERT_TRUE(picture) << c.name << ": " << picture.error();
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->height, 30);
    if (c.format == PictureFormat::Jpeg) {
      EXPECT_EQ(picture->At(0, 0).a, 255) << "a JPEG is opaque";
    }
  }
  // The JPEG's gradient survives: red grows left to right.
  auto jpeg = DecodePicture(TestSupport::Jpeg(40, 30));
  ASSERT_TRUE(jpeg);
  // Row 15 is mid-height, and x = 0 and 39 are the two edges. The bounds leave slack because JPEG
  // is lossy.
  EXPECT_LT(jpeg->At(0, 15).r, 30);
  EXPECT_GT(jpeg->At(39, 15).r, 220);
}

TEST(PictureCodec, RefusesHostilePicturesBeforeDecoding) {
  std::string big = TestSupport::Png(8, 8);
  // The valid 8 x 8 header stays in front of the padding, so the picture's sides cannot be the
  // reason for refusal.
  big.resize(3u * 1000 * 1000, '\0');  // 3 MB: refused by its size alone
  std::string truncatedPng = TestSupport::Png(64, 64);
  truncatedPng.resize(truncatedPng.size() / 2);
  std::string truncatedJpeg = TestSupport::Jpeg(64, 64);
  truncatedJpeg.resize(truncatedJpeg.size() / 2);
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"3 MB", big, "bytes, more than"},
      {"100000 px claimed", PngClaiming(100000, 16), "a side above 2048"},
      {"2049 px claimed", PngClaiming(16, 2049), "a side above 2048"},
      {"a GIF", "GIF89a\x01\x00\x01\x00", "neither PNG nor JPEG"},
      {"text", "<html>not a picture</html>", "neither PNG nor JPEG"},
      {"empty", "", "neither PNG nor JPEG"},
  };
  for (const auto& c : cases) {
    auto picture = DecodePicture(c.bytes);
    ASSERT_FALSE(picture) << c.name;
    // Matching a fragment of the message shows that the input failed for the intended reason and
    // not through some other check.
    EXPECT_NE(picture.error().find(c.why), std::string::npos) << c.name << ": " << picture.error();
  }
  // Cut short: the header reads, the pixels do not.
  EXPECT_TRUE(InspectPicture(truncatedPng));
  EXPECT_FALSE(DecodePicture(truncatedPng));
  EXPECT_FALSE(DecodePicture(truncatedJpeg));
  // 2048 is still allowed.
  EXPECT_TRUE(InspectPicture(PngClaiming(2048, 2048)));
}

TEST(PictureCodec, EncodesAndScales) {
  RgbaImage picture(4, 2);
  // Red is 0, 0, 200, 200 in the top row and 100, 100, 0, 0 in the bottom row.
  for (int x = 0; x < 4; ++x) {
    picture.Set(x, 0, {static_cast<std::uint8_t>(x < 2 ? 0 : 200), 10, 20, 255});
    picture.Set(x, 1, {static_cast<std::uint8_t>(x < 2 ? 100 : 0), 10, 20, 255});
  }
  auto png = EncodePng(picture);
  ASSERT_TRUE(png);
  auto back = DecodePicture(*png);
  ASSERT_TRUE(back);
  // PNG is lossless, so a round trip must return identical pixels.
  EXPECT_EQ(back->pixels, picture.pixels);
  // Each result pixel covers a 2 x 2 block. Picking one source pixel would give 0 or 100 on the
  // left, never the mean 50.
  const RgbaImage half = ScalePicture(picture, 2, 1);
  ASSERT_EQ(half.width, 2);
  EXPECT_EQ(half.At(0, 0).r, 50);   // mean of 0, 0, 100, 100
  EXPECT_EQ(half.At(1, 0).r, 100);  // mean of 200, 200, 0, 0
  // A default-constructed image has nothing to encode and must give an error.
  EXPECT_FALSE(EncodePng(RgbaImage{}));
}

}  // namespace
}  // namespace Platform
