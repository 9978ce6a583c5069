/*
 * Learns a picture's size from the first 24 bytes of a PNG, without touching its pixels. Both
 * factories go through ReadPngSize and put their path or label in front of its error. A texture
 * from a file keeps just the path, while one from memory also holds the encoded bytes.
 */
#include "platform/ui/texture.h"

#include <array>
#include <fstream>

namespace Platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;
// PNG limits dimensions to 2^31 - 1; anything near that is not a real picture.
constexpr std::uint32_t kMaxDimension = 1u << 16;

// Each byte is widened before its shift, since a promoted signed int could not hold 0x80 << 24.
// Bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

Result<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size) {
  // Every fixed offset below, up to byte 23, relies on this check.
  if (size < kHeaderBytes) return Result<PngSize>::Fail("not a PNG (too short)");
  for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
    if (data[i] != kPngSignature[i]) return Result<PngSize>::Fail("not a PNG (bad signature)");
  }
  // An IHDR chunk always carries 13 bytes of data. Its length sits at offset 8, its type at 12,
  // and width and height follow at 16 and 20.
  if (BigEndian32(data + 8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') {
    return Result<PngSize>::Fail("not a PNG (no IHDR chunk first)");
  }
  const std::uint32_t width = BigEndian32(data + 16);
  const std::uint32_t height = BigEndian32(data + 20);
  // Tested while still unsigned, so the casts to int below cannot overflow; 65536 passes, 65537
  // does not.
  if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
    return Result<PngSize>::Fail("PNG states an impossible size " + std::to_string(width) + " x " +
                                 std::to_string(height));
  }
  return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

Result<std::shared_ptr<const Texture>> Texture::FromPngFile(const std::string& path) {
  using R = Result<std::shared_ptr<const Texture>>;
  std::ifstream in(path, std::ios::binary);
  if (!in) return R::Fail(path + ": cannot be read");
  std::array<std::uint8_t, kHeaderBytes> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  // Passes the count actually read, not the buffer's size, so a truncated file fails as too short
  // instead of having its zero padding parsed.
  const Result<PngSize> size = ReadPngSize(header.data(), static_cast<std::size_t>(in.gcount()));
  if (!size) return R::Fail(path + ": " + size.error());
  auto texture = std::make_shared<Texture>();
  texture->source = path;
  texture->width = size->width;
  texture->height = size->height;
  return std::shared_ptr<const Texture>(std::move(texture));
}

Result<std::shared_ptr<const Texture>> Texture::FromPngBytes(std::string label, std::vector<std::uint8_t> bytes) {
  using R = Result<std::shared_ptr<const Texture>>;
  const Result<PngSize> size = ReadPngSize(bytes.data(), bytes.size());
  if (!size) return R::Fail(label + ": " + size.error());
  auto texture = std::make_shared<Texture>();
  texture->source = std::move(label);
  texture->width = size->width;
  texture->height = size->height;
  // The bytes are moved only after the header has been read from them.
  texture->encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return std::shared_ptr<const Texture>(std::move(texture));
}

}  // namespace Platform
