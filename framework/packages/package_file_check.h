#pragma once
// Every package file is checked against its manifest entry (size, then
// CRC-32) before it is used or given its final name.

#include <filesystem>

#include "framework/packages/package_manifest.h"
#include "platform/core/result.h"

namespace ClientFramework {

Platform::Status CheckPackageFile(const std::filesystem::path& path, const PackageFile& expected);

// The same for bytes already read; `where` names them in the error.
Platform::Status CheckPackageBytes(std::string_view bytes, const PackageFile& expected, std::string_view where);

}  // namespace ClientFramework
