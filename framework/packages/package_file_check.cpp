/*
 * Compares a file on disk, or bytes in memory, with the size and CRC-32 of a manifest entry. Both
 * entry points test the size first, so a wrong length is reported without computing a checksum,
 * and both leave the verdict and its message to Compare.
 */
#include "framework/packages/package_file_check.h"

#include "framework/packages/crc32.h"

namespace ClientFramework {

namespace {

Platform::Status Compare(std::uint64_t size, std::uint32_t crc, const PackageFile& expected, std::string_view where) {
  if (size != expected.FileSize) {
    return Platform::Status::Fail(std::string(where) + ": " + std::to_string(size) + " bytes, the manifest says " +
                                  std::to_string(expected.FileSize));
  }
  if (crc != expected.FileCRC32) return Platform::Status::Fail(std::string(where) + ": CRC-32 differs from the manifest");
  return Platform::Status::Ok();
}

}  // namespace

Platform::Status CheckPackageFile(const std::filesystem::path& path, const PackageFile& expected) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Platform::Status::Fail(path.string() + ": " + error.message());
  // Compare returns on the size mismatch before it looks at the CRC, so the 0 is never used.
  if (size != expected.FileSize) return Compare(size, 0, expected, path.string());
  auto digest = DigestFile(path);
  if (!digest) return digest.status();
  // Uses the size counted while digesting, which catches a file that changed length after the
  // first size query.
  return Compare(digest->FileSize, digest->FileCRC32, expected, path.string());
}

Platform::Status CheckPackageBytes(std::string_view bytes, const PackageFile& expected, std::string_view where) {
  if (bytes.size() != expected.FileSize) return Compare(bytes.size(), 0, expected, where);
  return Compare(bytes.size(), Crc32::Of(bytes), expected, where);
}

}  // namespace ClientFramework
