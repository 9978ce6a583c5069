#pragma once
// CRC-32 (the zlib/PNG polynomial) of package files, whole or streamed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/core/result.h"

namespace ClientFramework {

class Crc32 {
 public:
  void Update(const void* data, std::size_t size);
  void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
  std::uint32_t Value() const { return _value; }
  std::uint64_t Size() const { return _size; }

  static std::uint32_t Of(std::string_view bytes);

 private:
  std::uint32_t _value = 0;
  std::uint64_t _size = 0;
};

struct FileDigest {
  std::uint64_t FileSize = 0;
  std::uint32_t FileCRC32 = 0;
};

// Reads the whole file once.
Platform::Result<FileDigest> DigestFile(const std::filesystem::path& path);

}  // namespace ClientFramework
