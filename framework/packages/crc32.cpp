/*
 * Computes CRC-32 values with zlib, over memory or over a file read in 64 KiB blocks. An object
 * carries the running value and byte count, so feeding data in pieces gives the same result as
 * feeding it at once.
 */
#include "framework/packages/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

namespace ClientFramework {

void Crc32::Update(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const Bytef*>(data);
  _size += size;
  // zlib takes a 32-bit length; feed large buffers in slices.
  while (size > 0) {
    const auto slice = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
    // Passing the previous value back in is what chains the slices.
    _value = static_cast<std::uint32_t>(crc32(_value, bytes, slice));
    bytes += slice;
    size -= slice;
  }
}

std::uint32_t Crc32::Of(std::string_view bytes) {
  Crc32 crc;
  crc.Update(bytes);
  return crc.Value();
}

Platform::Result<FileDigest> DigestFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Platform::Result<FileDigest>::Fail(path.string() + ": cannot open");
  Crc32 crc;
  std::vector<char> buffer(1 << 16);
  // The last block is usually short: 100,000 bytes arrive as 65,536 and then 34,464, and gcount()
  // supplies the real length.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    crc.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also sets failbit, so only badbit tells a real read error apart.
  if (in.bad()) return Platform::Result<FileDigest>::Fail(path.string() + ": read error");
  return FileDigest{crc.Size(), crc.Value()};
}

}  // namespace ClientFramework
